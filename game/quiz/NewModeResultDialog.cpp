/*
 * Presents the outcome of a quiz level and leads the player out of it. Show reads dialogContext,
 * so the context must be set first; it loads the answer prefab and then picks the win or fail
 * view. A view decides which buttons are active, while the fade-in that makes them visible comes
 * later, usually once the message has been typed. The ways out end in OnNextLevel or OnRetry,
 * which share leaving_ so that only the first one navigates.
 */
#include "game/quiz/NewModeResultDialog.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/Reg.h"
#include "game/levelplay/CustomUtil.h"
#include "game/levelplay/LevelManager.h"
#include "game/quiz/NewModeAnswerDialog.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// Makes the button transparent without changing whether it is active. A hidden button therefore
// needs both SetShown and ComeIn before the player sees it.
void Hide(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) CustomUtil::SetGroupAlpha(*b->gameObject(), 0);
}

// Inactive buttons are skipped, so callers can list a button the view has switched off, such as
// answerBtn when there is no answer.
void ComeIn(const engine::Ref<engine::Button>& button, float delay) {
    engine::Button* b = button.Get();
    if (b && b->gameObject()->activeSelf())
        CustomUtil::FadeScaleIn(*b->gameObject(), delay, NewModeResultDialog::BUTTON_SECONDS);
}
}  // namespace

// The listeners hold a Ref instead of a bare pointer, so a click arriving after the dialog is gone
// does nothing. Both retry buttons share one handler, since the fail view shows only one of them
// at a time.
void NewModeResultDialog::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (NewModeResultDialog::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self = engine::Ref<NewModeResultDialog>(this), handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    bind(continueBtn, &NewModeResultDialog::OnContinueClicked);
    bind(topRetryBtn, &NewModeResultDialog::OnTopRetryBtnClicked);
    bind(retryBtn, &NewModeResultDialog::OnRetryBtnClicked);
    bind(largeRetryBtn, &NewModeResultDialog::OnRetryBtnClicked);
    bind(cancelBtn, &NewModeResultDialog::OnGiveupBtnClicked);
    bind(backBtn, &NewModeResultDialog::OnBackBtnClicked);
    bind(answerBtn, &NewModeResultDialog::OnAnswerClick);
}

void NewModeResultDialog::Show() {
    Dialog::Show();
    // These five are faded in later by ComeIn. topRetryBtn and backBtn are left out because
    // nothing here would fade them back in.
    for (const auto& b : {retryBtn, continueBtn, answerBtn, cancelBtn, largeRetryBtn}) Hide(b);
    const engine::Vec2i screen = engine().backend().ScreenSize();
    // Matches only a width to height ratio of exactly 3:4: 1536 by 2048 gives 0.75 and shrinks the
    // panel, 1080 by 1920 gives 0.5625 and leaves it alone. The height test keeps the division
    // from seeing zero.
    if (engine::GameObject* p = panel.Get();
        p && screen.y > 0 && static_cast<float>(screen.x) / static_cast<float>(screen.y) == 0.75f) {
        p->transform().anchoredPosition.y = 180;
        p->transform().localScale = {0.9f, 0.9f};
    }
    levelInfo_ = dialogContext.LevelInfo;
    // The prefab has to be loaded before either view runs, because hasAnswer() looks at
    // answerPrefab_ to decide whether the answer button is shown.
    if (levelInfo_) {
        answerPrefab_ = engine().Get<engine::Resources>().LoadPrefab(NewModeLevelInfo::AnswerPath(levelInfo_->Id));
    }
    if (dialogContext.IsWin) {
        ShowWinView();
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_WIN_SHOW);
    } else {
        ShowFailView();
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_FAIL_SHOW);
    }
}

// Sets each button except backBtn explicitly, so the result does not depend on how the prefab was
// saved. The panel keeps its present sprite when no correct one is assigned.
void NewModeResultDialog::ShowWinView() {
    SetShown(answerBtn, hasAnswer());
    SetShown(continueBtn, true);
    SetShown(topRetryBtn, true);
    SetShown(retryBtn, false);
    SetShown(largeRetryBtn, false);
    SetShown(cancelBtn, false);
    if (engine::Text* t = titleText.Get()) t->SetText("CORRECT ANSWER");
    if (engine::Image* i = panelImage.Get(); i && correctPanelSprite) i->sprite = correctPanelSprite;
    PlayMessage();
}

