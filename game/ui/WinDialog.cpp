/*
 * Presents a won level: it plays the entrance animation, pays the finish coins or offers a video
 * bonus, shows the chapter's clues and takes the player onwards. Awake binds the buttons and
 * creates the video, and Show relies on both. Show sets offerShown_ and, with an offer, giftType_,
 * and the later video handlers go by these two. videoTried_ limits the offer to one showing, and
 * leaving_ lets only the first exit through. Callbacks that may outlive their object hold a Ref
 * and test it before use.
 */
#include "game/ui/WinDialog.h"

#include <fmt/format.h>

#include <optional>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/RewardedVideo.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/RewardManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventConstants.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/AppStartBridge.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/story/ClueSlotFiller.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
constexpr float MAN_FADE = 0.3f;
constexpr float SHADOW_FADE = 0.2f;
constexpr float TITLE_MOVE = 0.5f;
constexpr float TITLE_WORLD_Y = 0.5f;
constexpr float TITLE_TEXT_DELAY = 0.6f;
constexpr float TITLE_TEXT_FADE = 0.2f;
// With an offer on screen the leave buttons come late: the offer appears from 0.4 to 0.9 s and the
// buttons from 2.2 to 2.7 s. Without one they appear from 0.6 to 1.1 s.
constexpr float BUTTONS_DELAY_WITH_OFFER = 2.2f;
constexpr float BUTTONS_DELAY = 0.6f;
constexpr float OFFER_DELAY = 0.4f;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float CHEAT_DELAY = 1.0f;
constexpr float CHEAT_FADE = 1.0f;
constexpr float CLUE_SIZE = 80;
constexpr const char* SPIN_DIALOG = "SpinRewardDialog";
constexpr const char* RATE_US_DIALOG = "RateUsDialog";

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (engine::Image* i = image.Get()) i->SetAlpha(alpha);
}

// Quiz level N follows chapter N when the quiz list has that level (an entry left out for
// bad data, or a list too short, sends the player on to the story instead).
bool HasHiddenLevel(int chapter) {
    LevelManager& levels = LevelManager::Instance();
    // The count is tested first, so the list is not asked for an entry beyond its end: with four
    // quiz levels, chapter 5 stops here.
    return levels.NewModeLevelCount() >= chapter && levels.GetNewModeLevelInfo(chapter) != nullptr;
}
}  // namespace

void WinDialog::Awake() {
    // Each listener holds a Ref instead of a bare this, so a click that arrives after the dialog
    // is gone does nothing. A button missing from the layout is skipped.
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (WinDialog::*handler)()) {
        if (engine::Button* b = button.Get()) {
            b->onClick.AddListener([self = engine::Ref<WinDialog>(this), handler] {
                if (self) (self.Get()->*handler)();
            });
        }
    };
    bind(btn1, &WinDialog::OnNextClick);
    bind(btn2, &WinDialog::OnLevelListBtnClicked);
    bind(backButton, &WinDialog::OnBackBtnClicked);
    bind(adButton, &WinDialog::OnRewardVideoClicked);
    bind(hiddenBtn, &WinDialog::ShowHiddenLevel);
    // A watched video ends in PayVideoReward, one closed early in OnVideoSpent. These handlers
    // hold a bare this, which is why OnDestroy stops the video.
    doubleVideo_ = std::make_unique<RewardedVideo>(
        AppRewardAd::Double(), RewardedVideo::Handlers{[this] { OnVideoLoaded(); }, nullptr,
                                                       [this] { PayVideoReward(); }, [this] { OnVideoSpent(); }});
}

void WinDialog::OnDestroy() {
    if (doubleVideo_) doubleVideo_->Stop();
    Dialog::OnDestroy();
}

// Counts on the win having been recorded before the dialog opens, which moves the display level on
// by one: at display level 13 the level just won is 12.
int WinDialog::WonDisplayLevel() const { return LevelManager::Instance().GetDisplayLevel() - 1; }

