/*
 * Keeps coins, hearts and the rewards still on their way to the player, and writes them to the
 * preferences. A change usually takes a Snapshot, edits the fields, restarts the countdown if
 * hearts are involved, and calls Save, which stores everything and announces the change once the
 * store has no pending writes. Rewards are first reserved as pending amounts, then moved into the
 * balance by SettleCredit, or by the constructor if the last run ended in between. Hearts refill
 * from a stored start time, so time spent outside the game counts too.
 */
#include "game/economy/WalletManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/CountDownCenter.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/TimeUtil.h"

namespace game {

namespace {
constexpr const char* CURRENT_LEVEL_KEY = "current_lvl";
constexpr const char* CURRENT_CHAPTER_KEY = "current_chapter";

int Now() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

// Stores a counter, leaving no key behind for zero.
void StoreOrDelete(const char* key, int value) {
    if (value == 0) {
        CPlayerPrefs::DeleteKey(key);
    } else {
        CPlayerPrefs::SetInt(key, value);
    }
}
}  // namespace

WalletManager& WalletManager::Instance() { return CurrentModule<WalletManager>(); }

WalletManager::WalletManager(engine::Engine&) {
    constructing_ = true;
    // Must run before the coins are read: it sets the hint economy, on which the default coin
    // amount depends.
    CheckNewPlayer();
    const int storedCoins = CPlayerPrefs::GetInt(COINS_KEY, RewardManager::GetDefaultCoins());
    const int storedHearts = CPlayerPrefs::GetInt(HEARTS_KEY, MaxHeartCount);
    coins_ = std::max(0, storedCoins);
    hearts_ = std::clamp(storedHearts, 0, MaxHeartCount);
    if (coins_ != storedCoins || hearts_ != storedHearts) {
        engine::log::Warning("Wallet: stored balance out of range ({} coins, {} hearts); read as {} and {}",
                             storedCoins, storedHearts, coins_, hearts_);
    }
    heartsInfinite_ = CPlayerPrefs::GetBool(HEARTS_INFINITE_KEY, false);
    startCountDownTime_ = std::max(0, CPlayerPrefs::GetInt(COUNT_DOWN_TIME_KEY, 0));
    pendingCoins_ = std::max(0, CPlayerPrefs::GetInt(PENDING_COINS_KEY, 0));
    pendingHearts_ = std::max(0, CPlayerPrefs::GetInt(PENDING_HEARTS_KEY, 0));
    pendingHints_ = std::max(0, CPlayerPrefs::GetInt(PENDING_HINTS_KEY, 0));
    // Full hearts never regenerate; a stored start would only restart a useless countdown.
    if (hearts_ >= MaxHeartCount) startCountDownTime_ = 0;
    // Runs after the balances are loaded and clamped, since it adds the reservations to them.
    RecoverPendingCredits();
    RestartCountDown();
    if (hearts_ < MaxHeartCount) AutoFillHearts();
    constructing_ = false;
    // The loaded balance is the baseline, so listeners hear only of later changes.
    announcedCoins_ = coins_;
    announcedHearts_ = hearts_;
}

void WalletManager::CheckNewPlayer() {
    // The choice is made once and kept; repeating it later would judge the player by progress made
    // since.
    if (CPlayerPrefs::GetBool(NEW_PLAYER_CHECKED_KEY, false)) return;
    const int level = CPlayerPrefs::GetInt(CURRENT_LEVEL_KEY, 1);
    const int chapter = CPlayerPrefs::GetInt(CURRENT_CHAPTER_KEY, 1);
    // Only a player still at chapter 1, level 1 starts in the coin economy.
    UserStrategy::SetHintCostCoinEnable(chapter <= 1 && !(chapter == 1 && level > 1));
    CPlayerPrefs::SetBool(NEW_PLAYER_CHECKED_KEY, true);
    CPlayerPrefs::Save();
}

void WalletManager::RecoverPendingCredits() {
    if (pendingCoins_ == 0 && pendingHearts_ == 0 && pendingHints_ == 0) return;
    engine::log::Debug("Wallet: crediting rewards interrupted by the last run: {} coins, {} hearts, {} hints",
                       pendingCoins_, pendingHearts_, pendingHints_);
    const Before before = Snapshot();
    // Summed in 64 bits and then clamped, so a huge balance stops at the int limit instead of
    // wrapping.
    coins_ = TimeUtil::ClampToInt(static_cast<int64_t>(coins_) + pendingCoins_);
    ApplyHearts(static_cast<long long>(hearts_) + pendingHearts_);
    const int hints = pendingHints_;
    // Cleared before Save, so the raised balance and the empty reservations are written together
    // and the next start does not credit them again.
    pendingCoins_ = pendingHearts_ = pendingHints_ = 0;
    if (hints > 0) {
        // Written before Save so the hints and the cleared reservation share one flush.
        CPlayerPrefs::SetInt(
            UserStrategy::FREE_HINT_COUNT_KEY,
            std::max(0, TimeUtil::ClampToInt(static_cast<int64_t>(UserStrategy::GetFreeHint()) + hints)));
    }
    Save(before);
}

bool WalletManager::AddCoins(int coins) {
    if (coins == 0) return true;
    const int64_t total = static_cast<int64_t>(coins_) + coins;
    // A negative amount spends coins: with 50 coins, -80 is refused and changes nothing, while -50
    // leaves 0.
    if (total < 0) return false;
    const Before before = Snapshot();
    coins_ = TimeUtil::ClampToInt(total);
    Save(before);
    return true;
}

void WalletManager::AddHearts(int count) {
    const Before before = Snapshot();
    ApplyHearts(static_cast<long long>(hearts_) + count);
    // Follows ApplyHearts, which zeroes the start time when hearts become full, so the countdown
    // stops in that case.
    RestartCountDown();
    Save(before);
}

void WalletManager::RefillHearts() {
    const Before before = Snapshot();
    ApplyHearts(MaxHeartCount);
    RestartCountDown();
    Save(before);
}

int WalletManager::ConsumeHeart() {
    if (IsHeartsInfinite() || hearts_ <= 0) return hearts_;
    const Before before = Snapshot();
    // The refill period starts with the first heart lost from full. Later losses keep the running
    // start, so progress towards the next heart is not thrown away.
    if (hearts_ >= MaxHeartCount) startCountDownTime_ = Now();
    hearts_ -= 1;
    RestartCountDown();
    Save(before);
    return hearts_;
}

bool WalletManager::IsHeartsInfinite() const { return heartsInfinite_ || UserStrategy::IsInfiniteLifeTime(); }

void WalletManager::SetHeartsInfinite() {
    const Before before = Snapshot();
    heartsInfinite_ = true;
    // The heart count does not change here, so the energy announcement has to be requested
    // explicitly.
    Save(before, true);
}

void WalletManager::AutoFillHearts() {
    if (hearts_ >= MaxHeartCount) return;
    const int64_t elapsed = static_cast<int64_t>(Now()) - startCountDownTime_;
    if (elapsed < HeartAutoFillSeconds) return;  // also a clock set back before the start
    const int64_t n = elapsed / HeartAutoFillSeconds;
    const Before before = Snapshot();
    // Advances by whole periods to keep the remainder: after 2.5 periods two hearts are added and
    // half a period still counts. This must precede ApplyHearts, which resets the start to 0 when
    // hearts are full.
    startCountDownTime_ = TimeUtil::ClampToInt(startCountDownTime_ + n * HeartAutoFillSeconds);
    ApplyHearts(static_cast<long long>(hearts_) + n);
    RestartCountDown();
    Save(before);
}

int WalletManager::GetHeartCountingTimeLeft() const {
    // Start plus one period minus now; the result is negative once a heart is overdue.
    return TimeUtil::ClampToInt(static_cast<int64_t>(startCountDownTime_) - Now() + HeartAutoFillSeconds);
}

// Keeps hearts between 0 and the maximum, dropping any surplus, and ties full hearts to a start
// time of 0, which means no countdown.
void WalletManager::ApplyHearts(long long hearts) {
    if (hearts >= MaxHeartCount) {
        hearts_ = MaxHeartCount;
        startCountDownTime_ = 0;
    } else {
        hearts_ = static_cast<int>(std::max(0LL, hearts));
    }
}

void WalletManager::RestartCountDown() {
    CountDownCenter* center = CountDownCenter::DefaultCenter();
    // Without a countdown center there are no ticks, but the start time remains, so AutoFillHearts
    // can still work out the hearts due.
    if (!center) return;
    if (startCountDownTime_ <= 0) {
        center->StopCountDown(COUNT_DOWN_NAME);
        return;
    }
    center->StartCountDown(GetHeartCountingTimeLeft(), COUNT_DOWN_NAME,
                           [this](int seconds) { OnEnergyCountDownUpdate(seconds); });
}

void WalletManager::OnEnergyCountDownUpdate(int seconds) {
    GameEvents::EnergyCountDownChangeEvent().Invoke(seconds);
    // Called on each update, but returns early until a full period has passed; then it restarts
    // the countdown from inside this callback.
    AutoFillHearts();
}

int& WalletManager::PendingField(RewardKind kind) {
    switch (kind) {
        case RewardKind::Coins: return pendingCoins_;
        case RewardKind::Hearts: return pendingHearts_;
        case RewardKind::Hints: break;
    }
    return pendingHints_;
}

int WalletManager::PendingCredit(RewardKind kind) const {
    switch (kind) {
        case RewardKind::Coins: return pendingCoins_;
        case RewardKind::Hearts: return pendingHearts_;
        case RewardKind::Hints: break;
    }
    return pendingHints_;
}

void WalletManager::ReserveCredit(RewardKind kind, int amount) {
    if (amount <= 0) return;
    StageCredit(kind, amount);
    // The snapshot is taken after staging because a reservation leaves the hearts untouched, so no
    // heart change is recorded.
    Save(Snapshot());
}

void WalletManager::StageCredit(RewardKind kind, int amount) {
    if (amount <= 0) return;
    int& pending = PendingField(kind);
    pending = TimeUtil::ClampToInt(static_cast<int64_t>(pending) + amount);
    // Writes the values without calling Save, unlike ReserveCredit; a later Save commits them.
    Store();
}

void WalletManager::SettleCredit(RewardKind kind, int amount) {
    if (amount <= 0) return;
    int& pending = PendingField(kind);
    // Reduced before the balance grows, so every store below sees the reservation already cleared.
    // The floor of 0 covers an amount larger than what was reserved.
    pending = std::max(0, pending - amount);
    const Before before = Snapshot();
    switch (kind) {
        case RewardKind::Coins: coins_ = TimeUtil::ClampToInt(static_cast<int64_t>(coins_) + amount); break;
        case RewardKind::Hearts:
            ApplyHearts(static_cast<long long>(hearts_) + amount);
            RestartCountDown();
            break;
        case RewardKind::Hints:
            // AddFreeHint saves on its own, so the lowered reservation must be written first;
            // otherwise that save would hold both the hints and their reservation, and the next
            // start would credit them twice.
            CPlayerPrefs::SetInt(PENDING_HINTS_KEY, pendingHints_);
            // Saves, committing the hints together with the cleared reservation.
            UserStrategy::AddFreeHint(amount);
            break;
    }
    Save(before);
}

void WalletManager::StageWinReward(int wonDisplayLevel) {
    const int coins = std::max(0, RewardManager::GetLevelWinCoins(wonDisplayLevel));
    // Recorded even for 0 coins, so ClaimWinReward can tell a win that pays nothing from a level
    // that was not staged.
    stagedWin_ = StagedWin{wonDisplayLevel, coins};
    if (coins == 0) return;
    pendingCoins_ = TimeUtil::ClampToInt(static_cast<int64_t>(pendingCoins_) + coins);
    Store();
}

std::optional<int> WalletManager::ClaimWinReward(int wonDisplayLevel) {
    if (!stagedWin_ || stagedWin_->displayLevel != wonDisplayLevel) return std::nullopt;
    const int coins = stagedWin_->coins;
    // A staged win can be claimed once. The coins stay in the pending amount, which SettleCredit
    // or the next start moves into the balance.
    stagedWin_.reset();
    return coins;
}

void WalletManager::Store() const {
    CPlayerPrefs::SetInt(COINS_KEY, coins_);
    CPlayerPrefs::SetInt(HEARTS_KEY, hearts_);
    CPlayerPrefs::SetBool(HEARTS_INFINITE_KEY, heartsInfinite_);
    CPlayerPrefs::SetInt(COUNT_DOWN_TIME_KEY, startCountDownTime_);
    StoreOrDelete(PENDING_COINS_KEY, pendingCoins_);
    StoreOrDelete(PENDING_HEARTS_KEY, pendingHearts_);
    StoreOrDelete(PENDING_HINTS_KEY, pendingHints_);
}

void WalletManager::Save(Before before, bool announceEnergy) {
    Store();
    const bool stored = CPlayerPrefs::Save();
    if (hearts_ != before.hearts) PlatformUtils::RecordHearts(hearts_);
    // A listener reaching Instance() from inside the constructor would make a second wallet.
    if (constructing_) return;
    // Stays set until an announcement goes through, so a failed save does not lose the request.
    energyUnannounced_ = energyUnannounced_ || announceEnergy;
    // What the disk refused is not announced: the store retries, and AnnounceStored follows.
    if (stored) AnnounceStored();
}

bool WalletManager::AnnounceStored() {
    if (CurrentModule<engine::KeyValueStore>().HasPendingWrites()) return false;
    if (coins_ != announcedCoins_) {
        // Updated before the event, so a listener that changes the wallet again is compared with
        // the new value and the same change is not announced twice.
        announcedCoins_ = coins_;
        GameEvents::CoinChangeEvent().Invoke(coins_);
    }
    if (hearts_ != announcedHearts_ || energyUnannounced_) {
        announcedHearts_ = hearts_;
        energyUnannounced_ = false;
        GameEvents::EnergyChangeEvent().Invoke(hearts_);
    }
    return true;
}

}  // namespace game
