package casebook.testhost;

// Stands in for the Android activity the host starts from: it knows the app's package name.
public final class Context {
    private final String packageName;

    public Context(String packageName) { this.packageName = packageName; }

    public String getPackageName() { return packageName; }
}
