#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace casebook::test {

// The process's Java VM, started on first use through the invocation API with the test's
// compiled Java classes on its class path; the calling thread is its main thread.
JavaVM* TestVm();
JNIEnv* MainEnv();

// The test's hand on the stand-in host classes (casebook.testhost.Recorder) and on the app's
// GameBridge, called from the VM's main thread.
class JavaSide {
public:
    explicit JavaSide(std::string appIdentifier);

    // Scripts the answer of "Class.method" (nothing: a text method answers null).
    void Script(const std::string& method, const std::optional<std::string>& answer);
    // A new stand-in of the activity, with the package name; a local reference of the main thread.
    jobject NewContext(const std::string& packageName);
    // A new Java string (a local reference of the main thread).
    jstring NewString(const std::string& text);

    // Makes "Class.method" throw.
    void Fail(const std::string& method);
    // The calls since the last take, as "Class.method(arg|arg)".
    std::vector<std::string> Take();
    std::string ThreadOf(const std::string& method);

    // GameBridge.sendMessage called by Java code of the main thread, or of a new Java thread.
    void SendFromMain(const char* receiver, const char* method, const char* text);
    void SendFromWorker(const char* receiver, const char* method, const char* text);

private:
    jclass Class(const std::string& binaryName);
    jstring Str(const char* text);
    void Check(const char* what);

    JNIEnv* env_;
    std::string bridge_;
};

}  // namespace casebook::test
