#pragma once

namespace game {

// The offer's measurement events, each labelled "overall level@coins@hearts".
class IapEvent {
public:
    static void LogFloatShow();
    static void LogFloatClick();
    static void LogGuideDialogShow();
    static void LogGuideDialogClose();
    static void LogGuidePurchase();
    static void LogGuidePurchaseSuccesss();
};

}  // namespace game