void WinDialog::Show() {
    Dialog::Show();
    LevelManager& levels = LevelManager::Instance();
    chapterInfo_ = levels.GetChapter(dialogContext.Chapter());
    const int d = WonDisplayLevel();
    if (engine::Text* t = levelText.Get()) {
        t->SetText(fmt::format("Chapter {} · Level {}", dialogContext.Chapter(), dialogContext.Level()));
    }

    // Everything that fades in starts at zero here, before the tweens are built, so nothing shows
    // at full strength ahead of its turn.
    SetAlpha(man, 0);
    SetAlpha(shadow, 0);
    for (const auto& b : {btn1, btn2}) {
        if (auto* group = b ? b->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = 0;
    }

    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Sequence* titleAnim = tweens.NewSequence();
    if (man) titleAnim->Append(engine::TweenAlpha(*man, 1, MAN_FADE));
    if (shadow) titleAnim->Append(engine::TweenAlpha(*shadow, 1, SHADOW_FADE));
    if (engine::GameObject* t = title.Get()) {
        const engine::Vec2i screen = engine().backend().ScreenSize();
        // Only an exact 3:4 portrait ratio matches, such as 1536 by 2048. The height is tested
        // first to keep a zero out of the division.
        const bool fourByThree = screen.y > 0 && static_cast<float>(screen.x) / static_cast<float>(screen.y) == 0.75f;
        if (fourByThree) {
            if (engine::GameObject* row = clueRow.Get()) row->transform().anchoredPosition.y = 168;
            titleAnim->Append(engine::TweenAnchorPosY(t->transform(), -70, TITLE_MOVE)->SetEase(engine::Ease::OutBack));
        } else {
            // Only the height is replaced, so the title rises or sinks straight to its place and
            // keeps its x and z.
            engine::Vec3 target = t->transform().position();
            target.y = TITLE_WORLD_Y;
            titleAnim->Append(
                engine::TweenPosition(t->transform(), target, TITLE_MOVE)->SetEase(engine::Ease::OutBack));
        }
        for (engine::Text* text : t->GetComponentsInChildren<engine::Text>(true)) {
            text->SetAlpha(0);
            // Insert places the fade at a fixed time and does not queue it. With man and shadow
            // present they take 0 to 0.5 s, the title moves from 0.5 to 1.0 s, and all its texts
            // fade in together from 0.6 to 0.8 s, during the move.
            titleAnim->Insert(TITLE_TEXT_DELAY, engine::TweenAlpha(*text, 1, TITLE_TEXT_FADE));
        }
    }
    titleAnim->SetUpdate(true)->SetTarget(gameObject());

    // The win reserved its coins when it was recorded; a dialog opened without one pays them here.
    const std::optional<int> staged = WalletManager::Instance().ClaimWinReward(d);
    // Decided once and kept, because the layout below and the later load callback must agree on
    // whether there is an offer.
    offerShown_ = GiftManager::IsShowRewardButton(d);
    const float buttonsDelay = offerShown_ ? BUTTONS_DELAY_WITH_OFFER : BUTTONS_DELAY;
    if (btn1) FadeScaleIn(btn1->gameObject(), buttonsDelay);
    if (btn2) FadeScaleIn(btn2->gameObject(), buttonsDelay);
    if (engine::Text* t = adRewardCoinText.Get()) {
        t->SetText(fmt::format("+{}", RewardManager::GetLevelFinishVideoRewardCoins()));
    }
    if (offerShown_) {
        ShowRewardButton();
        if (rewardGroup) FadeScaleIn(rewardGroup.Get(), OFFER_DELAY);
    } else {
        if (engine::GameObject* group = rewardGroup.Get()) {
            group->SetActive(false);
            // The leave buttons take the offer's place.
            const float lift = group->transform().size().y;
            // The buttons rise by the full height of the hidden group: a group 200 units high
            // lifts each of them by 200.
            for (const auto& b : {btn1, btn2}) {
                if (b) b->transform().anchoredPosition.y += lift;
            }
        }
        if (adButton) adButton->gameObject()->SetActive(false);
        // The test is for a value being present, not for it being positive. A claim that holds 0
        // pays nothing and must not reach the fallback, which would pay the finish coins anew.
        if (staged) {
            if (*staged > 0) AddCoinsAnimation::AddReservedCoins(*staged, AdButtonPosition(), true);
        } else if (const int coins = RewardManager::GetLevelFinishCoins(); coins > 0) {
            AddCoinsAnimation::AddCoins(coins, AdButtonPosition(), true);
        }
    }
    if (doubleVideo_) doubleVideo_->Start();
    ShowClue();

    const bool rateAsked = CPlayerPrefs::GetBool(PrefKeys::IS_RATE_US, false);
    const int chapter = dialogContext.Chapter();
    // Asks from level 6 of chapter 1 on, or at any level of a later chapter.
    if (!rateAsked && ((chapter == 1 && dialogContext.Level() > 5) || chapter > 1)) {
        DialogUtil::ShowDialog(RATE_US_DIALOG);
        // Stored and saved as soon as the question opens, so it is not asked again whatever the
        // player answers.
        CPlayerPrefs::SetBool(PrefKeys::IS_RATE_US, true);
        CPlayerPrefs::Save();
    }
    if (dialogContext.IsVideoAdCheat())
        Timer::ScheduleRealtime(
            CHEAT_DELAY, [this] { OnVideoCheatInvoke(); }, this);

    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::FINISH_SHOW);
    if (CoinGroup* coins = coinGroupButton.Get()) coins->SetLogTag(FireBaseEventName::FINISH_HEAD_COIN);
    if (EnergyGroup* hearts = energyGroupButton.Get()) hearts->SetLogTag(FireBaseEventName::FINISH_HEAD_LIVE);
}

