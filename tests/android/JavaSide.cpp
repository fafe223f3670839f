#include "tests/android/JavaSide.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/android/JniText.h"

// The JVM handles SIGSEGV itself (null checks, safepoints) and chains to the handler it
// found; AddressSanitizer must neither claim the signal nor stop the JVM installing its
// handler. These defaults come before ASAN_OPTIONS, which can still override them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name AddressSanitizer looks for
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
// The VM is never unloaded: what it allocates through its own allocator lives until the
// process ends. Only those allocations are exempt from the leak check.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
extern "C" const char* __lsan_default_suppressions() { return "leak:os::malloc\nleak:os::strdup\n"; }

namespace casebook::test {

namespace {
JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

void Start() {
    if (vm) return;
    std::string classPath = std::string("-Djava.class.path=") + CASEBOOK_JNI_TEST_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        // Checks every JNI call the host makes and stops on misuse.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // Leaves SIGINT, SIGTERM and SIGQUIT to the test process.
        {const_cast<char*>("-Xrs"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) throw std::runtime_error("the Java VM did not start");
    mainEnv = static_cast<JNIEnv*>(env);
}
}  // namespace

JavaVM* TestVm() {
    Start();
    return vm;
}

JNIEnv* MainEnv() {
    Start();
    return mainEnv;
}

// Frees the local references of one call into Java; the main thread has no native frame
// that would free them.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(16); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

JavaSide::JavaSide(std::string appIdentifier) : env_(MainEnv()) {
    for (char& c : appIdentifier)
        if (c == '.') c = '/';
    bridge_ = appIdentifier + "/bridge/GameBridge";
    LocalFrame frame(env_);
    jclass r = Class("casebook/testhost/Recorder");
    env_->CallStaticVoidMethod(r, env_->GetStaticMethodID(r, "reset", "()V"));
    Check("reset");
}

void JavaSide::Check(const char* what) {
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "Java threw in " << what;
    }
}

jclass JavaSide::Class(const std::string& binaryName) {
    jclass c = env_->FindClass(binaryName.c_str());
    Check(binaryName.c_str());
    if (!c) throw std::runtime_error("no test class " + binaryName);
    return c;
}

jstring JavaSide::Str(const char* text) { return text ? host::android::ToJavaString(env_, text) : nullptr; }

void JavaSide::Script(const std::string& method, const std::optional<std::string>& answer) {
    LocalFrame frame(env_);
    jclass r = Class("casebook/testhost/Recorder");
    jmethodID m = env_->GetStaticMethodID(r, "script", "(Ljava/lang/String;Ljava/lang/String;)V");
    env_->CallStaticVoidMethod(r, m, Str(method.c_str()), answer ? Str(answer->c_str()) : nullptr);
    Check("script");
}

jobject JavaSide::NewContext(const std::string& packageName) {
    jclass c = Class("casebook/testhost/Context");
    jobject context =
        env_->NewObject(c, env_->GetMethodID(c, "<init>", "(Ljava/lang/String;)V"), Str(packageName.c_str()));
    Check("new Context");
    return context;
}

jstring JavaSide::NewString(const std::string& text) { return Str(text.c_str()); }

void JavaSide::Fail(const std::string& method) {
    LocalFrame frame(env_);
    jclass r = Class("casebook/testhost/Recorder");
    env_->CallStaticVoidMethod(r, env_->GetStaticMethodID(r, "fail", "(Ljava/lang/String;)V"), Str(method.c_str()));
    Check("fail");
}

std::vector<std::string> JavaSide::Take() {
    LocalFrame frame(env_);
    jclass r = Class("casebook/testhost/Recorder");
    auto all = static_cast<jstring>(
        env_->CallStaticObjectMethod(r, env_->GetStaticMethodID(r, "take", "()Ljava/lang/String;")));
    Check("take");
    std::string text = host::android::FromJavaString(env_, all).value_or("");
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string JavaSide::ThreadOf(const std::string& method) {
    LocalFrame frame(env_);
    jclass r = Class("casebook/testhost/Recorder");
    auto name = static_cast<jstring>(env_->CallStaticObjectMethod(
        r, env_->GetStaticMethodID(r, "threadOf", "(Ljava/lang/String;)Ljava/lang/String;"), Str(method.c_str())));
    Check("threadOf");
    return host::android::FromJavaString(env_, name).value_or("(none)");
}

void JavaSide::SendFromMain(const char* receiver, const char* method, const char* text) {
    LocalFrame frame(env_);
    jclass b = Class(bridge_);
    env_->CallStaticVoidMethod(
        b, env_->GetStaticMethodID(b, "sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        Str(receiver), Str(method), Str(text));
    Check("sendMessage");
}

void JavaSide::SendFromWorker(const char* receiver, const char* method, const char* text) {
    LocalFrame frame(env_);
    jclass b = Class(bridge_);
    env_->CallStaticVoidMethod(
        b, env_->GetStaticMethodID(b, "sendFromWorker", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        Str(receiver), Str(method), Str(text));
    Check("sendFromWorker");
}

}  // namespace casebook::test
