/*
 * Supplies the JSON keys of event parameters; FirebaseAnalyticsUtil::BuildEnvelope writes `info`
 * and `ext` through them, so a changed value changes what a reader of the events must look for.
 */
#pragma once

namespace game {

// Member names of named-event parameter objects.
struct FireBaseParamsName {
    static constexpr const char* PARAMS_TOTAL_TIME_USED = "total_time_used";
    static constexpr const char* PARAMS_WATCH_VIDEO_COUNT = "watch_video_count";
    static constexpr const char* PARAMS_WRONG_COUNT = "wrong_count";
    static constexpr const char* PARAMS_REFER_MODE = "refer_mode";
    static constexpr const char* PARAMS_REFER_KEY_WORD = "refer_key_word";
    static constexpr const char* PARAMS_INFO = "info";
    static constexpr const char* PARAMS_EXT = "ext";
};

}  // namespace game