// Gives the point the coins fly from. Show and PayVideoReward both use it around hiding the
// button, so it reads the transform and does not care whether the button is active.
engine::Vec3 WinDialog::AdButtonPosition() const {
    return adButton ? adButton->transform().position() : transform().position();
}

void WinDialog::FadeScaleIn(engine::GameObject* node, float delay) {
    auto* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) group = node->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // Not tappable until it starts to appear.
    group->blocksRaycasts = false;
    node->transform().localScale = {0, 0};
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::Sequence* appear = engine().Get<engine::TweenManager>().NewSequence();
    appear->AppendInterval(delay)
        ->AppendCallback([groupRef] {
            if (groupRef) groupRef->blocksRaycasts = true;
        })
        ->Append(engine::TweenScale(node->transform(), 1, APPEAR_SECONDS))
        ->Join(engine::TweenAlpha(*group, 1, APPEAR_SECONDS))
        ->SetUpdate(true)
        ->SetTarget(node);
}

void WinDialog::ShowRewardButton() {
    if (engine::GameObject* group = rewardGroup.Get()) group->SetActive(true);
    if (adButton) adButton->gameObject()->SetActive(true);
    doubleVideo_->Load();
    // The load may finish later, in which case the button starts in its loading look and
    // OnVideoLoaded switches it over.
    SetAdButtonReady(doubleVideo_->Ready());
    giftType_ = GiftManager::GetWinpageGiftType(WonDisplayLevel());
    // The lucky spin ships with its own dialog; without it the bonus is the coins.
    if (giftType_ == GiftType::SpinReward &&
        !engine().Get<engine::Resources>().Exists(DialogUtil::FOLDER + std::string(SPIN_DIALOG))) {
        giftType_ = GiftType::Coin;
    }
    // The fallback to coins must be settled before this point, since the containers, the report
    // and later PayVideoReward all go by giftType_.
    if (coinContainer) coinContainer->SetActive(giftType_ == GiftType::Coin);
    if (spinContainer) spinContainer->SetActive(giftType_ == GiftType::SpinReward);
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "show", giftType_ == GiftType::SpinReward ? "spin" : "coin");
}

