/*
 * Keeps the analytics event names as compile-time text, so that the code sending an event and the
 * code recording it use one spelling. The text is what gets passed on, not the constant's name,
 * and the two can differ: STORE_SUPER_BUNDLE is "Store_superbundle". Look an event up by its text,
 * and treat a changed text as a new event. The constants are static, so no object of the struct is
 * needed. Two entries in the play group are only beginnings of names, which the sender completes
 * with a number.
 */
#pragma once

namespace game {

// The analytics event names, by screen: behaviour events and named events alike.
struct FireBaseEventName {
    // home
    static constexpr const char* HOME_START = "Home_start";
    static constexpr const char* HOME_HEAD_SETTING = "Home_head_setting";

    // settings
    static constexpr const char* SETTING_CLOSE = "Setting_close";
    static constexpr const char* SETTING_FEEDBACK = "Setting_feedback";
    static constexpr const char* SETTING_RATEUS = "Setting_rateus";
    static constexpr const char* SETTING_SHARE = "Setting_share";
    // On and off are separate events with no parameter to tell them apart, so the sender picks the
    // constant that matches the switch.
    static constexpr const char* SETTING_SOUND_ON = "Setting_sound_on";
    static constexpr const char* SETTING_SOUND_OFF = "Setting_sound_off";
    static constexpr const char* SETTING_MUSIC_OFF = "Setting_music_off";
    static constexpr const char* SETTING_MUSIC_ON = "Setting_music_on";

    // quit
    static constexpr const char* EXIT_NO = "Exit_no";
    static constexpr const char* EXIT_YES = "Exit_yes";
    static constexpr const char* EXIT_CLOSE = "Exit_close";

    // lives
    static constexpr const char* LIVE_EMPTY_COST_1000 = "Live_empty_cost_1000";
    static constexpr const char* LIVE_EMPTY_BTN_CLICK = "Live_empty_btn_click";
    static constexpr const char* LIVE_EMPTY_CLOSE = "Live_empty_close";
    // The empty and status names each have their own close and show event, so the two groups can
    // be counted apart.
    static constexpr const char* LIVE_STATUS_CLOSE = "Live_status_close";
    static constexpr const char* LIVE_EMPTY_SHOW = "Live_empty_show";
    static constexpr const char* LIVE_STATUS_SHOW = "Live_status_show";

    // out of time
    static constexpr const char* TIMEOUT_CLOSE = "Timeout_close";
    static constexpr const char* TIMEOUT_COINS = "Timeout_coins";
    static constexpr const char* TIMEOUT_SHOW = "Timeout_show";

    // shop
    static constexpr const char* STORE_SUPER_BUNDLE = "Store_superbundle";
    static constexpr const char* STORE_CLOSE = "Store_close";
    static constexpr const char* STORE_20_HINT = "Store_20_hint";
    static constexpr const char* STORE_60_HINT = "Store_60_hint";
    static constexpr const char* STORE_99 = "Store_99";
    static constexpr const char* STORE_499 = "Store_499";
    static constexpr const char* STORE_999 = "Store_999";
    static constexpr const char* STORE_1999 = "Store_1999";
    // The _NEW names are events of their own beside the four above: "Store_99_new" isn't counted
    // under "Store_99".
    static constexpr const char* STORE_99_NEW = "Store_99_new";
    static constexpr const char* STORE_499_NEW = "Store_499_new";
    static constexpr const char* STORE_999_NEW = "Store_999_new";
    static constexpr const char* STORE_1999_NEW = "Store_1999_new";
    static constexpr const char* STORE_SHOW = "Store_show";
    static constexpr const char* STORE_BEGINNER_BUNDLE = "Store_beginerbundle";
    static constexpr const char* STORE_NO_ADS = "Store_noads";

    // level list
    static constexpr const char* LIST_LEFT = "List_left";
    static constexpr const char* LIST_RIGHT = "List_right";
    static constexpr const char* LIST_HEAD_BACK = "List_head_back";
    static constexpr const char* LIST_CLICK = "List_click";

    // chapter
    static constexpr const char* CHAPTER_CONTINUE = "Chapter_contine";
    static constexpr const char* CHAPTER_FINISH = "Chapter_finish";

