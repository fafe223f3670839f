/*
 * Turns the game's static-method calls into JNI calls and hands messages from Java to the game's
 * sink. The constructor finds the classes, then the methods of a fixed table, then registers the
 * native sendMessage. CallStatic afterwards only looks up what was found, matching class, method
 * name and argument kinds, and Invoke converts the arguments, makes the call and converts the
 * result. Messages from Java pass through one process-wide queue guarded by a mutex, which holds
 * them until Attach supplies a sink. A failed lookup or a Java exception gives the game an empty
 * answer.
 */
#include "host/android/JniHost.h"

#include <deque>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "host/android/JniText.h"

namespace host::android {

namespace {

using game::AndroidAdBridge;
using game::PlatformUtils;

// Indexed by ClassIndex, so the order must follow that enum: the rows of METHODS and the classes_
// array use the same numbers. JavaName puts the application identifier wherever a pattern has {0}.
const char* const CLASS_PATTERNS[JniHost::CLASS_COUNT] = {
    PlatformUtils::ACTIVITY_CLASS,         PlatformUtils::UTILITY_CLASS,
    PlatformUtils::ANALYTICS_HELPER_CLASS, PlatformUtils::FIREBASE_ANALYTICS_HELPER_CLASS,
    PlatformUtils::APP_EVENTS_UTIL_CLASS,  AndroidAdBridge::AD_BRIDGE_CLASS};

// Every host method the game calls: its class, name, argument kinds (S text, I int) and
// result (V none, S text, Z bool, I 32-bit int, J 64-bit int). docs/host-bridge.md lists the
// same methods with their Java signatures.
struct MethodSpec {
    int cls;
    const char* name;
    const char* args;
    char result;
};
// Names are looked up letter for letter, so a spelling such as recordCurrnetPlayLevel has to match
// the Java side. Each overload needs its own row, as logEvent has for "S" and for "SSS". Of two
// rows with the same class, name and kinds, only the first would count, since emplace keeps the
// entry already there.
const MethodSpec METHODS[] = {
    {JniHost::ACTIVITY, "sendFeedback", "", 'V'},
    {JniHost::ACTIVITY, "gotoGooglePlayPage", "", 'V'},
    {JniHost::ACTIVITY, "shareApp", "", 'V'},
    {JniHost::ACTIVITY, "getReferKeyword", "", 'S'},
    {JniHost::ACTIVITY, "isFromHintNotify", "", 'Z'},
    {JniHost::ACTIVITY, "isFromUnlimitedEnergyNotify", "", 'Z'},
    {JniHost::ACTIVITY, "isFromNewChapterNotify", "", 'Z'},
    {JniHost::ACTIVITY, "isFromClueNotify", "", 'Z'},
    {JniHost::ACTIVITY, "isUserBehaviorLogEnable", "", 'Z'},
    {JniHost::ACTIVITY, "getRfNewMode", "", 'I'},
    {JniHost::ACTIVITY, "recordHearts", "I", 'V'},
    {JniHost::ACTIVITY, "recordCurrnetPlayLevel", "I", 'V'},
    {JniHost::ACTIVITY, "recordNextChapterTitle", "S", 'V'},
    {JniHost::ACTIVITY, "recordLeftClueCount", "I", 'V'},
    {JniHost::ACTIVITY, "recordMaxPassedLevel", "I", 'V'},
    {JniHost::ACTIVITY, "recordMaxLevelCount", "I", 'V'},
    {JniHost::ACTIVITY, "getRemoveAdsUnlocked", "", 'Z'},
    {JniHost::ACTIVITY, "isSuperiorBundleUnlocked", "", 'Z'},
    {JniHost::ACTIVITY, "isShowWelcomReward", "", 'Z'},
    {JniHost::ACTIVITY, "recordWelcomRewardShow", "", 'V'},
    {JniHost::ACTIVITY, "purchaseCoins", "SS", 'V'},
    {JniHost::ACTIVITY, "purchaseItem", "SS", 'V'},
    {JniHost::ACTIVITY, "isSecondDay", "", 'Z'},
    {JniHost::ACTIVITY, "getConfigString", "SSSSSSSSSSS", 'S'},
    {JniHost::ACTIVITY, "showToast", "S", 'V'},
    {JniHost::ACTIVITY, "syncTimestamp", "", 'V'},
    {JniHost::ACTIVITY, "getLaunchURLString", "", 'S'},
    {JniHost::ACTIVITY, "verifyGiftCode", "S", 'V'},
    {JniHost::ACTIVITY, "getCurLevelFailureTimes", "", 'I'},
    {JniHost::ACTIVITY, "resetCurLevelRetryTimes", "", 'V'},
    {JniHost::ACTIVITY, "setSuperBundleGuideShow", "", 'V'},
    {JniHost::ACTIVITY, "isSuperBundleGuideShow", "", 'Z'},
    {JniHost::ACTIVITY, "isNextDay", "", 'Z'},
    {JniHost::ACTIVITY, "isNotificationOn", "", 'Z'},
    {JniHost::ACTIVITY, "setIsNotificationOn", "I", 'V'},
    {JniHost::ACTIVITY, "getLoginRewardStars", "", 'I'},
    {JniHost::ACTIVITY, "payRemoveAds", "S", 'V'},
    {JniHost::ACTIVITY, "paySuperiorBundle", "S", 'V'},
    {JniHost::UTILITY, "isAppInstalled", "S", 'Z'},
    {JniHost::UTILITY, "openInMarketWithUrl", "S", 'Z'},
    {JniHost::UTILITY, "sendTrfMtLog", "SSSS", 'V'},
    {JniHost::UTILITY, "log", "S", 'V'},
    {JniHost::UTILITY, "logcat", "S", 'V'},
    {JniHost::UTILITY, "ratingUsOnTrigger", "", 'Z'},
    {JniHost::UTILITY, "trackTrVideoAdClickLog", "SSSS", 'V'},
    {JniHost::UTILITY, "GetLastQuitTime", "", 'J'},
    {JniHost::ANALYTICS, "sendEvents", "SSS", 'V'},
    {JniHost::ANALYTICS, "sendRealTimeEvents", "SSS", 'V'},
    {JniHost::ANALYTICS, "getTestUserGroup", "S", 'S'},
    {JniHost::FIREBASE, "sendEvent", "SS", 'V'},
    {JniHost::APP_EVENTS, "logEvent", "S", 'V'},
    {JniHost::APP_EVENTS, "logEvent", "SSS", 'V'},
    {JniHost::AD_BRIDGE, "loadAd", "I", 'V'},
    {JniHost::AD_BRIDGE, "showAd", "I", 'V'},
    {JniHost::AD_BRIDGE, "isAdLoaded", "I", 'Z'},
    {JniHost::AD_BRIDGE, "isAdLoadedWhenShow", "I", 'Z'},
    {JniHost::AD_BRIDGE, "isLoadAdOnVideoClose", "I", 'Z'},
    {JniHost::AD_BRIDGE, "getTransferFlowAds", "", 'S'},
    {JniHost::AD_BRIDGE, "logMsg", "S", 'V'},
};

// Replaces every occurrence from left to right and goes on searching behind the inserted text, so
// a replacement that contains the pattern is not expanded again. The searched text must not be
// empty, or the loop would never end.
std::string Replace(std::string_view pattern, std::string_view from, std::string_view to) {
    std::string out(pattern);
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

std::string JavaName(std::string_view pattern, const std::string& app) { return Replace(pattern, "{0}", app); }
// FindClass wants slashes: with the identifier com.example.app, "{0}.bridge.GameBridge" becomes
// com.example.app.bridge.GameBridge and then com/example/app/bridge/GameBridge.
std::string BinaryName(const std::string& javaName) { return Replace(javaName, ".", "/"); }

// Builds the JNI signature from the table's short codes. Arguments "SS" with result 'V' give
// (Ljava/lang/String;Ljava/lang/String;)V, and "I" with 'Z' gives (I)Z. Result codes other than
// 'S' are already JNI's own letters and are copied as they are.
std::string Descriptor(const char* args, char result) {
    std::string d = "(";
    for (const char* a = args; *a; ++a) d += *a == 'S' ? "Ljava/lang/String;" : "I";
    d += ")";
    d += result == 'S' ? std::string("Ljava/lang/String;") : std::string(1, result);
    return d;
}

// Clears a pending Java exception and logs it with its description; true when there was one.
bool ClearException(JNIEnv* env, jmethodID toString, std::string_view where) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return false;
    // Must come before toString is called: JNI allows hardly any calls while an exception is
    // pending.
    env->ExceptionClear();
    std::string what = "(no description)";
    if (toString) {
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // The toString of the exception may throw as well. That second exception is cleared too
        // and the fallback description stays, so nothing is left pending for the caller.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            what = FromJavaString(env, text).value_or(what);
            env->DeleteLocalRef(text);
        }
    }
    env->DeleteLocalRef(thrown);
    engine::log::Warning("JniHost: {} threw {}; it answers nothing", where, what);
    return true;
}

// The environment of the calling thread, attaching a thread the VM does not know for as
// long as the scope lives.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        // A thread that is already attached gets its environment here and attached_ stays false.
        // Any result other than JNI_OK in the end leaves env_ null, which callers must check.
        jint got = vm_->GetEnv(&env, JNI_VERSION_1_6);
        if (got == JNI_EDETACHED) {
            JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("casebook-native"), nullptr};
#ifdef __ANDROID__
            // Android's jni.h declares the first parameter as JNIEnv**, the desktop JDK's as
            // void**, hence the two forms.
            JNIEnv* attachedEnv = nullptr;
            got = vm_->AttachCurrentThread(&attachedEnv, &args);
            env = attachedEnv;
#else
            got = vm_->AttachCurrentThread(&env, &args);
#endif
            attached_ = got == JNI_OK;
        }
        if (got == JNI_OK) env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnv() {
        // Detaches only what this scope attached. A thread that Java itself runs, or that was
        // attached elsewhere, must keep its environment.
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Messages from Java. Until a game is attached they wait here in their order; after that
// they go straight to its sink, which queues them for the main thread.
class Inbound {
public:
    static constexpr size_t MAX_WAITING = 4096;

    // One queue for the process, because the static native method that Java calls has no pointer
    // to a JniHost.
    static Inbound& Instance() {
        static Inbound inbound;
        return inbound;
    }
    void Post(std::string receiver, std::string method, std::string text) {
        // The lock is held during Send, so messages keep one order and Disconnect cannot return
        // while a delivery is under way. Send must therefore not call back into Inbound on the
        // same thread, as std::mutex is not recursive.
        std::lock_guard lock(mutex_);
        if (sink_) {
            sink_->Send(std::move(receiver), std::move(method), std::move(text));
        } else if (waiting_.size() < MAX_WAITING) {
            // Once the limit is reached the messages already waiting are kept and new ones are
            // dropped.
            waiting_.push_back({std::move(receiver), std::move(method), std::move(text)});
        } else {
            engine::log::Warning("JniHost: {} host messages wait for the game; {}.{} dropped", MAX_WAITING, receiver,
                                 method);
        }
    }
    void Connect(game::HostMessageSink* sink) {
        std::lock_guard lock(mutex_);
        sink_ = sink;
        if (!sink_) return;
        // The backlog goes out under the same lock that Post takes, so a message arriving
        // meanwhile is sent after the older ones.
        for (auto& [receiver, method, text] : waiting_)
            sink_->Send(std::move(receiver), std::move(method), std::move(text));
        waiting_.clear();
    }
    void Disconnect(game::HostMessageSink* sink) {
        std::lock_guard lock(mutex_);
        // The comparison keeps a host that is going away from cutting off a sink that another host
        // has connected since. After a disconnect new messages wait in the queue again.
        if (sink_ == sink) sink_ = nullptr;
    }

private:
    std::mutex mutex_;
    game::HostMessageSink* sink_ = nullptr;
    std::deque<std::tuple<std::string, std::string, std::string>> waiting_;
};

// GameBridge.sendMessage(String receiver, String method, String arg): copies the texts and
// returns at once; the receiver runs on the game's main thread.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring receiver, jstring method, jstring text) {
    std::optional<std::string> r = FromJavaString(env, receiver);
    std::optional<std::string> m = FromJavaString(env, method);
    if (!r || !m) {
        engine::log::Warning("JniHost: a host message without receiver or method; dropped");
        return;
    }
    // A null text is delivered as an empty string, unlike a null receiver or method. The strings
    // are copied because the Java references are valid only until this native call returns.
    Inbound::Instance().Post(std::move(*r), std::move(*m), FromJavaString(env, text).value_or(""));
}

}  // namespace

