#pragma once

namespace game {

// The per-player rule book: which economy the player is in, the stock of free hints and
// the unlimited-lives window, each kept in the persistent store.
class UserStrategy {
public:
    // Seconds that one grant adds to the unlimited-lives window.
    static constexpr int INFINITE_LIFE_TIME = 600;

    static constexpr const char* HINT_COST_COIN_KEY = "hcnab";
    static constexpr const char* FREE_HINT_COUNT_KEY = "free_hint_count";
    static constexpr const char* INFINITE_LIFE_END_TIME_KEY = "infinite_life_end_time";

    // Whether the player is in the coin economy (chosen once on the first run).
    static bool ShouldHintCostCoin();
    // Stores the economy choice and saves.
    static void SetHintCostCoinEnable(bool isEnable);

    // Free hints in stock.
    static int GetFreeHint();
    // Adds free hints and saves.
    static void AddFreeHint(int count);
    // Takes one free hint when there is one and saves; at 0 nothing happens.
    static void CosumeFreeHint();

    // End of the unlimited-lives window in server Unix seconds (0: never opened).
    static int GetInfiniteLifeEndTime();
    // Whether the unlimited-lives window is open now (server clock).
    static bool IsInfiniteLifeTime();
    // Extends the window by INFINITE_LIFE_TIME from the later of its end and now, saves,
    // then announces the wallet's hearts so the counters show the unlimited look.
    static void AddInfiniteLifeEndTime();
};

}  // namespace game
