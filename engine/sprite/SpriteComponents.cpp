/*
 * Describes the sprite components to the global ComponentRegistry by tying a type name to each
 * class and field names to pointers to its members. The strings are separate from the C++
 * identifiers, so renaming a member leaves the registered name as it was. Only settings are
 * listed; running state, such as an emitter's live particles, stays out.
 */
#include "engine/sprite/SpriteComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sprite/Animator.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/sprite/SpriteRenderer.h"

namespace engine {

void RegisterSpriteComponents() {
    ComponentRegistry& r = ComponentRegistry::Global();
    // Camera names this function as a friend, which is what lets it take the address of the
    // private orthographicSize_. The raw member is registered, so a value of 0 or less means that
    // the camera follows the screen. The name "main" stands for isMain.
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
    r.Add<BoxCollider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
    r.Add<Animator>("Animator")
        .Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
    // A new public setting of ParticleEmitter needs its own Field line here to be known to the
    // registry under a name.
    r.Add<ParticleEmitter>("ParticleEmitter")
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("burstCount", &ParticleEmitter::burstCount)
        .Field("emissionRate", &ParticleEmitter::emissionRate)
        .Field("duration", &ParticleEmitter::duration)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("speedVariation", &ParticleEmitter::speedVariation)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("sortingOrder", &ParticleEmitter::sortingOrder)
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("unscaledTime", &ParticleEmitter::unscaledTime);
}

}  // namespace engine
