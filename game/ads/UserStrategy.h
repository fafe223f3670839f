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
    static constexpr const char* SHOW_COIN_DIALOG_KEY = "game_show_coin_dlg";

    // How a hint is paid once the free hints are used up.
    enum class HintPayment {
        Video,          // a rewarded hint video (placement 17 in one-video mode, else 3)
        MultipleVideo,  // every hint a rewarded video on placement 18 (coin economy only)
        Interstitial,   // every hint an interstitial on placement 16 (coin economy only)
    };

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
    static void ConsumeFreeHint();

    // Remote "free_hint_mode" 1: hint videos play on placement 17.
    static bool IsHintOneVideoAdMode();
    // "free_hint_mode" 2: every hint is a video on placement 18 (coin economy).
    static bool IsHintMultipleVideoAdMode();
    // "free_hint_mode" 3: every hint is an interstitial on placement 16 (coin economy).
    static bool IsHintInterstitialAdMode();
    // Remote "delay_hint_ad" 1 (the default): a video-paid hint shows at once and its
    // video plays after the win.
    static bool ShowHintVideoAfterWin();
    // The player's hint payment: the interstitial and multiple-video modes apply only in
    // the coin economy; everything else pays with the standard hint video.
    static HintPayment GetHintPayment();
    // The placement of the standard hint video: 17 in one-video mode, 3 otherwise.
    static int GetHintVideoViewId();

    // Whether the get-coins offer may still be shown before a free-hint video.
    static bool ShouldShowGetCoinsDialog();
    // The player asked never to see the get-coins offer again; saves.
    static void SetGetCoinsDontShowAgain();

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
    static bool ShouldShowInterstitialAd(int level);

    // The clue total of the current chapter's levels (0 without a chapter).
    static int GetCurChapterClueCount();
    // Clues still to find in the chapter; the chapter's total until one is stored.
    static int GetLeftClueCount();
    static void RecordLeftClueCount(int count);
    // One clue of the chapter found: the stored count goes down and the host is told.
    static void OnClueFound();
};

}  // namespace game
