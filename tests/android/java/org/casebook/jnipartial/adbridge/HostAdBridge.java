package org.casebook.jnipartial.adbridge;

import casebook.testhost.Recorder;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class HostAdBridge {
    public static void loadAd(int a0) { Recorder.call("HostAdBridge.loadAd", a0); }
    public static void showAd(int a0) { Recorder.call("HostAdBridge.showAd", a0); }
    public static boolean isAdLoadedWhenShow(int a0) { return Recorder.flag("HostAdBridge.isAdLoadedWhenShow", a0); }
    public static boolean isLoadAdOnVideoClose(int a0) { return Recorder.flag("HostAdBridge.isLoadAdOnVideoClose", a0); }
    public static String getTransferFlowAds() { return Recorder.text("HostAdBridge.getTransferFlowAds"); }
    public static void logMsg(String a0) { Recorder.call("HostAdBridge.logMsg", a0); }
    public static int isAdLoaded(int a0) { return Recorder.number("HostAdBridge.isAdLoaded", a0); }
}
