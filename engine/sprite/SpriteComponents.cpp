#include "engine/sprite/SpriteComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"

namespace engine {

void RegisterSpriteComponents() {
    ComponentRegistry& r = ComponentRegistry::Global();
    r.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("main", &Camera::isMain);
    r.Add<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
