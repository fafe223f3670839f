/*
 * Converts between screen pixels and canvas units, and fits a root screen canvas to the main
 * camera's view. Enabling a canvas gives it a sequence number, registers it with the render system
 * and fits it once; Refresh repeats the fit from the current screen and camera. World canvases and
 * nested ones keep their own transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

Vec2i Canvas::screenSize() const {
    Engine* e = gameObject() && gameObject()->isLive() ? &gameObject()->engine() : Engine::Current();
    // With no engine the reference resolution stands in for the screen, which gives a scale of 1
    // by default.
    if (!e) return {static_cast<int>(referenceResolution.x), static_cast<int>(referenceResolution.y)};
    Vec2i s = e->backend().ScreenSize();
    // At least one pixel each way keeps the logarithms finite and the later divisions away from
    // zero.
    return {std::max(1, s.x), std::max(1, s.y)};
}

float Canvas::scaleFactor() const {
    Vec2i s = screenSize();
    float refW = referenceResolution.x > 0 ? referenceResolution.x : Camera::REFERENCE_WIDTH;
    float refH = referenceResolution.y > 0 ? referenceResolution.y : 1920.0f;
    float w = std::log2(static_cast<float>(s.x) / refW);
    float h = std::log2(static_cast<float>(s.y) / refH);
    // Blending logarithms makes doubling and halving weigh the same. A 2160 × 1920 screen against
    // 1080 × 1920 gives w = 1 and h = 0, so a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(math::Lerp(w, h, math::Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::canvasSize() const {
    Vec2i s = screenSize();
    float k = scaleFactor();
    return {static_cast<float>(s.x) / k, static_cast<float>(s.y) / k};
}

Camera* Canvas::camera() const { return Camera::main(); }

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
        Canvas* c = p->GetComponent<Canvas>();
        if (c && c->isActiveAndEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
        Canvas* c = p->GetComponent<Canvas>();
        // Overwritten on the way up, so the topmost enabled canvas wins; disabled ones are passed
        // over.
        if (c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

void Canvas::Refresh() {
    if (renderMode != CanvasRenderMode::Screen || !isRootCanvas()) return;
    Camera* cam = camera();
    if (!cam) return;
    Vec2 size = canvasSize();
    RectTransform& rt = transform();
    rt.pivot = {0.5f, 0.5f};
    rt.localRotation = 0;
    rt.SetSize(size);
    // The orthographic size is half the view height: 9.6 with a canvas 1920 units high gives 0.01
    // world units per canvas unit.
    float worldPerUnit = 2.0f * cam->orthographicSize() / size.y;
    Vec2 parentScale{1, 1};
    if (RectTransform* p = rt.parent()) parentScale = p->lossyScale();
    // Dividing by the parent's world scale cancels it, so the canvas fills the view under a scaled
    // parent too.
    rt.localScale = {worldPerUnit / std::max(1e-12f, parentScale.x), worldPerUnit / std::max(1e-12f, parentScale.y)};
    Vec2 c = cam->worldPosition();
    // Follows the camera in x and y but keeps its own depth.
    rt.SetPosition({c.x, c.y, rt.position().z});
}

void Canvas::OnEnable() {
    RenderSystem& rs = engine().Get<RenderSystem>();
    engine().Get<EventSystem>();
    // Taken anew at every enable, so a canvas that is switched off and on again counts as the
    // latest.
    enableSequence_ = rs.NextCanvasSequence();
    rs.Add(this);
    Refresh();
}

void Canvas::OnDisable() { engine().Get<RenderSystem>().Remove(this); }

}  // namespace engine
