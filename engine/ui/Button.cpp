/*
 * Turns pointer events into a pressed state, a click and a look. The handlers record whether the
 * pointer is down and inside, and one routine derives the colour or scale from that and from
 * interactability. It also runs every frame, so fades advance and a change of the flag or of a
 * canvas group shows without a pointer event.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Button::Awake() {
    if (targetGraphic.IsEmpty()) targetGraphic = GetComponent<Graphic>();
    ApplyFeedback(true);
}

void Button::OnDisable() {
    pressed_ = inside_ = false;
    ApplyFeedback(true);
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    // Set here too, so the press shows even if no enter event came first.
    inside_ = true;
    ApplyFeedback(true);
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyFeedback(false);
}

void Button::OnPointerEnter(PointerEventData&) { inside_ = true; }

void Button::OnPointerExit(PointerEventData&) {
    // The press itself is kept, so moving back inside shows the button as held again.
    inside_ = false;
    ApplyFeedback(false);
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again at the click, since the button may have been locked after the press.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Update() { ApplyFeedback(false); }

void Button::ApplyFeedback(bool instant) {
    bool held = isPressed() && IsInteractable();
    if (transition == ButtonTransition::ColorTint) {
        Graphic* g = targetGraphic.Get();
        if (!g) return;
        Color target = !IsInteractable() ? disabledColor : (held ? pressedColor : normalColor);
        if (instant || fadeDuration <= 0) {
            g->tint = target;
        } else {
            // Each frame closes a share of the remaining gap: 1/60 s with a fade of 0.1 s closes
            // about a sixth. The steps keep shrinking, hence the snap below. Unscaled time keeps
            // the fade going while the time scale is 0.
            float t = math::Clamp01(engine().time().unscaledDeltaTime() / fadeDuration);
            g->tint = Color::Lerp(g->tint, target, t);
            if (std::fabs(g->tint.r - target.r) + std::fabs(g->tint.a - target.a) < 0.004f) g->tint = target;
        }
    } else if (transition == ButtonTransition::Scale) {
        RectTransform& rt = transform();
        // The base scale is stored only on the change to held; otherwise each frame would shrink
        // the node again.
        if (held && !scaled_) {
            baseScale_ = rt.localScale;
            rt.localScale = baseScale_ * pressedScale;
            scaled_ = true;
        } else if (!held && scaled_) {
            rt.localScale = baseScale_;
            scaled_ = false;
        }
    }
}

}  // namespace engine
