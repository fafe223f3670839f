/*
 * Runs the pause menu over a level. Show loads the stored sound switches, fills in the level or
 * quiz heading and fades the info in. Every way out goes through Close, which waits for the
 * closing to finish, resumes the game if resumeTimer is still set and then runs the caller's next
 * step. Leaving or giving feedback clears that flag first, so the game does not run on behind the
 * next screen. The author links open a page and leave the dialog as it is.
 */
#include "game/ui/PauseDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/PreferDialog.h"
#include "game/ui/QuitGameDialog.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/screens/SoundSwitches.h"

namespace game {

namespace {
std::string Upper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold. It works byte by byte, so multi-byte letters are not converted as a
    // whole.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

// Hooks one button to a member function; a button that is not set in the layout is skipped.
void PauseDialog::Bind(const engine::Ref<engine::Button>& button, void (PauseDialog::*handler)()) {
    if (auto* b = button.Get()) b->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void PauseDialog::Awake() {
    Bind(btnSound, &PauseDialog::OnSoundClicked);
    Bind(btnMusic, &PauseDialog::OnMusicClicked);
    Bind(btnContinue, &PauseDialog::OnContinueClicked);
    Bind(btnClose, &PauseDialog::OnClosedClicked);
    Bind(btnHome, &PauseDialog::OnHomeClicked);
    Bind(btnLevelList, &PauseDialog::OnLevelListClicked);
    Bind(btnFeedback, &PauseDialog::OnFeedbackClicked);
    Bind(btnCc, &PauseDialog::OnCcClicked);
    Bind(btnUrl, &PauseDialog::OnUrlClicked);
}

void PauseDialog::Show() {
    soundOn_ = SoundSwitches::ApplyStoredSound();
    ShowSoundLook(soundOn_);
    // Stored the other way round from soundOn_: true means the music is off, so every use for the
    // music look is negated.
    isQuietBGM = !SoundSwitches::ApplyStoredMusic();
    ShowMusicLook(!isQuietBGM);

    LevelManager& levels = LevelManager::Instance();
    // A level number above 0 in the context marks a quiz, which has its own heading and does not
    // use the current chapter.
    const bool quiz = dialogContext.QuizLevel > 0;
    if (quiz) {
        if (chapterText) chapterText->SetText("HIDDEN LEVEL");
        if (levelText) levelText->SetText("QUIZ " + std::to_string(dialogContext.QuizLevel));
    } else {
        if (auto chapter = levels.GetCurrentChapter(); chapter && chapterText)
            chapterText->SetText(Upper(chapter->Title));
        if (levelText) levelText->SetText("LEVEL " + std::to_string(levels.CurrentLevel()));
    }
    // Left null for a quiz, which also hides the author group.
    auto level = quiz ? nullptr : levels.GetCurrentLevelInfo();
    const bool hasAuthor = level && level->Author;
    if (hasAuthor && authorText) authorText->SetText(level->Author->Author);
    if (authorGroup) authorGroup->SetActive(hasAuthor);

    // FadeInfo resets only the feedback button's alpha, so this group has to start from 0 here.
    if (auto* group = topInfoGroup.Get()) group->alpha = 0;
    FadeInfo(1);
    Dialog::Show();
}

// Used in both directions: 1 when opening, 0 when closing. The feedback button gets a CanvasGroup
// the first time if it has none.
void PauseDialog::FadeInfo(float alpha) {
    if (auto* group = topInfoGroup.Get()) engine::TweenAlpha(*group, alpha, INFO_FADE_SECONDS)->SetUpdate(true);
    if (btnFeedback) {
        auto* group = btnFeedback->GetComponent<engine::CanvasGroup>();
        if (!group) group = btnFeedback->gameObject()->AddComponent<engine::CanvasGroup>();
        // Only a fade in starts from 0; a fade out goes on from the present alpha, so closing
        // early does not make the button jump.
        if (alpha > 0) group->alpha = 0;
        engine::TweenAlpha(*group, alpha, INFO_FADE_SECONDS)->SetUpdate(true);
    }
}

void PauseDialog::Close(Action onComplete) {
    // A second call is dropped along with its callback, so the first way out the player chose
    // wins.
    if (isClosing()) return;
    FadeInfo(0);
    Dialog::Close([this, onComplete = std::move(onComplete)] {
        // Read when the closing ends, not when it starts, so handlers can clear the flag before
        // they call Close. The resume comes before the caller's step.
        if (resumeTimer) GameEvents::GameResumeEvent().Invoke();
        if (onComplete) onComplete();
    });
}

void PauseDialog::ShowLook(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon,
                           const std::shared_ptr<engine::Sprite>& sprite) {
    // Without a sprite for this state the picture stays as it is. Without a separate icon, the
    // button's own image is changed.
    if (!sprite) return;
    engine::Image* image = icon.Get();
    if (!image && button) image = button->GetComponent<engine::Image>();
    if (image) image->sprite = sprite;
}

void PauseDialog::ShowSoundLook(bool on) { ShowLook(btnSound, soundIcon, on ? soundOnSprite : soundOffSprite); }

void PauseDialog::ShowMusicLook(bool on) { ShowLook(btnMusic, musicIcon, on ? musicOnSprite : musicOffSprite); }

void PauseDialog::OnSoundClicked() {
    if (isClosing()) return;
    soundOn_ = !soundOn_;
    SoundSwitches::SetSound(soundOn_);
    ShowSoundLook(soundOn_);
    FirebaseAnalyticsUtil::recordUserBehavior(soundOn_ ? FireBaseEventName::PAUSE_SOUND_ON
                                                       : FireBaseEventName::PAUSE_SOUND_OFF);
}

void PauseDialog::OnMusicClicked() {
    if (isClosing()) return;
    isQuietBGM = !isQuietBGM;
    // Names the level's music, since the switch is made while a level is in progress.
    SoundSwitches::SetMusic(!isQuietBGM, SoundSwitches::Music::Level);
    ShowMusicLook(!isQuietBGM);
    FirebaseAnalyticsUtil::recordUserBehavior(isQuietBGM ? FireBaseEventName::PAUSE_MUSIC_OFF
                                                         : FireBaseEventName::PAUSE_MUSIC_ON);
}

void PauseDialog::OnContinueClicked() {
    if (isClosing()) return;
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PAUSE_PLAY);
}

void PauseDialog::OnClosedClicked() {
    if (isClosing()) return;
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PAUSE_CLOSE);
}

// Shared by the home and level list buttons.
void PauseDialog::Leave(bool toList) {
    // Has to come before resumeTimer is cleared: a press while Continue is still closing would
    // otherwise cancel the resume.
    if (isClosing()) return;
    ClickSound::Play();
    resumeTimer = false;
    // The player is asked only if quitting costs a heart and hearts are limited; with unlimited
    // hearts the dialog leaves directly.
    const bool askFirst = dialogContext.ConsumesHeartIfQuit && !WalletManager::Instance().IsHeartsInfinite();
    // Captures two plain values and not the dialog, so the step does not depend on its members.
    // The question opens only after this dialog has closed.
    Close([askFirst, toList] {
        if (!askFirst) {
            toList ? SceneNavigator::GotoLevelList() : SceneNavigator::GoHome();
            return;
        }
        QuitGameDialogContext context;
        context.TargetAction = toList ? QuitGameTargetType::GoToList : QuitGameTargetType::GoHome;
        DialogUtil::ShowDialogWithContext("QuitGameDialog", context);
    });
    FirebaseAnalyticsUtil::recordUserBehavior(toList ? FireBaseEventName::PAUSE_LIST : FireBaseEventName::PAUSE_HOME);
}

void PauseDialog::OnHomeClicked() { Leave(false); }

void PauseDialog::OnLevelListClicked() { Leave(true); }

void PauseDialog::OnFeedbackClicked() {
    if (isClosing()) return;
    // Same order as in Leave: the guard first, then the flag, then Close.
    resumeTimer = false;
    Close([] {
        LevelManager& levels = LevelManager::Instance();
        PreferDialogContext context;
        context.Chapter = levels.CurrentChapter();
        context.Level = levels.CurrentLevel();
        context.LevelInfo = levels.GetCurrentLevelInfo();
        DialogUtil::ShowDialogWithContext("PreferDialog", context);
    });
    PlatformUtils::ReportEvent("game", "feedBack", "click");
}

void PauseDialog::OnCcClicked() {
    auto level = LevelManager::Instance().GetCurrentLevelInfo();
    if (!level || !level->Author) return;
    // A level without an author, or an author without a licence link, opens nothing.
    if (const std::string url = level->Author->CCUrl(); !url.empty()) engine().Get<engine::Platform>().OpenURL(url);
}

void PauseDialog::OnUrlClicked() {
    auto level = LevelManager::Instance().GetCurrentLevelInfo();
    if (!level || !level->Author || level->Author->Url.empty()) return;
    engine().Get<engine::Platform>().OpenURL(level->Author->Url);
}

}  // namespace game