// Keeps the loading look and the attention loop in step: the button pulses only while there is a
// video to play.
void WinDialog::SetAdButtonReady(bool ready) {
    // The button stays pressable while the video loads, so a press can say that it is not ready.
    if (RewardedAdButton* look = adButtonLook.Get()) look->ShowLoading(!ready);
    if (ready) {
        StartAttention();
    } else {
        StopAttention();
    }
}

void WinDialog::StartAttention() {
    // A loop that is already running is kept. Ready can be reported more than once, and a second
    // loop would pull at the same scale.
    if (!adButton || attention_) return;
    engine::RectTransform& button = adButton->transform();
    button.localScale = {1, 1};
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Sequence* loop = tweens.NewSequence();
    loop->AppendInterval(2);
    if (engine::GameObject* shine = flashShadow.Get()) {
        startFlashShadowX_ = shine->transform().anchoredPosition.x;
        // The shine crosses to the mirrored position, for instance from -150 to 150. One round
        // lasts 2 + 0.6 + 2 x 0.5 = 3.6 s, or 3 s without a shine.
        loop->Append(
            engine::TweenAnchorPosX(shine->transform(), -startFlashShadowX_, 0.6f)->SetEase(engine::Ease::Linear));
    }
    for (int pulse = 0; pulse < 2; ++pulse) {
        loop->Append(engine::TweenScale(button, 1.1f, 0.2f))
            ->Append(engine::TweenScale(button, 1, 0.2f))
            ->AppendInterval(0.1f);
    }
    loop->SetLoops(-1)->SetUpdate(true)->SetTarget(adButton->gameObject());
    attention_ = loop;
}

void WinDialog::StopAttention() {
    if (engine::Sequence* loop = attention_.Get()) loop->Kill();
    attention_ = nullptr;
    // The loop can be killed in the middle of a pulse, with the button anywhere up to 1.1 times
    // its size, so the scale is put back by hand.
    if (adButton) adButton->transform().localScale = {1, 1};
}

void WinDialog::OnRewardVideoClicked() {
    if (videoTried_ || !doubleVideo_) return;
    // A press without a video does not use up the offer: it shows the notice, asks for a load and
    // leaves videoTried_ unset.
    if (!doubleVideo_->Ready()) {
        PlatformUtils::showToastNoAds();
        doubleVideo_->Load();
        return;
    }
    // The offer plays once per dialog, whether or not the video is watched to its end.
    videoTried_ = true;
    doubleVideo_->Show();
    FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::REWARD_FINISH);
    FirebaseAnalyticsUtil::recordUserBehavior(giftType_ == GiftType::SpinReward
                                                  ? FireBaseEventName::FINISH_LUCKYSPIN_CLICK
                                                  : FireBaseEventName::FINISH_DOUBLE_CLICK);
    PlatformUtils::LogFBEvent(AppEventConstants::EVENT_NAME_REWARD_VIDEO);
}

void WinDialog::OnVideoLoaded() {
    // The video is started even when no offer is shown, and it can load again after the one try.
    // Neither case may bring the button to life.
    if (videoTried_ || !offerShown_) return;
    if (adButton) adButton->interactable = true;
    SetAdButtonReady(true);
}

// Runs when the video closes without a reward. The button stays visible but can no longer be
// pressed, as the single try is gone.
void WinDialog::OnVideoSpent() {
    StopAttention();
    if (adButton) adButton->interactable = false;
}

