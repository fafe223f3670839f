#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The home screen's settings: sound and music switches, contact, rating and sharing.
class SettingDialog : public Dialog {
public:
    using Dialog::Show;

    engine::Ref<engine::Button> btnClose, btnSound, btnMusic, btnFeedBack, btnRateUs, btnShare;
    // The switch looks: `sprite` when on, `quietSprite` when off.
    std::shared_ptr<engine::Sprite> sprite, quietSprite;
    engine::Ref<engine::Text> soundOn, soundOff, musicOn, musicOff;
    // The row icons, crossed out while their switch is off (as in the pause dialog).
    engine::Ref<engine::Image> soundIcon, musicIcon;
    std::shared_ptr<engine::Sprite> soundOnSprite, soundOffSprite, musicOnSprite, musicOffSprite;

    bool isQuietBGM = false;

    // Shows the stored switches, then opens.
    void Show() override;
    // Slides out and records the close.
    void Close(Action onComplete) override;
    using Dialog::Close;

    void OnSoundClicked();
    void OnMusicClicked();
    void OnFeedbackClicked();
    void OnRateUsClicked();
    void OnShareClicked();

protected:
    void Awake() override;

private:
    void ShowSwitch(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& onText,
                    const engine::Ref<engine::Text>& offText, bool on);
    void ShowSoundLook();
    void ShowMusicLook();

    bool soundOn_ = true;
};

}  // namespace game
