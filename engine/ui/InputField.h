#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class Text;

// A text entry: tap it to focus, then typed characters go in at the caret (up to
// `characterLimit` characters when set); Backspace, Delete, Left and Right edit, and a tap
// elsewhere ends the edit. A single-line field ends the edit on Enter too; a `multiLine`
// one takes Enter as a line break (one character, counted in the limit) and its text
// wraps in the text's box; when it is taller than the box it scrolls by whole lines so
// the caret's line stays in sight. The placeholder shows while the text is empty.
class InputField : public UiBehaviour, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  // 0: no limit
    bool multiLine = false;
    bool interactable = true;
    float caretBlinkRate = 0.85f;  // blinks per second

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    // Caret position in characters from the start.
    int caretPosition() const { return caret_; }
    void SetText(const std::string& value);
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void ScrollToCaret();
    void PlaceCaret();
    void EnsureCaret();
    bool focused_ = false;
    int caret_ = 0;
    float blink_ = 0;
    Ref<Image> caretImage_;
};

}  // namespace engine