void WinDialog::PayVideoReward() {
    StopAttention();
    const engine::Vec3 from = AdButtonPosition();
    if (adButton) adButton->gameObject()->SetActive(false);
    // The reward stands alone in the middle of the offer, under a caption that says it is paid.
    if (engine::Text* caption = rewardCaption.Get()) caption->SetText(BONUS_TAKEN);
    // giftType_ was fixed when the offer appeared, so the player gets the kind of bonus that was
    // on show.
    engine::GameObject* shown = (giftType_ == GiftType::SpinReward ? spinContainer : coinContainer).Get();
    if (shown) shown->transform().anchoredPosition.x = 0;
    if (giftType_ == GiftType::SpinReward) {
        // The spin dialog has a rewarded video of its own, so this one is stopped before that
        // dialog opens.
        doubleVideo_->Stop();
        DialogUtil::ShowDialog(SPIN_DIALOG);
    } else {
        AddCoinsAnimation::AddCoins(RewardManager::GetLevelFinishVideoRewardCoins(), from, true);
    }
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "click", giftType_ == GiftType::SpinReward ? "spin" : "coin");
}

// Deals the chapter's clues into the slots in level order. slot counts the slots used so far and
// afterwards tells which to hide and how to centre the rest. Without chapter data it stays 0 and
// the whole row is hidden.
void WinDialog::ShowClue() {
    size_t slot = 0;
    if (chapterInfo_) {
        LevelManager& levels = LevelManager::Instance();
        const bool chapterDone = levels.PassedChapter() >= dialogContext.Chapter();
        for (const auto& level : chapterInfo_->LevelList) {
            // In a chapter already passed every clue counts as collected, whatever PassedLevel
            // says. Otherwise, with PassedLevel at 3, the clues of levels 1 to 3 are collected and
            // those of level 4 are not.
            const bool collected = chapterDone || levels.PassedLevel() >= level->Order;
            for (const Clue& clue : level->Clues) {
                // This leaves only the inner loop. Later levels still come round, but their first
                // clue stops here too, so no index passes the end of clues.
                if (slot >= clues.size()) break;
                engine::GameObject* holder = clues[slot].Get();
                // Counted before the checks below, so a missing holder uses up its place and does
                // not shift the clues after it.
                ++slot;
                if (!holder || !clueImagePrefab) continue;
                holder->SetActive(true);
                // For a collected clue the frame becomes the holder, so the picture is placed
                // inside it instead of directly in the slot.
                if (collected && clueFramePrefab)
                    holder = engine::GameObject::Instantiate(*clueFramePrefab.Get(), holder);
                engine::GameObject* picture = engine::GameObject::Instantiate(*clueImagePrefab.Get(), holder);
                picture->transform().SetSize({CLUE_SIZE, CLUE_SIZE});
                if (auto* image = picture->GetComponent<engine::Image>())
                    ClueSlotFiller::ShowClue(*image, clue, !collected);
            }
        }
    }
    for (size_t i = slot; i < clues.size(); ++i) {
        if (engine::GameObject* holder = clues[i].Get()) holder->SetActive(false);
    }
    // The slots in use are centred in the row, each keeping the layout's spacing.
    if (slot >= 2 && clues[0] && clues[1]) {
        // Measured before the loop, because the loop moves the very two slots it is taken from.
        const float step = clues[1]->transform().anchoredPosition.x - clues[0]->transform().anchoredPosition.x;
        for (size_t i = 0; i < slot; ++i) {
            if (engine::GameObject* holder = clues[i].Get()) {
                // With a step of 100, three slots land at -100, 0 and 100, and four at -150, -50,
                // 50 and 150.
                holder->transform().anchoredPosition.x =
                    (static_cast<float>(i) - static_cast<float>(slot - 1) / 2) * step;
            }
        }
    }
}

