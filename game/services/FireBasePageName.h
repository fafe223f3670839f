/*
 * Supplies the texts reported when a screen or dialog appears, the counterpart of the button
 * events in FireBaseEventName. The stems mostly agree between the two, which lets taps be set
 * against showings.
 */
#pragma once

namespace game {

// Names of the screen-shown analytics events.
struct FireBasePageName {
    static constexpr const char* LIVE_EMPTY_SHOW = "Live_empty_show";
    static constexpr const char* LIVE_STATUS_SHOW = "Live_status_show";
    // ShopDialog::Show sends this text from a literal of its own, so both have to change together.
    static constexpr const char* STORE_SHOW = "Store_show";
    static constexpr const char* TIMEISUP_SHOW = "Timeisup_show";
    static constexpr const char* FINISH_SHOW = "Finish_show";
    static constexpr const char* TIMEOUT_SHOW = "Timeout_show";
    static constexpr const char* QM7_LEVEL_REMINDER_SHOW = "Qm7_level_reminder_show";
    static constexpr const char* QM7_LEVEL_WIN_SHOW = "Qm7_level_win_show";
    static constexpr const char* QM7_LEVEL_FAIL_SHOW = "Qm7_level_fail_show";
    static constexpr const char* IAP_FLOAT_BTN_SHOW = "iap_float_btn_show";
    static constexpr const char* IAP_GUIDE_DIALOG_SHOW = "iap_guide_dialog_show";
};

}  // namespace game
