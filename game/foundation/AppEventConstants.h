/*
 * Pairs game milestones with the literal strings logged for them; the wordings differ, as
 * EVENT_NAME_LEVEL10_DONE holds "fb_mobile_add_payment_info", so a logged event has to be read
 * back through this table.
 */
#pragma once

namespace game {

// Names of the app events logged through the host's app-event logger.
struct AppEventConstants {
    static constexpr const char* EVENT_NAME_REWARD_VIDEO = "fb_mobile_add_to_wishlist";
    static constexpr const char* EVENT_NAME_HINT = "fb_mobile_achievement_unlocked";
    static constexpr const char* EVENT_NAME_LEVEL10_DONE = "fb_mobile_add_payment_info";
    static constexpr const char* EVENT_NAME_LEVEL25_DONE = "fb_mobile_rate";
    static constexpr const char* EVENT_NAME_LEVEL35_DONE = "fb_mobile_level_achieved";
    static constexpr const char* EVENT_NAME_LEVEL70_DONE = "fb_mobile_spent_credits";
    static constexpr const char* EVENT_NAME_HOME_START = "fb_mobile_complete_registration";
};

}  // namespace game
