package org.casebook.jnipartial.util;

import casebook.testhost.Recorder;

// Stands in for the app's class: records each call, answers what the test scripts.
public final class AppEventsUtil {
    public static void logEvent(String a0) { Recorder.call("AppEventsUtil.logEvent", a0); }
    public static void logEvent(String a0, String a1, String a2) { Recorder.call("AppEventsUtil.logEvent", a0, a1, a2); }

}
