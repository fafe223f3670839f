/*
 * Gathers the text keys under which senders and listeners of string-keyed events meet, so that
 * both sides share one spelling. The constants are static and constexpr, so the struct is used
 * without an instance and holds no state. A name carries no payload type: the types stand only in
 * comments, and sender and listener must both keep to them.
 */
#pragma once

namespace game {

// Names of the string-keyed bus events. In every video group the loaded, closed and
// clicked events are AppEvent<> and the rewarded event is AppEvent<std::string> (empty).
struct EventName {
    // Each video group has the same four suffixes behind its own prefix, which keeps a reward in
    // one group from reaching the listeners of another.
    static constexpr const char* HINT_VIDEO_LOADED = "hintVideoLoaded";
    static constexpr const char* HINT_VIDEO_REWARDED = "hintVideoRewarded";
    static constexpr const char* HINT_VIDEO_CLOSED = "hintVideoClosed";
    static constexpr const char* HINT_VIDEO_CLICKED = "hintVideoClicked";

    static constexpr const char* DOUBLE_VIDEO_LOADED = "doubleVideoLoaded";
    static constexpr const char* DOUBLE_VIDEO_REWARDED = "doubleVideoRewarded";
    static constexpr const char* DOUBLE_VIDEO_CLOSED = "doubleVideoClosed";
    static constexpr const char* DOUBLE_VIDEO_CLICKED = "doubleVideoClicked";

    static constexpr const char* RELIVE_VIDEO_LOADED = "reliveVideoLoaded";
    static constexpr const char* RELIVE_VIDEO_REWARDED = "reliveVideoRewarded";
    static constexpr const char* RELIVE_VIDEO_CLOSED = "reliveVideoClosed";
    static constexpr const char* RELIVE_VIDEO_CLICKED = "reliveVideoClicked";

    static constexpr const char* MORE_TIME_VIDEO_LOADED = "moreTimeVideoLoaded";
    static constexpr const char* MORE_TIME_VIDEO_REWARDED = "moreTimeVideoRewarded";
    static constexpr const char* MORE_TIME_VIDEO_CLOSED = "moreTimeVideoClosed";
    static constexpr const char* MORE_TIME_VIDEO_CLICKED = "moreTimeVideoClicked";

    static constexpr const char* FREE_COIN_VIDEO_LOADED = "freeCoinVideoLoaded";
    static constexpr const char* FREE_COIN_VIDEO_REWARDED = "freeCoinVideoRewarded";
    static constexpr const char* FREE_COIN_VIDEO_CLOSED = "freeCoinVideoClosed";
    static constexpr const char* FREE_COIN_VIDEO_CLICKED = "freeCoinVideoClicked";

    // The texts of this group start with "SCVideo" and do not follow the constant names, so a key
    // cannot be derived from its constant; use the constant itself.
    static constexpr const char* SCRATCH_VIDEO_LOADED = "SCVideoLoaded";
    static constexpr const char* SCRATCH_VIDEO_REWARDED = "SCVideoRewarded";
    static constexpr const char* SCRATCH_VIDEO_CLOSED = "SCVideoClosed";
    static constexpr const char* SCRATCH_VIDEO_CLICKED = "SCVideoClicked";

    // AppEvent<std::string>: the product id
    static constexpr const char* PAYMENT_SUCCEEDED = "payment_successed";
    // AppEvent<>
    static constexpr const char* PAYMENT_FAILED = "payment_failed";
    // AppEvent<int>: the offer's discount
    static constexpr const char* SHOW_FLOAT_IAP_GUIDE = "show_float_iap_guide";
    // AppEvent<>
    static constexpr const char* HIDE_FLOAT_IAP_GUIDE = "hide_float_iap_guide";
    // AppEvent<>
    static constexpr const char* EVENT_VIDEO_UPLOADED = "video_uploaded";
};

}  // namespace game
