#pragma once

#include <optional>

#include "engine/core/Engine.h"

namespace game {

// What a reward fly-in credits when it lands.
enum class RewardKind { Coins, Hearts, Hints };

// Owns the player's coins and hearts: heart regeneration on the server clock, unlimited
// hearts, and the ledger of rewards in flight. Every change is stored and flushed before
// it is announced (CoinChangeEvent, EnergyChangeEvent), so a crash never shows a balance
// that the next run does not have; a change the disk refused is announced only once a
// later save stores it. One per engine, made on first use.
class WalletManager final : public engine::EngineModule {
public:
    static constexpr int MaxHeartCount = 5;
    static constexpr int HeartAutoFillSeconds = 600;
    static constexpr int EnergyCost = 200;
    static constexpr int MoreTimeCoins = 200;

    static constexpr const char* COINS_KEY = "wm_coins";
    static constexpr const char* HEARTS_KEY = "wm_hearts";
    static constexpr const char* HEARTS_INFINITE_KEY = "wm_hearts_infinite";
    static constexpr const char* COUNT_DOWN_TIME_KEY = "wm_cdt";
    static constexpr const char* NEW_PLAYER_CHECKED_KEY = "chk_hfc_enable";
    static constexpr const char* PENDING_COINS_KEY = "wm_pending_coins";
    static constexpr const char* PENDING_HEARTS_KEY = "wm_pending_hearts";
    static constexpr const char* PENDING_HINTS_KEY = "wm_pending_hints";
    // The countdown registry's name for the regeneration countdown.
    static constexpr const char* COUNT_DOWN_NAME = "wmengy";

    // Chooses the economy on the first run, loads the wallet, credits rewards that were in
    // flight when the last run ended, and credits hearts regenerated while the app was closed.
    explicit WalletManager(engine::Engine& engine);

    static WalletManager& Instance();

    int Coins() const { return coins_; }
    int Hearts() const { return hearts_; }
    // Permanent unlimited hearts (bought).
    bool HeartsInfinite() const { return heartsInfinite_; }
    // Start of the current regeneration period in server Unix seconds; 0 when hearts are full.
    int StartCountDownTime() const { return startCountDownTime_; }

    // Adds coins; a negative amount is a spend, refused (false, nothing changes) when the
    // balance is short, so the balance never goes below zero.
    bool AddCoins(int coins);
    // Spends coins; false and no change when the balance is short.
    bool ConsumeCoins(int coins) { return AddCoins(-coins); }
    // Adds hearts up to the maximum; reaching it stops regeneration.
    void AddHearts(int count);
    // Fills every heart and stops regeneration.
    void RefillHearts();
    // Takes a heart (nothing while hearts are unlimited or already 0) and returns the hearts left;
    // taking one from full starts regeneration.
    int ConsumeHeart();
    bool IsHeartsFull() const { return hearts_ >= MaxHeartCount; }
    // Permanent unlimited hearts, or a timed unlimited window is open.
    bool IsHeartsInfinite() const;
    // Grants permanent unlimited hearts.
    void SetHeartsInfinite();
    // Credits the hearts regenerated since the period started.
    void AutoFillHearts();
    // Seconds to the next heart (meaningful while regeneration runs).
    int GetHeartCountingTimeLeft() const;

    // Records a reward that is on its way (stored and flushed), so a run that ends before it
    // lands still credits it at the next start. Non-positive amounts record nothing.
    void ReserveCredit(RewardKind kind, int amount);
    // Writes a reservation without flushing, so the caller commits it together with what
    // earned it (a purchase's record) in one flush. Non-positive amounts record nothing.
    void StageCredit(RewardKind kind, int amount);
    // Credits a reserved reward and clears its reservation in the same flush.
    void SettleCredit(RewardKind kind, int amount);
    // Rewards reserved and not yet settled.
    int PendingCredit(RewardKind kind) const;
    // Announces the balances that changed since the last announcement, once the store
    // holds them (after saves the disk refused, when saving resumes); false while it does not.
    bool AnnounceStored();

    // Reserves the coins the win of `wonDisplayLevel` pays, writing the reservation without
    // flushing: the caller records the win and flushes both at once, so a crash keeps both or
    // neither. Remembers the win for the win dialog (a later win replaces it; an unclaimed
    // reservation is still credited at the next start).
    void StageWinReward(int wonDisplayLevel);
    // The coins staged for the win of `wonDisplayLevel`, still reserved, for the win dialog's
    // fly-in to settle; claimed once. Empty when that win staged nothing in this run.
    std::optional<int> ClaimWinReward(int wonDisplayLevel);

private:
    struct Before {
        int coins;
        int hearts;
    };

    void CheckNewPlayer();
    void RecoverPendingCredits();
    // Puts hearts in range; at the maximum regeneration stops.
    void ApplyHearts(long long hearts);
    void RestartCountDown();
    void OnEnergyCountDownUpdate(int seconds);
    // Writes every wallet key, without flushing.
    void Store() const;
    // Stores and flushes every wallet key, then announces what changed since `before`.
    void Save(Before before, bool announceEnergy = false);
    Before Snapshot() const { return {coins_, hearts_}; }
    int& PendingField(RewardKind kind);

    int coins_ = 0;
    int hearts_ = MaxHeartCount;
    bool heartsInfinite_ = false;
    int startCountDownTime_ = 0;
    int pendingCoins_ = 0;
    int pendingHearts_ = 0;
    int pendingHints_ = 0;
    struct StagedWin {
        int displayLevel;
        int coins;
    };
    std::optional<StagedWin> stagedWin_;
    bool constructing_ = false;
    // What the last announcement told, so changes held back by a refused save follow later.
    int announcedCoins_ = 0;
    int announcedHearts_ = 0;
    bool energyUnannounced_ = false;
};

}  // namespace game