JniHost::JniHost(JavaVM* vm, JNIEnv* env, std::string appIdentifier)
    : vm_(vm), appIdentifier_(std::move(appIdentifier)) {
    // Fetched first, since ClearException uses it to describe exceptions from the later steps.
    // Without it the log shows only the fallback description.
    if (jclass object = env->FindClass("java/lang/Object")) {
        toString_ = env->GetMethodID(object, "toString", "()Ljava/lang/String;");
        env->DeleteLocalRef(object);
    }
    // Every name is entered, whether or not its class is found later; an empty handle in classes_
    // is what marks a class as missing.
    for (int i = 0; i < CLASS_COUNT; ++i) classIndex_.emplace(JavaName(CLASS_PATTERNS[i], appIdentifier_), i);
    // In table order: a class that fails leaves it and every later one of the five empty.
    for (int i = ACTIVITY; i <= APP_EVENTS; ++i) {
        ResolveClass(env, i);
        if (!classes_[i]) break;
    }
    ResolveClass(env, AD_BRIDGE);
    // Needs the class handles from the steps above. Java can send messages as soon as
    // RegisterBridge has succeeded, and they wait in Inbound until Attach.
    ResolveMethods(env);
    RegisterBridge(env);
}

std::optional<std::string> JniHost::PackageNameOf(JNIEnv* env, jobject context) {
    // The frame frees the local references made below in one go, so each way out after this line
    // has to pop it.
    if (!context || env->PushLocalFrame(4) != JNI_OK) return std::nullopt;
    std::optional<std::string> name;
    jclass cls = env->GetObjectClass(context);
    jmethodID get = env->GetMethodID(cls, "getPackageName", "()Ljava/lang/String;");
    if (get) {
        auto text = static_cast<jstring>(env->CallObjectMethod(context, get));
        if (!env->ExceptionCheck()) name = FromJavaString(env, text);
    }
    // Covers both a failed method lookup and a throwing call, as each leaves an exception pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::log::Warning("JniHost: the context has no package name");
        name.reset();
    }
    env->PopLocalFrame(nullptr);
    return name;
}

