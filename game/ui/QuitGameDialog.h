#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
}

namespace game {

// Where the player goes after giving up a level.
enum class QuitGameTargetType { GoToList = 0, GoHome = 1 };

struct QuitGameDialogContext : DialogContext {
    QuitGameTargetType TargetAction = QuitGameTargetType::GoHome;
};

// Confirms that leaving the level costs a heart; cancelling goes back into the level.
class QuitGameDialog : public ContextDialog<QuitGameDialogContext> {
public:
    using Dialog::Show;

    engine::Ref<engine::Button> btnQuit, btnCancel, btnClose;

    // Takes a heart and leaves (once, however often the button is pressed).
    void OnQuitGameClick();
    void OnCancelClicked();
    void OnCloseClicked();
    // Slides out and resumes the level.
    void Close(Action onComplete) override;
    using Dialog::Close;

protected:
    void Awake() override;

private:
    bool quitting_ = false;
};

}  // namespace game
