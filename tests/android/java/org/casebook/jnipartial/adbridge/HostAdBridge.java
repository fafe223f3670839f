package org.casebook.jnipartial.adbridge;

import casebook.testhost.Recorder;

// Stands in for a host that lacks most of its methods: only those the test calls are here.
public final class HostAdBridge {
    public static void loadAd(int a0) { Recorder.call("HostAdBridge.loadAd", a0); }
    // Of another type than the game's: not found, so the game reads false.
    public static int isAdLoaded(int a0) { return Recorder.number("HostAdBridge.isAdLoaded", a0); }
}
