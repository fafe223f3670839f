/*
 * Gathers in one place the texts that name stored entries, so that separate readers and writers
 * agree on them.
 */
#pragma once

namespace game {

// Storage keys shared by several parts of the game.
struct PrefKeys {
    static constexpr const char* IS_QUIET_SOUND = "is_quiet_sound";
    static constexpr const char* IS_QUIET_MUSIC = "is_quiet_music";
    static constexpr const char* IS_RATE_US = "is_rate_us";
    static constexpr const char* FEEDBACK_INPUT_NAME = "feedback_input_name";
    // The text, not the constant's name, identifies the entry: renaming the constant is harmless,
    // but changing the text leaves saved values behind under the old key.
    static constexpr const char* PREF_KEY_NO_ADS_END_TIME = "no_ads_end_time";
    static constexpr const char* LAST_SHOW_INTERSTITIAL_AD_TIME = "last_show_interstial_ad_time";
    static constexpr const char* APPEVENT_REWARD_VIDEO = "appevent_reward_video";
    static constexpr const char* HINT_CLICK_TIMES = "hint_click_times";
    static constexpr const char* LEVEL_WRONG_COUNT = "level_wrong_count";
    static constexpr const char* LEVEL_FAIL_COUNT = "level_fail_count";
    static constexpr const char* ONE_DIFF_LEFT_COUNT = "one_diff_left_count";
};

}  // namespace game
