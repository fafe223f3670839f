package casebook.testhost;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

// What the stand-in host classes share: every call with its arguments, in order, and the
// answers and failures the test scripts for them.
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> threads = new HashMap<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();

    private Recorder() {}

    // The answer of a method ("Class.method"); null makes a text method answer null.
    public static synchronized void script(String method, String answer) { answers.put(method, answer); }

    // The method throws from now on.
    public static synchronized void fail(String method) { failing.add(method); }

    // Forgets calls, answers and failures: each test starts from a clean host.
    public static synchronized void reset() {
        calls.clear();
        threads.clear();
        answers.clear();
        failing.clear();
    }

    // The scripted answer, without counting as a call.
    public static synchronized String answer(String method) { return answers.get(method); }

    // The calls since the last take, one "Class.method(arg|arg)" a line.
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    // The name of the thread that last called the method.
    public static synchronized String threadOf(String method) { return threads.get(method); }

    public static synchronized String called(String method, Object... args) {
        List<String> parts = new ArrayList<>();
        for (Object a : args) parts.add(String.valueOf(a));
        calls.add(method + "(" + String.join("|", parts) + ")");
        threads.put(method, Thread.currentThread().getName());
        if (failing.contains(method)) throw new IllegalStateException("scripted failure of " + method);
        return answers.get(method);
    }

    public static void call(String method, Object... args) { called(method, args); }
    public static String text(String method, Object... args) { return called(method, args); }
    public static boolean flag(String method, Object... args) { return Boolean.parseBoolean(called(method, args)); }
    public static int number(String method, Object... args) {
        String a = called(method, args);
        return a == null ? 0 : Integer.parseInt(a);
    }
    public static long wide(String method, Object... args) {
        String a = called(method, args);
        return a == null ? 0L : Long.parseLong(a);
    }
}
