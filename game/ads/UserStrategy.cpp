/*
 * Answers economy, hint, lives and interstitial questions from the persistent store and the remote
 * configuration. Apart from RunState, which lives as an engine module, nothing is cached here:
 * each getter reads its source again, and each setter saves straight after writing. Stored numbers
 * may be damaged, so counts are clamped where they are read or added to.
 */
#include "game/ads/UserStrategy.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/ads/AdViewIDConstants.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/LayerHooks.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/services/ConfigController.h"

namespace game {

namespace {
// A level band's upper bound and the levels to start before an interstitial in it.
struct AdMultipleInfo {
    int level = 0;
    int times = 0;
};
const std::vector<AdMultipleInfo> BUILT_IN_BANDS = {{10, 50}, {20, 2}, {30, 1}, {1000, 1}};

// Ticks (100 ns since 0001-01-01) of a local date-time, as the first-launch key keeps it.
long long Ticks(DateTime local) {
    constexpr long long EPOCH_TICKS = 621355968000000000LL;  // 1970-01-01 in ticks
    // The count is in seconds and a second is 10,000,000 ticks, so 1970-01-01 00:00:01 gives
    // 621355968010000000.
    return EPOCH_TICKS + local.time_since_epoch().count() * 10000000LL;
}
}  // namespace

UserStrategy::RunState::RunState(engine::Engine&) {
    // A damaged count neither overflows nor goes below the first launch.
    launchCount = std::clamp(CPlayerPrefs::GetInt(LAUNCH_COUNT_KEY, 0), 0, std::numeric_limits<int>::max() - 1) + 1;
    // Written only when the count comes out as 1, so later launches keep the first time; a stored
    // count of 4 becomes 5 and skips this.
    if (launchCount == 1) CPlayerPrefs::SetString(FIRST_LAUNCH_TIME_KEY, std::to_string(Ticks(TimeUtil::LocalNow())));
    CPlayerPrefs::SetInt(LAUNCH_COUNT_KEY, launchCount);
    CPlayerPrefs::Save();
}

UserStrategy::RunState& UserStrategy::Run() { return CurrentModule<RunState>(); }

bool UserStrategy::ShouldHintCostCoin() { return CPlayerPrefs::GetBool(HINT_COST_COIN_KEY, false); }

void UserStrategy::SetHintCostCoinEnable(bool isEnable) {
    CPlayerPrefs::SetBool(HINT_COST_COIN_KEY, isEnable);
    CPlayerPrefs::Save();
}

int UserStrategy::GetFreeHint() { return std::max(0, CPlayerPrefs::GetInt(FREE_HINT_COUNT_KEY, 0)); }

void UserStrategy::AddFreeHint(int count) {
    // Summed in 64 bits so that a large stock cannot overflow before it is clamped. A negative
    // count stops at zero: 2 free hints plus -5 stores 0.
    const int64_t total = static_cast<int64_t>(GetFreeHint()) + count;
    CPlayerPrefs::SetInt(FREE_HINT_COUNT_KEY, std::max(0, TimeUtil::ClampToInt(total)));
    CPlayerPrefs::Save();
}

bool UserStrategy::IsHintOneVideoAdMode() { return ConfigController::GetFreeHintMode() == 1; }
bool UserStrategy::IsHintMultipleVideoAdMode() { return ConfigController::GetFreeHintMode() == 2; }
bool UserStrategy::IsHintInterstitialAdMode() { return ConfigController::GetFreeHintMode() == 3; }
bool UserStrategy::ShowHintVideoAfterWin() { return ConfigController::GetDelayHintAdConfig() == 1; }

UserStrategy::HintPayment UserStrategy::GetHintPayment() {
    // One configuration read: the mode cannot change between the two questions.
    const int mode = ConfigController::GetFreeHintMode();
    if (ShouldHintCostCoin()) {
        if (mode == 3) return HintPayment::Interstitial;
        if (mode == 2) return HintPayment::MultipleVideo;
    }
    return HintPayment::Video;
}

int UserStrategy::GetHintVideoViewId() {
    return IsHintOneVideoAdMode() ? AdViewIDConstants::HINT_TEST1 : AdViewIDConstants::Hint;
}

bool UserStrategy::ShouldShowGetCoinsDialog() { return CPlayerPrefs::GetInt(SHOW_COIN_DIALOG_KEY, 0) != 1; }

void UserStrategy::SetGetCoinsDontShowAgain() {
    CPlayerPrefs::SetInt(SHOW_COIN_DIALOG_KEY, 1);
    CPlayerPrefs::Save();
}

void UserStrategy::ConsumeFreeHint() {
    const int count = GetFreeHint();
    if (count <= 0) return;
    CPlayerPrefs::SetInt(FREE_HINT_COUNT_KEY, count - 1);
    CPlayerPrefs::Save();
}

int UserStrategy::GetInfiniteLifeEndTime() { return CPlayerPrefs::GetInt(INFINITE_LIFE_END_TIME_KEY, 0); }

// The comparison is strict, so the window is already closed in its end second, and a key that was
// never stored reads as 0 and counts as closed.
bool UserStrategy::IsInfiniteLifeTime() { return TimeUtil::GetCurrentServerUnixTimeStamp() < GetInfiniteLifeEndTime(); }

void UserStrategy::AddInfiniteLifeEndTime() {
    // An open window is lengthened and an expired one starts from now: at time 1200, an end of
    // 1500 becomes 2100, while an end of 1000 becomes 1800. The 64-bit type keeps the addition
    // from overflowing.
    const int64_t from = std::max(GetInfiniteLifeEndTime(), TimeUtil::GetCurrentServerUnixTimeStamp());
    CPlayerPrefs::SetInt(INFINITE_LIFE_END_TIME_KEY, TimeUtil::ClampToInt(from + INFINITE_LIFE_TIME));
    CPlayerPrefs::Save();
    // Sent after the new end is stored, so a listener that asks IsInfiniteLifeTime sees the
    // extended window.
    GameEvents::EnergyChangeEvent().Invoke(LayerHooks::Get().Hearts());
}

bool UserStrategy::IsReferNewMode() { return PlatformUtils::GetReferNewMode() == 2; }

void UserStrategy::RecordCurPlayLevel() { PlatformUtils::RecordCurPlayLevel(LayerHooks::Get().DisplayLevel()); }

bool UserStrategy::ShouldShowInterstitialAd(int level) {
    if (CPlayerPrefs::IsInNoAdsTime()) return false;
    if (ConfigController::GetInterstitialTestMode() == 2 && !CPlayerPrefs::IsOverInterstitialInterval()) return false;
    std::vector<AdMultipleInfo> bands;
    auto interstitial = ConfigController::GetTrigger("interstial");
    // The built-in bands apply only when the trigger is absent or not an object. An object without
    // a "multiple" array, or with an empty one, leaves no bands and so allows no interstitial.
    if (interstitial && interstitial->is_object()) {
        auto multiple = interstitial->find("multiple");
        if (multiple != interstitial->end() && multiple->is_array()) {
            for (const auto& element : *multiple) {
                if (element.is_null()) continue;
                // An element that is neither null nor an object keeps level 0 and times 0, a band
                // that can match only levels up to 0.
                AdMultipleInfo info;
                if (element.is_object()) {
                    if (auto l = element.find("level"); l != element.end()) info.level = ConfigController::ReadInt(*l);
                    if (auto t = element.find("times"); t != element.end()) info.times = ConfigController::ReadInt(*t);
                }
                bands.push_back(info);
            }
        }
    } else {
        bands = BUILT_IN_BANDS;
    }
    if (bands.empty()) return false;
    // Ascending order makes the search below stop at the tightest bound that covers the level;
    // among equal bounds the stable sort lets the first configured one win.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    // With the built-in bands, level 10 takes times 50, level 11 takes times 2, and level 1001 has
    // no band and gets no interstitial.
    auto band = std::find_if(bands.begin(), bands.end(), [level](const auto& b) { return b.level >= level; });
    if (band == bands.end()) return false;
    // If the configured level count is 3, a band with times 2 needs 6 started levels. The counter
    // is only read here, so asking does not restart the pacing.
    return Run().retryCountForAd >= ConfigController::GetInterstitialLevelTimes() * band->times;
}

int UserStrategy::GetCurChapterClueCount() { return LayerHooks::Get().ChapterClueCount(); }

int UserStrategy::GetLeftClueCount() {
    // HasKey tells a stored 0, with no clues left, from a count never stored, which falls back to
    // the full total.
    if (!CPlayerPrefs::HasKey(LEFT_CLUE_COUNT_KEY)) return GetCurChapterClueCount();
    return CPlayerPrefs::GetInt(LEFT_CLUE_COUNT_KEY, 0);
}

void UserStrategy::RecordLeftClueCount(int count) {
    CPlayerPrefs::SetInt(LEFT_CLUE_COUNT_KEY, count);
    CPlayerPrefs::Save();
}

void UserStrategy::OnClueFound() {
    // The first clue found in a chapter of 12 with nothing stored writes 11. At zero, neither the
    // store nor the host is updated.
    const int left = GetLeftClueCount();
    if (left <= 0) return;
    RecordLeftClueCount(left - 1);
    PlatformUtils::RecordLeftClueCount(left - 1);
}

}  // namespace game
