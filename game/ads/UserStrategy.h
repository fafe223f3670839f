#pragma once

#include "engine/core/Engine.h"

namespace game {

// The per-player rule book: which economy the player is in, the stock of free hints,
// the unlimited-lives window, interstitial pacing and the chapter's clue counter that
// the host uses for reminders, each kept in the persistent store; the run's own state
// (levels started since the last interstitial, whether a level was entered) lives for
// the process.
class UserStrategy {
public:
    // Seconds that one grant adds to the unlimited-lives window.
    static constexpr int INFINITE_LIFE_TIME = 600;

    static constexpr const char* HINT_COST_COIN_KEY = "hcnab";
    static constexpr const char* FREE_HINT_COUNT_KEY = "free_hint_count";
    static constexpr const char* INFINITE_LIFE_END_TIME_KEY = "infinite_life_end_time";
    static constexpr const char* LAUNCH_COUNT_KEY = "us_launch_count";
    static constexpr const char* FIRST_LAUNCH_TIME_KEY = "us_first_launch_time";
    static constexpr const char* LEFT_CLUE_COUNT_KEY = "left_clue_count";

    // The state of this run; made (and the launch counted) at the first use in a run.
    class RunState final : public engine::EngineModule {
    public:
        explicit RunState(engine::Engine& engine);
        int launchCount = 0;
        // Set by the home screen when the player presses play.
        bool HasEnteredLevel = false;
        // Story levels started since the last interstitial.
        int retryCountForAd = 0;
    };
    static RunState& Run();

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

    // The host puts this install in the quiz-referral path.
    static bool IsReferNewMode();
    // Tells the host the display level being played.
    static void RecordCurPlayLevel();
    // Kept for the level start; the notification prompt is not part of this game.
    static void ShowNotificationGuide() {}
    // Whether an interstitial may follow this display level (pacing bands, no-ads window).
    static bool ShouldShowInterstialAd(int level);

    // The clue total of the current chapter's levels (0 without a chapter).
    static int GetCurChapterClueCount();
    // Clues still to find in the chapter; the chapter's total until one is stored.
    static int GetLeftClueCount();
    static void RecordLeftClueCount(int count);
    // One clue of the chapter found: the stored count goes down and the host is told.
    static void OnClueFound();
};

}  // namespace game