JniHost::~JniHost() {
    // Comes first, so that no message reaches the sink through this host's connection while the
    // handles are released.
    Inbound::Instance().Disconnect(sink_);
    ThreadEnv env(vm_);
    if (!env.get()) return;
    for (jclass& c : classes_)
        if (c) env.get()->DeleteGlobalRef(c);
    if (bridgeClass_) env.get()->DeleteGlobalRef(bridgeClass_);
}

void JniHost::ResolveClass(JNIEnv* env, int index) {
    std::string name = JavaName(CLASS_PATTERNS[index], appIdentifier_);
    jclass local = env->FindClass(BinaryName(name).c_str());
    if (!local) {
        // A failed FindClass leaves an exception pending, which has to go before the next lookup.
        env->ExceptionClear();
        engine::log::Warning("JniHost: no host class {}; its calls answer nothing", name);
        return;
    }
    // The local reference is valid only on this thread and until control returns to Java. The
    // global one serves calls from any thread and keeps the class loaded, which also keeps its
    // method IDs valid.
    classes_[index] = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

void JniHost::ResolveMethods(JNIEnv* env) {
    for (const MethodSpec& spec : METHODS) {
        Method m;
        m.result = spec.result;
        if (jclass cls = classes_[spec.cls]) {
            std::string descriptor = Descriptor(spec.args, spec.result);
            m.id = env->GetStaticMethodID(cls, spec.name, descriptor.c_str());
            if (!m.id) {
                env->ExceptionClear();
                engine::log::Warning("JniHost: {} has no static method {}{}; it answers nothing",
                                     JavaName(CLASS_PATTERNS[spec.cls], appIdentifier_), spec.name, descriptor);
            }
        }
        // Stored even when the class or the method is missing, with a null id. CallStatic can then
        // tell a gap already logged here from a signature the table does not have.
        methods_.emplace(MethodKey{spec.cls, spec.name, spec.args}, m);
    }
}

void JniHost::RegisterBridge(JNIEnv* env) {
    std::string name = JavaName(BRIDGE_CLASS, appIdentifier_);
    jclass local = env->FindClass(BinaryName(name).c_str());
    if (!local) {
        env->ExceptionClear();
        engine::log::Warning("JniHost: no class {}; the host cannot call the game back", name);
        return;
    }
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)},
    };
    if (env->RegisterNatives(local, natives, 1) != JNI_OK) {
        ClearException(env, toString_, name + ".sendMessage registration");
    } else {
        // Holding the class keeps it loaded, and its native registration with it.
        bridgeClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    }
    env->DeleteLocalRef(local);
}

