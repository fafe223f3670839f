/*
 * Handles a lost level: Show opens the dialog, takes a heart from the wallet, counts the failure
 * and sends a player with no hearts left to EnergyDialog. The wallet's energy event drives the
 * number animation, which is static so that other loss dialogs can share it. The player then
 * retries, leaves for the level list, or watches a video for more time. heartTaken_ links Show to
 * OnMoreTimeClosed, so a rewarded video returns a heart only if this loss cost one. Awake builds
 * the video object that Show uses, so it has to come first.
 */
#include "game/ui/FailureDialog.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/VideoController.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/HeartItem.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
// Seconds the old count stays on screen before AnimateHeartCount swaps it.
constexpr float COUNT_DELAY = 0.6f;
constexpr float OLD_COUNT_DROP = -160;
}  // namespace

void FailureDialog::Awake() {
    if (auto* b = tryAgainButton.Get()) b->onClick.AddListener([this] { OnTryAgain(); });
    if (auto* b = levelListButton.Get()) b->onClick.AddListener([this] { OnLevelListClicked(); });
    if (auto* v = extraTimeButton.Get(); v && v->Button)
        v->Button->onClick.AddListener([this] { OnExtraTimeBtnClick(); });
    moreTimeVideo_ = std::make_unique<RewardedVideo>(
        AppRewardAd::MoreTime(),
        RewardedVideo::Handlers{[this] { OnMoreTimeLoaded(); }, nullptr, [this] { OnMoreTimeClosed(true); },
                                [this] { OnMoreTimeClosed(false); }});
}

void FailureDialog::Show() {
    Dialog::Show();
    // Subscribed before the heart is taken below, so a change raised by that call already reaches
    // OnEnergyChange.
    if (!subscribed_) {
        GameEvents::EnergyChangeEvent().Add(this, &FailureDialog::OnEnergyChange);
        subscribed_ = true;
    }
    WalletManager& wallet = WalletManager::Instance();
    const bool unlimited = wallet.IsHeartsInfinite();
    // Shows the count from before the loss; the animation needs this old number on the label to
    // let it drop away.
    if (auto* t = heartText.Get()) t->SetText(std::to_string(wallet.Hearts()));
    moreTimeVideo_->Start();
    const bool ready = moreTimeVideo_->Ready();
    ShowExtraTimeButton(ready);
    // Without a request the loaded event would never come when no offer asked before.
    if (!ready) moreTimeVideo_->Load();
    if (auto* mark = unlimitedMark.Get()) mark->SetActive(unlimited);
    if (auto* heart = heartImage.Get(); heart && unlimited) heart->SetEnabled(false);
    PlayOpening();

    const int before = wallet.Hearts();
    const int left = wallet.ConsumeHeart();
    // Compares the counts instead of assuming a loss: 5 to 4 sets the flag, while 0 staying 0
    // leaves it clear.
    heartTaken_ = left < before;
    // Tests what is left, so losing the last heart opens the refill offer straight away, on top of
    // this dialog.
    if (left == 0 && !wallet.IsHeartsInfinite()) {
        DialogUtil::ShowDialog("EnergyDialog");
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::GAME_OVER);
    }
    CountFailure();

    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEISUP_SHOW);
    if (auto* lives = gameObject()->GetComponentInChildren<EnergyGroup>(true))
        lives->SetLogTag(FireBaseEventName::TIMEISUP_HEAD_LIVE);
    if (auto* coins = gameObject()->GetComponentInChildren<CoinGroup>(true))
        coins->SetLogTag(FireBaseEventName::TIMEISUP_HEAD_COINS);
}

// Sends LEVEL_FAIL_4 once per player. With one added per loss, the fourth loss finds 3, raises it
// to 4 and passes the second test; from then on the counter is no longer raised and the stored log
// mark blocks a repeat.
void FailureDialog::CountFailure() {
    if (CPlayerPrefs::GetTotalFailCount() <= FAIL_COUNT_LIMIT) CPlayerPrefs::RecordTotalFailCount();
    if (CPlayerPrefs::GetTotalFailCount() > FAIL_COUNT_LIMIT &&
        !CPlayerPrefs::IsRecordLog(FireBaseEventName::LEVEL_FAIL_4)) {
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::LEVEL_FAIL_4);
        CPlayerPrefs::SetRecordLog(FireBaseEventName::LEVEL_FAIL_4);
    }
}

