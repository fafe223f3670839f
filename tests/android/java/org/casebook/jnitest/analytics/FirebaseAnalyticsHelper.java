package org.casebook.jnitest.analytics;

import casebook.testhost.Recorder;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class FirebaseAnalyticsHelper {
    public static void sendEvent(String a0, String a1) { Recorder.call("FirebaseAnalyticsHelper.sendEvent", a0, a1); }

}
