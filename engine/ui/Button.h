#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// How a button shows that it is pressed or disabled.
enum class ButtonTransition { None, ColorTint, Scale };

// A clickable node: runs its click listeners when tapped while interactable (its own
// flag and every canvas group above it), and tints or shrinks while held.
class Button : public UiBehaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    UiEvent<> onClick;
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // default: the graphic on the same node
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
    float fadeDuration = 0.1f;

    // Interactable and not locked by a canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && inside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyFeedback(bool instant);
    bool pressed_ = false;
    bool inside_ = false;
    bool scaled_ = false;
    Vec2 baseScale_{1, 1};
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::ButtonTransition, "none", "colorTint", "scale");
