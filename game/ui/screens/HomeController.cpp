/*
 * Runs the home screen: it handles a launch from a notification, shows the current level and opens
 * it when play is pressed. Start first asks OnHandleNotification whether to go straight into a
 * level, and only a player who stays gets the text, finger animation, music and preloading. Both
 * ways into a level end in GoToCurrentLevel, which sets leaving_ so that later clicks and the
 * delayed prefetch do nothing. Flags on Reg keep one-time work from being repeated when the home
 * screen is built again.
 */
#include "game/ui/screens/HomeController.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <set>

#include "engine/core/BoundedJson.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/GiftRemindDialog.h"
#include "game/economy/RewardManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventConstants.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Reg.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelPictureLoader.h"
#include "game/levelplay/SoundManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/screens/FrontEndLinks.h"
#include "game/ui/screens/SoundSwitches.h"

namespace game {

namespace {
// An infinite-hearts window counts as having hearts, even at a count of 0.
bool OutOfHearts() {
    WalletManager& wallet = WalletManager::Instance();
    return wallet.Hearts() <= 0 && !wallet.IsHeartsInfinite();
}

// Level ids whose picture packs are not preloaded.
bool SkippedId(int id) { return (id >= 361 && id <= 370) || (id >= 381 && id <= 390); }
}  // namespace

void HomeController::Awake() {
    if (auto* b = playButton.Get()) b->onClick.AddListener([this] { OnPlayButtonClicked(); });
    if (auto* b = settingsButton.Get()) b->onClick.AddListener([this] { OnSettingsClicked(); });
}

void HomeController::Start() {
    // The counters open the shop and the lives dialog themselves; they record the screen's tags.
    if (coinGroupButton)
        if (auto* counter = coinGroupButton->GetComponent<CoinGroup>())
            counter->SetLogTag(FireBaseEventName::HOME_HEAD_COINS);
    if (energyGroupButton)
        if (auto* counter = energyGroupButton->GetComponent<EnergyGroup>())
            counter->SetLogTag(FireBaseEventName::HOME_HEAD_LIVE);
    // This comes before the rest of the setup because the Level route leaves the screen at once,
    // so music, animation and preloading would be wasted.
    if (OnHandleNotification() == LaunchRoute::Level) {
        WalletManager& wallet = WalletManager::Instance();
        // This route does not pass the hearts check in OnPlayButtonClicked, so an empty count is
        // refilled here before the level opens.
        if (wallet.Hearts() <= 0) wallet.RefillHearts();
        GoToCurrentLevel();
        return;
    }
    ShowPlayLevel();
    StartFingerAnimation();
    if (SoundSwitches::IsMusicOn()) SoundManager::PlayHomeMusic();
    PreloadAssetsOnce();
    FrontEndLinks::Call(&FrontEndLinks::preloadPromotionImages);
    Timer::Schedule(
        PLAY_LEVEL_PREFETCH_DELAY, [this] { PrefetchPlayLevel(); }, this);
}

// The level the play button opens decodes its pictures while the player looks at the home
// screen, so the level screen comes as soon as the fade has played. Going anywhere but that
// level lets them go (SceneNavigator).
void HomeController::PrefetchPlayLevel() {
    // The timer can fire while the fade to another screen is still playing. By then GotoLevel has
    // already dealt with the level's pictures.
    if (leaving_) return;
    if (auto info = LevelManager::Instance().GetCurrentLevelInfo()) LevelPictureLoader::Prefetch(engine(), info->Id);
}

// The checks run in order and the first match that returns decides the route. Each one sets its
// Reg flag before acting, so the same launch is not handled twice when the home screen comes back.
// A match further down keeps its flag unset and can still be taken on a later visit.
HomeController::LaunchRoute HomeController::OnHandleNotification() {
    Reg& reg = Reg::Instance();
    if (!reg.isHintNotifyHandled && PlatformUtils::IsFromHintNotify()) {
        reg.isHintNotifyHandled = true;
        UserStrategy::AddFreeHint(1);
        return LaunchRoute::Level;
    }
    if (!reg.isNewChapterNotifyHandled && PlatformUtils::IsFromNewChapterNotify()) {
        reg.isNewChapterNotifyHandled = true;
        return LaunchRoute::Level;
    }
    // While hearts are already infinite this case is passed over without setting its flag, and the
    // checks below still get their turn.
    if (!reg.isUnlimitedEnergyNotifyHandled && PlatformUtils::IsFromUnlimitedEnergyNotify() &&
        !WalletManager::Instance().IsHeartsInfinite()) {
        reg.isUnlimitedEnergyNotifyHandled = true;
        // The window opens at once, so leaving before the announcement loses nothing.
        UserStrategy::AddInfiniteLifeEndTime();
        Timer::Schedule(
            UNLIMITED_GIFT_DELAY,
            [] {
                DialogUtil::ShowDialogWithContext("GiftRemindDialog",
                                                  GiftRemindDialogContext(true, UNLIMITED_GIFT_MINUTES));
            },
            this);
        return LaunchRoute::Stay;
    }
    if (!reg.isClueNotifyHandled && PlatformUtils::IsFromClueNotify()) {
        reg.isClueNotifyHandled = true;
        return LaunchRoute::Level;
    }
    if (!reg.isWelcomeRewardClaimed && PlatformUtils::IsShowWelcomeReward()) {
        reg.isWelcomeRewardClaimed = true;
        Timer::Schedule(
            WELCOME_GIFT_DELAY,
            [] {
                DialogUtil::ShowDialogWithContext(
                    "GiftRemindDialog",
                    GiftRemindDialogContext(RewardType::Coin, RewardManager::GetWelcomeRewardCoins()));
                // The show is recorded together with the dialog, after the delay, and not when the
                // reward is chosen.
                PlatformUtils::RecordWelcomeRewardShow();
            },
            this);
    }
    return LaunchRoute::Stay;
}

void HomeController::GoToCurrentLevel() {
    // Set before navigating, because this screen stays alive and clickable while the transition
    // fades in.
    leaving_ = true;
    LevelManager& levels = LevelManager::Instance();
    SceneNavigator::GotoLevel(levels.CurrentChapter(), levels.CurrentLevel());
    AppRewardAd::Relive().LoadAd();
}

void HomeController::ShowPlayLevel() {
    if (!playLevelText) return;
    LevelManager& levels = LevelManager::Instance();
    // The escaped bytes are the UTF-8 form of a middle dot, giving for example "Chapter 2 · Level
    // 5". The space after them matters: a hex escape would swallow a following hex digit.
    playLevelText->SetText("Chapter " + std::to_string(levels.CurrentChapter()) + " \xC2\xB7 Level " +
                           std::to_string(levels.CurrentLevel()));
}

// Each Join runs alongside the Append before it. The hand grows to 1.1 while turning opaque for 1
// second, shrinks while fading to half for 1 second, then rests 0.4, so a round takes 2.4 seconds.
// The loop count of -1 repeats it until it is killed, which is why the sequence is kept in
// fingerLoop_.
void HomeController::StartFingerAnimation() {
    engine::Image* hand = finger.Get();
    if (!hand) return;
    engine::RectTransform& rect = hand->transform();
    engine::Sequence* loop = engine().Get<engine::TweenManager>().NewSequence();
    loop->Append(engine::TweenScale(rect, 1.1f, 1))
        ->Join(engine::TweenAlpha(*hand, 1, 1))
        ->Append(engine::TweenScale(rect, 1, 1))
        ->Join(engine::TweenAlpha(*hand, 0.5f, 1))
        ->AppendInterval(0.4f)
        ->SetLoops(-1)
        ->SetTarget(hand->gameObject());
    fingerLoop_ = loop;
}

// The flag lives in Reg and not in this controller, so returning to the home screen does not
// request the bundles again.
void HomeController::PreloadAssetsOnce() {
    Reg& reg = Reg::Instance();
    if (reg.isLoadAssetsBundle) return;
    reg.isLoadAssetsBundle = true;
    BundleAssetsManager::LoadAssetsBundle(BundleAssetsManager::SYNOPSES);
    BundleAssetsManager::LoadAssetsBundle(BundleAssetsManager::CHOICE_ANSWER);
    PreLoadLevelPicPack();
}

// Lists the picture packs the catalogue needs, each once, in order of first appearance. Text that
// fails to parse or goes over the size or depth limit becomes a null value, fails the object test
// and gives an empty list.
std::vector<int> HomeController::PicPacksOf(std::string_view levelsJson) {
    std::vector<int> packs;
    const nlohmann::json root =
        engine::ParseBoundedJson(levelsJson, nullptr,
                                 {LevelManager::CATALOGUE_MAX_BYTES, LevelManager::CATALOGUE_MAX_DEPTH})
            .value_or(nlohmann::json());
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array()) return packs;
    std::set<int> seen;
    for (const auto& entry : root["levels"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
        const int id = entry["id"].get<int>();
        if (id < 1 || SkippedId(id)) continue;
        // Ten ids share a pack: 1 to 10 give pack 0 and 11 gives pack 1. The skipped ranges are
        // whole packs, 361 to 370 being pack 36 and 381 to 390 pack 38.
        const int pack = (id - 1) / 10;
        if (seen.insert(pack).second) packs.push_back(pack);
    }
    return packs;
}

// Turns each pack number back into the first level id it covers before asking for the name, so
// pack 3 becomes 31.
void HomeController::PreLoadLevelPicPack() {
    auto text = CurrentEngine().Get<engine::Resources>().LoadTextAsset("levels");
    if (!text) return;
    for (int pack : PicPacksOf(text->text()))
        BundleAssetsManager::LoadAssetsBundle(BundleAssetsManager::PackName(pack * 10 + 1));
}

void HomeController::OnPlayButtonClicked() {
    if (leaving_) return;
    UserStrategy::Run().HasEnteredLevel = true;
    // Returning here leaves leaving_ unset, so play can be pressed again once the player has
    // hearts.
    if (OutOfHearts()) {
        DialogUtil::ShowDialog("EnergyDialog");
        return;
    }
    if (auto* hand = finger.Get(); hand && fingerPressed) {
        // The loop has to stop first, or it would go on changing the alpha that is set to 1 below.
        if (auto* loop = fingerLoop_.Get()) loop->Kill();
        hand->sprite = fingerPressed;
        hand->SetAlpha(1);
    }
    if (SoundSwitches::IsSoundOn()) ClickSound::Play();
    GoToCurrentLevel();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::HOME_START);
    PlatformUtils::LogFBEvent(AppEventConstants::EVENT_NAME_HOME_START);
}

void HomeController::OnSettingsClicked() {
    ClickSound::Play();
    DialogUtil::ShowDialog("SettingDialog");
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::HOME_HEAD_SETTING);
}

void HomeController::OnCoinClicked() { DialogUtil::ShowDialog("ShopDialog"); }

// Returning true reports the back key as handled, with the quit dialog as its answer.
bool HomeController::HandleBackEvent() {
    DialogUtil::ShowDialog("QuitDialog");
    return true;
}

}  // namespace game
