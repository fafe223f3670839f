package org.casebook.jnitest.bridge;

// The app's way back into the game; the native side registers sendMessage.
public final class GameBridge {
    private GameBridge() {}

    public static native void sendMessage(String receiver, String method, String arg);

    // Sends from a new Java thread and waits for it.
    public static void sendFromWorker(String receiver, String method, String arg) throws InterruptedException {
        Thread worker = new Thread(() -> sendMessage(receiver, method, arg), "bridge-worker");
        worker.start();
        worker.join();
    }
}