    // pause
    static constexpr const char* PAUSE_LIST = "Pause_list";
    static constexpr const char* PAUSE_HOME = "Pause_home";
    static constexpr const char* PAUSE_PLAY = "Pause_play";
    static constexpr const char* PAUSE_CLOSE = "Pause_close";
    // The same four switches as in the settings group, under the prefix of this screen, so the
    // text tells where the switch was used.
    static constexpr const char* PAUSE_SOUND_ON = "Pause_sound_on";
    static constexpr const char* PAUSE_SOUND_OFF = "Pause_sound_off";
    static constexpr const char* PAUSE_MUSIC_OFF = "Pause_music_off";
    static constexpr const char* PAUSE_MUSIC_ON = "Pause_music_on";

    // rating
    static constexpr const char* RATE_US_SUBMIT = "Rate_us_submit";
    static constexpr const char* RATE_US_NO_THANKS = "Rate_us_no_thxs";
    static constexpr const char* RATE_US_CLOSE = "Rate_us_close";

    // losing a life
    static constexpr const char* LOSE_LIVE_QUIT = "Lose_live_quit";
    static constexpr const char* LOSE_LIVE_CANCEL = "Lose_live_cancel";
    static constexpr const char* LOSE_LIVE_CLOSE = "Lose_live_close";

    // play
    static constexpr const char* PLAY_HINT_ADFILL = "Play_hint_adfill";
    static constexpr const char* PLAY_HINT_ADUNFILL = "Play_hint_adunfill";
    static constexpr const char* PLAY_HINT_FREE = "Play_hint_free";
    static constexpr const char* PLAY_PAUSE = "Play_pause";
    // Followed by the count of finds or of wrong taps so far.
    static constexpr const char* PLAY_TAP_OK_PREFIX = "Play_tap_ok_";
    // Ends in an underscore so that the sender adds only the number: the third wrong tap gives
    // "Play_tap_error_3".
    static constexpr const char* PLAY_TAP_ERROR_PREFIX = "Play_tap_error_";

    // win
    static constexpr const char* FINISH_DOUBLE_CLICK = "Finsh_double_click";
    static constexpr const char* FINISH_LUCKYSPIN_CLICK = "Finsh_luckyspin_click";
    static constexpr const char* FINISH_HINT_AD_PLAY = "Finish_hint_ad_play";
    static constexpr const char* FINISH_INTERSTITIAL_AD_SHOW = "Finish_interstitial_ad_show";
    static constexpr const char* FINISH_SHOW = "Finish_show";

    // failure
    static constexpr const char* TIMEISUP_RETRY = "Timeisup_retry";
    // The failure group begins with "Timeisup_" and the out of time group with "Timeout_". Both
    // have a show event, so check the prefix when choosing one.
    static constexpr const char* TIMEISUP_HEAD_BACK = "Timeisup_head_back";
    static constexpr const char* TIMEISUP_SHOW = "Timeisup_show";

    // lucky spin
    static constexpr const char* LUCKYSPIN_SPINAGAIN = "Luckyspin_spinagain";
    static constexpr const char* LUCKYSPIN_CLOSE = "Luckyspin_close";
    static constexpr const char* LUCKYSPIN_OK = "Luckyspin_ok";

    // quiz mode
    static constexpr const char* QM7_LEVEL_REMINDER_CLOSE = "Qm7_level_reminder_close";
    static constexpr const char* QM7_LEVEL_REMINDER_PLAY = "Qm7_level_reminder_play";
    static constexpr const char* QM7_LEVEL_WIN_BACK = "Qm7_level_win_back";
    static constexpr const char* QM7_LEVEL_WIN_RETRY = "Qm7_level_win_retry";
    static constexpr const char* QM7_LEVEL_WIN_CONTINUE = "Qm7_level_win_continue";
    static constexpr const char* QM7_LEVEL_WIN_ANSWER = "Qm7_level_win_answer";
    // Win and fail share back, retry, answer and show; continue exists only for a win and giveup
    // only for a failure.
    static constexpr const char* QM7_LEVEL_FAIL_BACK = "Qm7_level_fail_back";
    static constexpr const char* QM7_LEVEL_FAIL_RETRY = "Qm7_level_fail_retry";
    static constexpr const char* QM7_LEVEL_FAIL_ANSWER = "Qm7_level_fail_answer";
    static constexpr const char* QM7_LEVEL_FAIL_GIVEUP = "Qm7_level_fail_giveup";
    static constexpr const char* QM7_LEVEL_WIN_SHOW = "Qm7_level_win_show";
    static constexpr const char* QM7_LEVEL_FAIL_SHOW = "Qm7_level_fail_show";
    static constexpr const char* QM7_LEVEL_REMINDER_SHOW = "Qm7_level_reminder_show";