void JniHost::Attach(engine::Engine&, game::HostMessageSink& sink) {
    sink_ = &sink;
    Inbound::Instance().Connect(&sink);
}

bool JniHost::HasClass(std::string_view className) const {
    // Matches the full Java name only; a name relative to the application identifier is not found.
    auto it = classIndex_.find(className);
    return it != classIndex_.end() && classes_[it->second] != nullptr;
}

game::HostValue JniHost::CallStatic(std::string_view className, std::string_view method, const game::HostArgs& args) {
    auto cls = classIndex_.find(className);
    if (cls == classIndex_.end() || !classes_[cls->second]) return {};
    std::string kinds;
    // The kinds select the overload: a text followed by a number gives "SI". An argument list that
    // differs from the table row in number or kind finds no entry.
    for (const game::HostArg& a : args) kinds += std::holds_alternative<std::string>(a) ? 'S' : 'I';
    auto m = methods_.find(std::make_tuple(cls->second, std::string(method), kinds));
    if (m == methods_.end()) {
        engine::log::Warning("JniHost: no known signature for {}.{}({}); it answers nothing", className, method, kinds);
        return {};
    }
    // Silent, because ResolveMethods has already logged the missing method.
    if (!m->second.id) return {};
    // Has to live until Invoke returns, since the environment may belong to an attachment that
    // ends with this scope.
    ThreadEnv env(vm_);
    if (!env.get()) {
        engine::log::Warning("JniHost: this thread cannot attach to the Java VM; {}.{} answers nothing", className,
                             method);
        return {};
    }
    std::string label = std::string(className) + "." + std::string(method);
    return Invoke(env.get(), classes_[cls->second], m->second, label, args);
}

