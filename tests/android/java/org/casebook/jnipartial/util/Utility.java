package org.casebook.jnipartial.util;

import casebook.testhost.Recorder;

// Stands in for a host that lacks most of its methods: only those the test calls are here.
public final class Utility {
    public static void log(String a0) { Recorder.call("Utility.log", a0); }
}
