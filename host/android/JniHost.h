#pragma once

#include <jni.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/foundation/NativeHost.h"

namespace host::android {

// The Android app's host: the game's outbound calls become static method calls on the app's
// Java classes over JNI, and the Java side's GameBridge.sendMessage(receiver, method, text)
// reaches the game's receivers on its main thread, as the desktop hosts' callbacks do.
//
// Made once at start-up on the app's main thread (whose class loader finds the app's
// classes), with the application identifier the app gives (its package name). It looks up
// the host classes and their methods once and keeps global references to them, so calls
// from any thread use the same handles; a thread the VM does not know is attached for the
// call and detached after it.
class JniHost final : public game::NativeHost {
public:
    // The classes in the order their handles are made: a class that cannot be found leaves
    // its handle and every later one of the first five empty (their calls answer nothing).
    // The ad bridge's class is looked up on its own.
    enum ClassIndex { ACTIVITY, UTILITY, ANALYTICS, FIREBASE, APP_EVENTS, AD_BRIDGE, CLASS_COUNT };

    JniHost(JavaVM* vm, JNIEnv* env, std::string appIdentifier);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // The application identifier of an Android Context (the activity): its package name;
    // nothing when the call fails.
    static std::optional<std::string> PackageNameOf(JNIEnv* env, jobject context);

    // The identifier the host was started with; the engine's options take it, so the game's
    // class names match the host's.
    const std::string& appIdentifier() const { return appIdentifier_; }

    // The game is ready: messages that arrived before are delivered in their order, later
    // ones as they come.
    void Attach(engine::Engine& engine, game::HostMessageSink& sink) override;
    bool HasClass(std::string_view className) const override;
    game::HostValue CallStatic(std::string_view className, std::string_view method,
                               const game::HostArgs& args) override;

    // The Java class whose static native method sendMessage this host registers.
    static constexpr const char* BRIDGE_CLASS = "{0}.bridge.GameBridge";

private:
    struct Method {
        jmethodID id = nullptr;  // null: the class lacks the method (its calls answer nothing)
        char result = 'V';       // V void, S text, Z bool, I 32-bit, J 64-bit
    };
    // Keyed by class index, method name and argument kinds ("SSI": text, text, int).
    using MethodKey = std::tuple<int, std::string, std::string>;

    void ResolveClass(JNIEnv* env, int index);
    void ResolveMethods(JNIEnv* env);
    void RegisterBridge(JNIEnv* env);
    game::HostValue Invoke(JNIEnv* env, jclass cls, const Method& m, std::string_view label,
                           const game::HostArgs& args);

    JavaVM* vm_;
    std::string appIdentifier_;
    std::array<jclass, CLASS_COUNT> classes_{};
    std::map<std::string, int, std::less<>> classIndex_;  // full Java name -> index
    std::map<MethodKey, Method, std::less<>> methods_;
    jmethodID toString_ = nullptr;
    jclass bridgeClass_ = nullptr;
    game::HostMessageSink* sink_ = nullptr;
};

}  // namespace host::android
