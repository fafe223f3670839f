package org.casebook.jnipartial.analytics;

import casebook.testhost.Recorder;

// Stands in for a host that lacks most of its methods: only those the test calls are here.
public final class FirebaseAnalyticsHelper {
    public static void sendEvent(String a0, String a1) { Recorder.call("FirebaseAnalyticsHelper.sendEvent", a0, a1); }
}