    // purchase offer
    static constexpr const char* IAP_FLOAT_BTN_CLK = "iap_float_btn_clk";
    // These names begin in lower case, unlike the screen groups above. Firebase tells upper from
    // lower case in event names, so the case is part of the name.
    static constexpr const char* IAP_GUIDE_CLOSE = "iap_guide_close";
    static constexpr const char* IAP_GUIDE_PURCHASE = "iap_guide_purchase";
    static constexpr const char* IAP_FLOAT_BTN_SHOW = "iap_float_btn_show";
    static constexpr const char* IAP_GUIDE_DIALOG_SHOW = "iap_guide_dialog_show";

    // cross-promotion
    static constexpr const char* TRFAD_HOME_ENTRY_CLK = "trfad_home_entry_clk";
    static constexpr const char* TRFAD_SHOP_ENTRY_CLK = "trfad_shop_entry_clk";
    static constexpr const char* TRFAD_INSTALL_CLK = "trfad_install_clk";
    static constexpr const char* TRFAD_ITEM_PKG_INSTALL = "trfad_item_pkg_install";
    static constexpr const char* TRFAD_INTS_SHOW = "trfad_ints_show";
    static constexpr const char* TRFAD_INTS_CLK = "trfad_ints_clk";
    // Differs from TRFAD_ITEM_PKG_INSTALL only in its middle part, which keeps the two install
    // events apart.
    static constexpr const char* TRFAD_INTS_PKG_INSTALL = "trfad_ints_pkg_install";

    // head counters and leave buttons (tags passed to the counters and dialogs)
    static constexpr const char* PLAY_COINS = "Play_coins";
    static constexpr const char* TIMEISUP_HEAD_LIVE = "Timeisup_head_live";
    static constexpr const char* TIMEISUP_HEAD_COINS = "Timeisup_head_coins";
    static constexpr const char* RETRY_INTERSTITIAL_AD_SHOW = "Retry_interstitial_ad_show";
    // The finish and list names say "coin", the home and timeisup ones "coins", so a tag can't be
    // put together from a screen's prefix; use the constant.
    static constexpr const char* FINISH_HEAD_COIN = "Finish_head_coin";
    static constexpr const char* FINISH_HEAD_LIVE = "Finish_head_live";
    static constexpr const char* FINISH_NEXT_CLICK = "Finish_next_click";
    static constexpr const char* FINISH_LIST_CLICK = "Finish_list_click";
    static constexpr const char* FINISH_HEAD_BACK = "Finish_head_back";
    static constexpr const char* HOME_HEAD_COINS = "Home_head_coins";
    static constexpr const char* HOME_HEAD_LIVE = "Home_head_live";
    static constexpr const char* LIST_HEAD_COIN = "List_head_coin";
    static constexpr const char* LIST_HEAD_LIVE = "List_head_live";

    // named events (with their parameters)
    static constexpr const char* GAME_OVER = "game_over";
    // Separate from the "level_fail" text that AnalyticHelper::LogFail writes out itself for its
    // real-time report.
    static constexpr const char* LEVEL_FAIL_4 = "level_fail_4";
    // Begins with the whole of GAME_OVER, as GAME_OVER_VIDEO does, so a search by prefix for
    // "game_over" finds all three.
    static constexpr const char* GAME_OVER_1000 = "game_over_1000";
    static constexpr const char* GAME_OVER_VIDEO = "game_over_video";
    static constexpr const char* SHARE_BTN = "share_btn";
    static constexpr const char* REWARD_FINISH = "reward_finish";
    // AnalyticHelper::LogFail sends this text and also passes it as the name of the stored record
    // that limits it to one sending. A new text would therefore be looked up as a record not yet
    // made.
    static constexpr const char* DIFF_LEFT1_2 = "diff_left1_2";
    static constexpr const char* HINT_CLICK_10 = "hint_click_10";
    static constexpr const char* LEVEL_ERROR_5 = "level_error_5";
    // Begins with the whole text of LEVEL_FINISH, so telling the two apart takes a comparison of
    // the full name.
    static constexpr const char* LEVEL_FINISH_2D = "level_finish_2d";
    static constexpr const char* LEVEL_FINISH = "level_finish";
};

}  // namespace game
