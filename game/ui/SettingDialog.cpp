/*
 * Shows the stored sound and music switches and lets the player flip them, and passes contact,
 * rating and sharing on to other parts of the game. Show() loads the state before opening; each
 * switch handler then flips its field, applies it through SoundSwitches and redraws from that same
 * field. The two fields run opposite ways: soundOn_ is true when sound plays, isQuietBGM is true
 * when music does not.
 */
#include "game/ui/SettingDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/screens/SoundSwitches.h"

namespace game {

void SettingDialog::Awake() {
    if (auto* b = btnClose.Get()) b->onClick.AddListener([this] { Close(); });
    if (auto* b = btnSound.Get()) b->onClick.AddListener([this] { OnSoundClicked(); });
    if (auto* b = btnMusic.Get()) b->onClick.AddListener([this] { OnMusicClicked(); });
    if (auto* b = btnFeedBack.Get()) b->onClick.AddListener([this] { OnFeedbackClicked(); });
    if (auto* b = btnRateUs.Get()) b->onClick.AddListener([this] { OnRateUsClicked(); });
    if (auto* b = btnShare.Get()) b->onClick.AddListener([this] { OnShareClicked(); });
}

// Both switches are read again on each opening, since they can be changed elsewhere, such as in
// the pause dialog. The looks are set before the base class opens the dialog, so it doesn't appear
// with old ones.
void SettingDialog::Show() {
    soundOn_ = SoundSwitches::ApplyStoredSound();
    ShowSoundLook();
    isQuietBGM = !SoundSwitches::ApplyStoredMusic();
    ShowMusicLook();
    Dialog::Show();
}

// soundOn and soundOff are the two labels; soundOn_, with the underscore, is the state that picks
// between them. A missing sprite leaves the icon as it was.
void SettingDialog::ShowSoundLook() {
    ShowSwitch(btnSound, soundOn, soundOff, soundOn_);
    const auto& look = soundOn_ ? soundOnSprite : soundOffSprite;
    if (engine::Image* icon = soundIcon.Get(); icon && look) icon->sprite = look;
}

void SettingDialog::ShowMusicLook() {
    ShowSwitch(btnMusic, musicOn, musicOff, !isQuietBGM);
    const auto& look = isQuietBGM ? musicOffSprite : musicOnSprite;
    if (engine::Image* icon = musicIcon.Get(); icon && look) icon->sprite = look;
}

// Draws one switch for either row: the button takes the on or off sprite and exactly one of the
// two labels is active. Each part is optional, and an unset sprite keeps the button's present
// image.
void SettingDialog::ShowSwitch(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& onText,
                               const engine::Ref<engine::Text>& offText, bool on) {
    if (button) {
        if (auto* image = button->GetComponent<engine::Image>(); image && (on ? sprite : quietSprite))
            image->sprite = on ? sprite : quietSprite;
    }
    if (onText) onText->gameObject()->SetActive(on);
    if (offText) offText->gameObject()->SetActive(!on);
}

void SettingDialog::OnSoundClicked() {
    if (isClosing()) return;
    soundOn_ = !soundOn_;
    SoundSwitches::SetSound(soundOn_);
    ShowSoundLook();
    FirebaseAnalyticsUtil::recordUserBehavior(soundOn_ ? FireBaseEventName::SETTING_SOUND_ON
                                                       : FireBaseEventName::SETTING_SOUND_OFF);
}

void SettingDialog::OnMusicClicked() {
    if (isClosing()) return;
    isQuietBGM = !isQuietBGM;
    // SetMusic takes "music on", hence the negation. The Home argument names which music this
    // switch acts on, as the dialog belongs to the home screen.
    SoundSwitches::SetMusic(!isQuietBGM, SoundSwitches::Music::Home);
    ShowMusicLook();
    FirebaseAnalyticsUtil::recordUserBehavior(isQuietBGM ? FireBaseEventName::SETTING_MUSIC_OFF
                                                         : FireBaseEventName::SETTING_MUSIC_ON);
}

void SettingDialog::OnFeedbackClicked() {
    if (isClosing()) return;
    ClickSound::Play();
    PlatformUtils::ContactUs();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::SETTING_FEEDBACK);
}

void SettingDialog::OnRateUsClicked() {
    if (isClosing()) return;
    ClickSound::Play();
    // The rating dialog opens while this one stays open; nothing here closes the settings first.
    DialogUtil::ShowDialog("RateUsDialog");
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::SETTING_RATEUS);
}

void SettingDialog::OnShareClicked() {
    if (isClosing()) return;
    ClickSound::Play();
    PlatformUtils::ShareApp();
    FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::SHARE_BTN);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::SETTING_SHARE);
}

// The close button and other callers of Close() both end here, so the event is recorded in one
// place, and the guard keeps a second press from recording it twice.
void SettingDialog::Close(Action onComplete) {
    if (isClosing()) return;
    Dialog::Close(std::move(onComplete));
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::SETTING_CLOSE);
}

}  // namespace game
