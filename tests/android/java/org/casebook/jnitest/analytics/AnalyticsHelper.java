package org.casebook.jnitest.analytics;

import casebook.testhost.Recorder;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class AnalyticsHelper {
    public static void sendEvents(String a0, String a1, String a2) { Recorder.call("AnalyticsHelper.sendEvents", a0, a1, a2); }
    public static void sendRealTimeEvents(String a0, String a1, String a2) { Recorder.call("AnalyticsHelper.sendRealTimeEvents", a0, a1, a2); }
    public static String getTestUserGroup(String a0) { return Recorder.text("AnalyticsHelper.getTestUserGroup", a0); }

}