void NewModeResultDialog::ShowFailView() {
    if (engine::Text* t = titleText.Get()) t->SetText("WRONG ANSWER");
    SetShown(continueBtn, false);
    SetShown(topRetryBtn, false);
    SetShown(cancelBtn, true);
    if (engine::Image* i = panelImage.Get(); i && wrongPanelSprite) i->sprite = wrongPanelSprite;
    // This branch plays no message, so no typewriter completion will bring the buttons in; they
    // are faded in directly after btnDelay, and the return keeps PlayMessage from running.
    if (dialogContext.IsFirstFailure) {
        SetShown(largeRetryBtn, true);
        SetShown(retryBtn, false);
        if (engine::GameObject* m = messageContainer.Get()) m->SetActive(false);
        SetShown(answerBtn, false);
        ComeIn(largeRetryBtn, btnDelay);
        ComeIn(cancelBtn, btnDelay);
        return;
    }
    SetShown(largeRetryBtn, false);
    SetShown(retryBtn, true);
    if (engine::GameObject* m = messageContainer.Get()) m->SetActive(true);
    SetShown(answerBtn, hasAnswer());
    PlayMessage();
}

// Types the message and lets its completion fade in the buttons, so the player reads before
// choosing. Without a text component the buttons come in at once; otherwise they would stay
// transparent.
void NewModeResultDialog::PlayMessage() {
    engine::Text* text = messageText.Get();
    const bool won = dialogContext.IsWin;
    // Holds a Ref because the dialog may be closed during the 2.5 seconds of typing.
    const auto buttonsIn = [self = engine::Ref<NewModeResultDialog>(this), won] {
        NewModeResultDialog* d = self.Get();
        if (!d) return;
        if (won) {
            ComeIn(d->answerBtn, 0);
            ComeIn(d->continueBtn, 0);
        } else {
            ComeIn(d->retryBtn, 0);
            ComeIn(d->answerBtn, 0);
            ComeIn(d->cancelBtn, 0);
        }
    };
    if (!text) {
        buttonsIn();
        return;
    }
    text->SetText("");
    engine::TweenTypewriter(*text, MESSAGE, MESSAGE_SECONDS)->SetUpdate(true)->SetTarget(text)->OnComplete(buttonsIn);
}

// Takes the same exit as giving up or continuing, but records no analytics event.
bool NewModeResultDialog::HandleBackEvent() {
    OnNextLevel();
    return true;
}

void NewModeResultDialog::OnContinueClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_WIN_CONTINUE);
    OnNextLevel();
}

// Differs from OnRetryBtnClicked only in the event recorded, which keeps retries after a win apart
// from those after a failure.
void NewModeResultDialog::OnTopRetryBtnClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_WIN_RETRY);
    OnRetry();
}

void NewModeResultDialog::OnRetryBtnClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_FAIL_RETRY);
    OnRetry();
}

void NewModeResultDialog::OnGiveupBtnClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::QM7_LEVEL_FAIL_GIVEUP);
    OnNextLevel();
}

void NewModeResultDialog::OnBackBtnClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior(dialogContext.IsWin ? FireBaseEventName::QM7_LEVEL_WIN_BACK
                                                                  : FireBaseEventName::QM7_LEVEL_FAIL_BACK);
    OnNextLevel();
}

// Opens the explanation without setting leaving_, so the exits of this dialog still work
// afterwards.
void NewModeResultDialog::OnAnswerClick() {
    ClickSound::Play();
    FirebaseAnalyticsUtil::recordUserBehavior(dialogContext.IsWin ? FireBaseEventName::QM7_LEVEL_WIN_ANSWER
                                                                  : FireBaseEventName::QM7_LEVEL_FAIL_ANSWER);
    DialogUtil::ShowDialogWithContext(NewModeAnswerDialog::NAME,
                                      NewModeAnswerDialogContext(levelInfo_, answerPrefab_.Get()));
}

// Sets isNewModePlayFirstFail back to true, undoing what a retry after a failure did.
void NewModeResultDialog::OnNextLevel() {
    if (leaving_) return;
    leaving_ = true;
    ClickSound::Play();
    Reg::Instance().isNewModePlayFirstFail = true;
    LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
    Close();
}

void NewModeResultDialog::OnRetry() {
    if (leaving_) return;
    leaving_ = true;
    ClickSound::Play();
    // GotoHiddenLevel takes no level number, so the number is recorded in LevelManager before
    // navigating.
    LevelManager::Instance().RecordNewModeLevel(dialogContext.Chapter);
    SceneNavigator::GotoHiddenLevel();
    // Only a retry after a failure clears the flag; one after a win leaves it as it was.
    if (!dialogContext.IsWin) Reg::Instance().isNewModePlayFirstFail = false;
    Close();
}

}  // namespace game
