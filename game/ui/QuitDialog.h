#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
}

namespace game {

// Asks whether to leave the app (the back key on the home screen).
class QuitDialog : public Dialog {
public:
    engine::Ref<engine::Button> btnQuit, btnBack;

    bool isBackClicked = false;

    void OnQuitClicked();
    void OnBackClicked();
    // Slides out; a close that the back button did not cause is recorded as such.
    void Close(Action onComplete) override;
    using Dialog::Close;

protected:
    void Awake() override;
};

}  // namespace game