game::HostValue JniHost::Invoke(JNIEnv* env, jclass cls, const Method& m, std::string_view label,
                                const game::HostArgs& args) {
    // Every local reference of the call lives in this frame and goes with it.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
        ClearException(env, toString_, label);
        return {};
    }
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (auto* text = std::get_if<std::string>(&args[i])) {
            values[i].l = ToJavaString(env, *text);
            // A null string means that the Java string could not be made. The call is given up,
            // and the exception is cleared before the frame is popped.
            if (!values[i].l) {
                ClearException(env, toString_, label);
                env->PopLocalFrame(nullptr);
                return {};
            }
        } else {
            values[i].i = std::get<int32_t>(args[i]);
        }
    }
    game::HostValue result;
    const jvalue* v = values.data();
    // Each result type has its own JNI call function, so the code has to agree with the descriptor
    // the method was looked up with. A void call leaves the result empty.
    switch (m.result) {
        case 'V': env->CallStaticVoidMethodA(cls, m.id, v); break;
        case 'Z': result = game::HostValue(env->CallStaticBooleanMethodA(cls, m.id, v) == JNI_TRUE); break;
        case 'I': result = game::HostValue(static_cast<int32_t>(env->CallStaticIntMethodA(cls, m.id, v))); break;
        case 'J': result = game::HostValue::Long(env->CallStaticLongMethodA(cls, m.id, v)); break;
        case 'S': {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, m.id, v));
            // The string must not be read while an exception is pending. A null string leaves the
            // result empty, which differs from a returned "".
            if (!env->ExceptionCheck()) {
                if (std::optional<std::string> s = FromJavaString(env, text)) result = game::HostValue(std::move(*s));
            }
            break;
        }
        default: break;
    }
    // After an exception the value returned by the call means nothing, so it is discarded.
    if (ClearException(env, toString_, label)) result = {};
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace host::android