// Sets each start value first and then tweens from it: the lights fade over 0.5 s, the title moves
// over 0.8 s, and the buttons wait out that same 0.8 s before fading in.
void FailureDialog::PlayOpening() {
    for (auto& light : lights) {
        if (auto* g = light.Get()) {
            g->color.a = 0;
            engine::TweenAlpha(*g, 1, 0.5f)->SetUpdate(true);
        }
    }
    if (auto* t = title.Get()) {
        auto* camera = engine::Camera::main();
        const float aspect = camera ? camera->aspect() : 0.5625f;
        // Only an aspect of exactly 0.75, such as 768 by 1024, uses the lower title position.
        // Without a camera the fallback of 0.5625 leads to -0.2.
        const float height = aspect == 0.75f ? -2.0f : -0.2f;
        // World position: x and z are kept and only the height changes.
        engine::Vec3 target = t->transform().position();
        target.y = height;
        engine::TweenPosition(t->transform(), target, 0.8f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
    }
    if (auto* texts = titleTexts.Get()) {
        texts->alpha = 0;
        engine::TweenAlpha(*texts, 1, 3)->SetUpdate(true);
    }
    if (auto* group = buttonGroup.Get()) {
        group->alpha = 0;
        engine::TweenAlpha(*group, 1, 0.3f)->SetDelay(0.8f)->SetUpdate(true);
    }
}

void FailureDialog::OnDestroy() {
    if (moreTimeVideo_) moreTimeVideo_->Stop();
    if (!subscribed_) return;
    GameEvents::EnergyChangeEvent().Remove(this, &FailureDialog::OnEnergyChange);
    subscribed_ = false;
}

void FailureDialog::AnimateHeartCount(engine::Component& owner, engine::Text& text, int energy) {
    // The callback runs later, so it holds a reference it can check again instead of the raw
    // pointer; a label that is gone by then ends it.
    engine::Ref<engine::Text> label(&text);
    Timer::ScheduleRealtime(
        COUNT_DELAY,
        [label, energy] {
            engine::Text* t = label.Get();
            if (!t) return;
            engine::GameObject* node = t->gameObject();
            // A copy of the old number drops away while the new one fades in.
            engine::GameObject* old = engine::GameObject::Instantiate(*node, node->parent());
            old->SetName(node->name() + "Old");
            if (auto* oldText = old->GetComponent<engine::Text>()) {
                engine::TweenAnchorPosY(old->transform(), OLD_COUNT_DROP, 1)
                    ->SetEase(engine::Ease::OutCirc)
                    ->SetUpdate(true);
                engine::TweenAlpha(*oldText, 0, 1)
                    ->SetEase(engine::Ease::OutCirc)
                    ->SetUpdate(true)
                    ->OnComplete([old = engine::Ref<engine::GameObject>(old)] {
                        if (auto* o = old.Get()) engine::GameObject::Destroy(o);
                    });
            }
            t->SetText(std::to_string(energy));
            t->color.a = 0;
            // The new number is fully visible about 1.5 s after the call: 0.6 waiting, 0.3 delay
            // and 0.6 fading.
            engine::TweenAlpha(*t, 1, 0.6f)->SetDelay(0.3f)->SetUpdate(true);
        },
        &owner);
}

void FailureDialog::OnEnergyChange(int energy) {
    if (auto* t = heartText.Get()) AnimateHeartCount(*this, *t, energy);
    if (auto* mark = unlimitedMark.Get(); mark && WalletManager::Instance().IsHeartsInfinite()) mark->SetActive(true);
}

// Keeps the two signs of readiness together: a button that shows loading cannot be pressed.
void FailureDialog::ShowExtraTimeButton(bool ready) {
    if (auto* v = extraTimeButton.Get()) {
        v->ShowLoading(!ready);
        if (v->Button) v->Button->interactable = ready;
    }
}

void FailureDialog::OnTryAgain() {
    if (isClosing()) return;
    ClickSound::Play();
    WalletManager& wallet = WalletManager::Instance();
    // Without a heart to play with, the refill dialog opens and this one stays, so the player can
    // press retry again afterwards.
    if (wallet.Hearts() <= 0 && !wallet.IsHeartsInfinite()) {
        DialogUtil::ShowDialog("EnergyDialog");
        return;
    }
    LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEISUP_RETRY);
}

void FailureDialog::OnLevelListClicked() {
    if (isClosing()) return;
    SceneNavigator::GotoLevelList();
    ClickSound::Play();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::TIMEISUP_HEAD_BACK);
}

// Back does the same as the level list button. It counts as handled even when the dialog is
// closing and the click itself is ignored.
bool FailureDialog::HandleBackEvent() {
    OnLevelListClicked();
    return true;
}

void FailureDialog::OnExtraTimeBtnClick() {
    if (moreTimeVideo_->Watching() || isClosing()) return;
    // Shown through the video controller, which also counts the watch for the player's record.
    if (VideoController::Instance().TryLookVideo(&AppRewardAd::MoreTime())) {
        // The controller showed the video, not moreTimeVideo_, so the wrapper has to be told for
        // its state to match.
        moreTimeVideo_->MarkShown();
        ShowExtraTimeButton(false);
    }
}

void FailureDialog::OnMoreTimeLoaded() {
    // A video that loads during a watch does not enable the button; OnMoreTimeClosed sorts it out
    // afterwards.
    if (!moreTimeVideo_->Watching()) ShowExtraTimeButton(true);
}

void FailureDialog::OnMoreTimeClosed(bool rewarded) {
    if (!rewarded) {
        ShowExtraTimeButton(moreTimeVideo_->Ready());
        return;
    }
    if (isClosing()) return;
    // Only a heart that was really taken comes back (none is taken while hearts are unlimited).
    const bool giveBack = heartTaken_;
    // Cleared before anything else, so one loss can give back at most one heart.
    heartTaken_ = false;
    Close();
    if (giveBack) WalletManager::Instance().AddHearts(1);
    // Tells the level to go on with 60 more seconds.
    GameEvents::GameAddTimeEvent().Invoke(static_cast<float>(ADD_TIME_SECONDS));
}

}  // namespace game
