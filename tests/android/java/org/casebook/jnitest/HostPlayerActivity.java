package org.casebook.jnitest;

import casebook.testhost.Recorder;
import org.casebook.jnitest.bridge.GameBridge;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class HostPlayerActivity {
    public static void sendFeedback() { Recorder.call("HostPlayerActivity.sendFeedback"); }
    public static void gotoGooglePlayPage() { Recorder.call("HostPlayerActivity.gotoGooglePlayPage"); }
    public static void shareApp() { Recorder.call("HostPlayerActivity.shareApp"); }
    public static String getReferKeyword() { return Recorder.text("HostPlayerActivity.getReferKeyword"); }
    public static boolean isFromHintNotify() { return Recorder.flag("HostPlayerActivity.isFromHintNotify"); }
    public static boolean isFromUnlimitedEnergyNotify() { return Recorder.flag("HostPlayerActivity.isFromUnlimitedEnergyNotify"); }
    public static boolean isFromNewChapterNotify() { return Recorder.flag("HostPlayerActivity.isFromNewChapterNotify"); }
    public static boolean isFromClueNotify() { return Recorder.flag("HostPlayerActivity.isFromClueNotify"); }
    public static boolean isUserBehaviorLogEnable() { return Recorder.flag("HostPlayerActivity.isUserBehaviorLogEnable"); }
    public static int getRfNewMode() { return Recorder.number("HostPlayerActivity.getRfNewMode"); }
    public static void recordHearts(int a0) { Recorder.call("HostPlayerActivity.recordHearts", a0); }
    public static void recordCurrnetPlayLevel(int a0) { Recorder.call("HostPlayerActivity.recordCurrnetPlayLevel", a0); }
    public static void recordNextChapterTitle(String a0) { Recorder.call("HostPlayerActivity.recordNextChapterTitle", a0); }
    public static void recordLeftClueCount(int a0) { Recorder.call("HostPlayerActivity.recordLeftClueCount", a0); }
    public static void recordMaxPassedLevel(int a0) { Recorder.call("HostPlayerActivity.recordMaxPassedLevel", a0); }
    public static void recordMaxLevelCount(int a0) { Recorder.call("HostPlayerActivity.recordMaxLevelCount", a0); }
    public static boolean getRemoveAdsUnlocked() { return Recorder.flag("HostPlayerActivity.getRemoveAdsUnlocked"); }
    public static boolean isSuperiorBundleUnlocked() { return Recorder.flag("HostPlayerActivity.isSuperiorBundleUnlocked"); }
    public static boolean isShowWelcomReward() { return Recorder.flag("HostPlayerActivity.isShowWelcomReward"); }
    public static void recordWelcomRewardShow() { Recorder.call("HostPlayerActivity.recordWelcomRewardShow"); }
    public static void purchaseCoins(String a0, String a1) { Recorder.call("HostPlayerActivity.purchaseCoins", a0, a1); }
    public static void purchaseItem(String a0, String a1) { Recorder.call("HostPlayerActivity.purchaseItem", a0, a1); }
    public static boolean isSecondDay() { return Recorder.flag("HostPlayerActivity.isSecondDay"); }
    public static String getConfigString(String a0, String a1, String a2, String a3, String a4, String a5, String a6, String a7, String a8, String a9, String a10) { return Recorder.text("HostPlayerActivity.getConfigString", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10); }
    public static void showToast(String a0) { Recorder.call("HostPlayerActivity.showToast", a0); }
    public static String getLaunchURLString() { return Recorder.text("HostPlayerActivity.getLaunchURLString"); }
    public static int getCurLevelFailureTimes() { return Recorder.number("HostPlayerActivity.getCurLevelFailureTimes"); }
    public static void resetCurLevelRetryTimes() { Recorder.call("HostPlayerActivity.resetCurLevelRetryTimes"); }
    public static void setSuperBundleGuideShow() { Recorder.call("HostPlayerActivity.setSuperBundleGuideShow"); }
    public static boolean isSuperBundleGuideShow() { return Recorder.flag("HostPlayerActivity.isSuperBundleGuideShow"); }
    public static boolean isNextDay() { return Recorder.flag("HostPlayerActivity.isNextDay"); }
    public static boolean isNotificationOn() { return Recorder.flag("HostPlayerActivity.isNotificationOn"); }
    public static void setIsNotificationOn(int a0) { Recorder.call("HostPlayerActivity.setIsNotificationOn", a0); }
    public static int getLoginRewardStars() { return Recorder.number("HostPlayerActivity.getLoginRewardStars"); }
    public static void payRemoveAds(String a0) { Recorder.call("HostPlayerActivity.payRemoveAds", a0); }
    public static void paySuperiorBundle(String a0) { Recorder.call("HostPlayerActivity.paySuperiorBundle", a0); }

    // Answers at once, from inside the game's call.
    public static void syncTimestamp() {
        Recorder.call("HostPlayerActivity.syncTimestamp");
        GameBridge.sendMessage("SyncTime", "OnTimestampSynced", Recorder.answer("HostPlayerActivity.syncTimestamp"));
    }
    // Answers later, from a worker thread.
    public static void verifyGiftCode(String code) throws InterruptedException {
        Recorder.call("HostPlayerActivity.verifyGiftCode", code);
        Thread worker = new Thread(() -> GameBridge.sendMessage("GiftCodeMonitor", "OnGiftCodeVerificationError", code), "gift-worker");
        worker.start();
        worker.join();
    }
}
