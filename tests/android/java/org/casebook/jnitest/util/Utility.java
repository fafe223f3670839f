package org.casebook.jnitest.util;

import casebook.testhost.Recorder;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class Utility {
    public static boolean isAppInstalled(String a0) { return Recorder.flag("Utility.isAppInstalled", a0); }
    public static boolean openInMarketWithUrl(String a0) { return Recorder.flag("Utility.openInMarketWithUrl", a0); }
    public static void sendTrfMtLog(String a0, String a1, String a2, String a3) { Recorder.call("Utility.sendTrfMtLog", a0, a1, a2, a3); }
    public static void log(String a0) { Recorder.call("Utility.log", a0); }
    public static void logcat(String a0) { Recorder.call("Utility.logcat", a0); }
    public static boolean ratingUsOnTrigger() { return Recorder.flag("Utility.ratingUsOnTrigger"); }
    public static void trackTrVideoAdClickLog(String a0, String a1, String a2, String a3) { Recorder.call("Utility.trackTrVideoAdClickLog", a0, a1, a2, a3); }
    public static long GetLastQuitTime() { return Recorder.wide("Utility.GetLastQuitTime"); }

}
