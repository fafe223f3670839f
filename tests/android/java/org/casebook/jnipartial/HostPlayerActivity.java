package org.casebook.jnipartial;

import casebook.testhost.Recorder;

// Stands in for a host that lacks most of its methods: only those the test calls are here.
public final class HostPlayerActivity {
    public static int getRfNewMode() { return Recorder.number("HostPlayerActivity.getRfNewMode"); }
}
