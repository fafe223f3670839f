#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"
#include "game/ui/PauseDialogContext.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The level's pause: sound and music switches, continue, leave to home or the level
// list (asking first when leaving costs a heart), the photo's credit and feedback.
// Every way out that stays in the level resumes it once.
class PauseDialog : public ContextDialog<PauseDialogContext> {
public:
    using Dialog::Show;

    static constexpr float INFO_FADE_SECONDS = 0.5f;

    engine::Ref<engine::Button> btnSound, btnMusic, btnContinue, btnHome, btnLevelList, btnFeedback, btnClose;
    engine::Ref<engine::Button> btnCc, btnUrl;
    std::shared_ptr<engine::Sprite> soundOnSprite, soundOffSprite, musicOnSprite, musicOffSprite;
    // The images that show the switch looks (default: the buttons' own images).
    engine::Ref<engine::Image> soundIcon, musicIcon;
    engine::Ref<engine::CanvasGroup> topInfoGroup;
    engine::Ref<engine::GameObject> authorGroup;
    engine::Ref<engine::Text> chapterText, levelText, authorText;

    bool isQuietBGM = false;
    bool resumeTimer = true;

    void Show() override;
    // Fades the level's details out, slides out and resumes the level unless the player left it.
    void Close(Action onComplete) override;
    using Dialog::Close;

    void OnSoundClicked();
    void OnMusicClicked();
    void OnContinueClicked();
    void OnClosedClicked();
    void OnHomeClicked();
    void OnLevelListClicked();
    void OnFeedbackClicked();
    void OnCcClicked();
    void OnUrlClicked();

protected:
    void Awake() override;

private:
    void ShowLook(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon,
                  const std::shared_ptr<engine::Sprite>& sprite);
    void ShowSoundLook(bool on);
    void ShowMusicLook(bool on);
    void FadeInfo(float alpha);
    void Leave(bool toList);
    void Bind(const engine::Ref<engine::Button>& button, void (PauseDialog::*handler)());

    bool soundOn_ = true;
};

}  // namespace game