void WinDialog::OnVideoCheatInvoke() {
    WalletManager& wallet = WalletManager::Instance();
    if (engine::Image* heart = energyImage.Get()) {
        heart->gameObject()->SetActive(true);
        heart->SetAlpha(1);
        engine::Ref<WinDialog> self(this);
        // The tip waits for the heart to fade out, and the dialog may be gone by then, hence the
        // Ref.
        engine::TweenAlpha(*heart, 0, CHEAT_FADE)->SetUpdate(true)->OnComplete([self] {
            if (self) self->ShowTip(CHEAT_TIP);
        });
    }
    // The heart is taken whether or not there is an image to show it.
    wallet.ConsumeHeart();
    // Without a heart image no fade will bring up the tip, so it is shown at once. Testing the
    // same image on both paths keeps it to a single tip.
    if (!energyImage) ShowTip(CHEAT_TIP);
}

void WinDialog::ShowTip(const std::string& text) {
    if (!hintTipPrefab) return;
    engine::GameObject* tip = engine::GameObject::Instantiate(*hintTipPrefab.Get(), gameObject());
    if (auto* label = tip->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    engine::Sequence* fade = engine().Get<engine::TweenManager>().NewSequence();
    engine::Ref<engine::GameObject> ref(tip);
    // The tip stays for 2 s, fades for 0.5 s and is then destroyed, unless something else has
    // removed it in the meantime.
    fade->AppendInterval(2)
        ->Append(engine::TweenAlpha(*group, 0, 0.5f))
        ->SetUpdate(true)
        ->SetTarget(tip)
        ->OnComplete([ref] {
            if (ref) engine::GameObject::Destroy(ref.Get());
        });
}

// The common gate of every exit: the first call wins and later ones do nothing. A null behaviour
// records no event, and with toLevelList false the caller has to navigate itself.
void WinDialog::Leave(const char* behaviour, bool toLevelList) {
    if (leaving_) return;
    leaving_ = true;
    ClickSound::Play();
    if (behaviour) FirebaseAnalyticsUtil::recordUserBehavior(behaviour);
    if (toLevelList) SceneNavigator::GotoLevelList();
}

void WinDialog::OnNextClick() {
    // Leave does not report whether it went through, so the flag is tested here as well; otherwise
    // a second tap would navigate again.
    if (leaving_) return;
    LevelManager& levels = LevelManager::Instance();
    // The quiz needs all four: the end of a chapter, a referral keyword, the matching user mode
    // and a quiz level for this chapter. If one fails, the story goes on.
    const bool toQuiz = dialogContext.IsChapterEnd() && !AppStartBridge::ReferKeyword().empty() &&
                        UserStrategy::IsReferNewMode() && HasHiddenLevel(dialogContext.Chapter());
    Leave(FireBaseEventName::FINISH_NEXT_CLICK, false);
    if (toQuiz) {
        levels.RecordNewModeLevel(dialogContext.Chapter());
        SceneNavigator::GotoHiddenLevel();
        return;
    }
    // The next level comes from the level manager's current position, not from dialogContext,
    // which describes the level this dialog was opened for.
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
}

void WinDialog::ShowHiddenLevel() {
    if (leaving_) return;
    // No referral needed here, but never a quiz screen that cannot start.
    if (!HasHiddenLevel(dialogContext.Chapter())) return;
    // Called only after the quiz level is known to exist. Setting leaving_ earlier would block the
    // other exits when there is no quiz to go to.
    Leave(nullptr, false);
    LevelManager::Instance().RecordNewModeLevel(dialogContext.Chapter());
    SceneNavigator::GotoHiddenLevel();
}

void WinDialog::OnLevelListClicked() { Leave(nullptr, true); }

void WinDialog::OnLevelListBtnClicked() { Leave(FireBaseEventName::FINISH_LIST_CLICK, true); }

void WinDialog::OnBackBtnClicked() { Leave(FireBaseEventName::FINISH_HEAD_BACK, true); }

// Back leads to the level list like the back button, but without recording its event. Returning
// true marks the press as handled, even when an exit is already under way.
bool WinDialog::HandleBackEvent() {
    Leave(nullptr, true);
    return true;
}

}  // namespace game
