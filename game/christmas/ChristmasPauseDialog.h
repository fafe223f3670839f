#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
}

namespace game {

// What a Christmas level could tell its pause dialog (the level screen passes nothing).
struct ChristmasPauseDialogContext : DialogContext {
    bool ConsumesHeartIfQuit = false;
};

// The Christmas level's pause: continue (also the back key) resumes the level, home goes
// to the Christmas home. Every close resumes game time.
class ChristmasPauseDialog : public ContextDialog<ChristmasPauseDialogContext> {
public:
    using Dialog::Close;

    engine::Ref<engine::Button> btnContinue, btnHome;
    // Laid out with the dialog, not connected here.
    engine::Ref<engine::Button> btnSound, btnMusic, btnLevelList, btnFeedback;
    bool resumeTimer = true;

    void ClickContinue();
    void GoHomeScene();
    void Close(Action onComplete) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int continueListener_ = 0;
    int homeListener_ = 0;
};

}  // namespace game
