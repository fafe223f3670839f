/*
 * Computes a graphic's vertex colour and finds its canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * tint;
    // Groups fade only the alpha.
    c.a *= groupAlpha;
    return c;
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace engine
