#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

struct LevelInfo;

// The level a written comment is about.
struct FeedbackDialogContext : DialogContext {
    int Chapter = 0;
    int Level = 0;
    std::shared_ptr<const game::LevelInfo> LevelInfo;
};

// A written comment on the level, with the player's name remembered for next time.
class FeedbackDialog : public ContextDialog<FeedbackDialogContext> {
public:
    using Dialog::Show;

    engine::Ref<engine::InputField> wordInputField, nameInputField;
    engine::Ref<engine::Button> btnSubmit, btnClose;

    // Puts the remembered name into its field, then opens.
    void Show() override;
    // Remembers the name, sends a non-empty comment, closes and thanks the player.
    void OnSubmitClicked();
    void OnCloseClick();
    // Slides out and resumes the level.
    void Close(Action onComplete) override;
    using Dialog::Close;

protected:
    void Awake() override;
};

}  // namespace game
