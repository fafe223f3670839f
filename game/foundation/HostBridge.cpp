/*
 * Carries calls from the game to the installed native host and messages from the host back to
 * named receivers. Outgoing calls pass through CallStatic and return at once with the host's
 * value. Incoming messages enter through Send, wait in the main thread's queue and reach a handler
 * in Dispatch, which looks up the receiver first and the method second. Text is repaired to valid
 * UTF-8 in both directions.
 */
#include "game/foundation/HostBridge.h"

#include <algorithm>

#include "engine/core/BoundedJson.h"

#include "game/foundation/CurrentEngine.h"
#include "game/foundation/OnceLog.h"

namespace game {

HostBridge::HostBridge(engine::Engine& engine) : engine_(engine), self_(std::make_shared<HostBridge*>(this)) {}

// Clearing the shared pointer first turns deliveries still queued into no-ops. The host is then
// destroyed explicitly, while the receiver table still exists; by member order it would go after
// the table.
HostBridge::~HostBridge() {
    *self_ = nullptr;
    host_.reset();
}

HostBridge& HostBridge::Instance() { return CurrentModule<HostBridge>(); }

void HostBridge::Install(std::unique_ptr<NativeHost> host) {
    // The assignment destroys any earlier host before the new one is attached.
    host_ = std::move(host);
    if (host_) host_->Attach(engine_, *this);
}

bool HostBridge::HasClass(std::string_view className) const { return host_ && host_->HasClass(className); }

HostValue HostBridge::CallStatic(std::string_view className, std::string_view method, const HostArgs& args) {
    if (!host_) return {};
    HostValue result = host_->CallStatic(className, method, args);
    // Host text reaches JSON, logs and the screen only as valid UTF-8.
    if (std::optional<std::string> text = result.Text()) {
        std::string repaired = engine::RepairUtf8(*text);
        if (repaired != *text) return HostValue(std::move(repaired));
    }
    return result;
}

void HostBridge::RegisterReceiver(const std::string& name, const engine::Object* owner, Methods methods) {
    Receiver r;
    r.owner = owner;
    r.liveness = const_cast<engine::Object*>(owner);
    r.methods = std::move(methods);
    receivers_[name] = std::move(r);
}

void HostBridge::UnregisterReceiver(const std::string& name, const engine::Object* owner) {
    auto it = receivers_.find(name);
    // If another owner has since registered the same name, the late unregistration of the former
    // owner must leave the new entry alone.
    if (it != receivers_.end() && it->second.owner == owner) receivers_.erase(it);
}

bool HostBridge::HasReceiver(const std::string& name) const {
    auto it = receivers_.find(name);
    // A receiver registered without an owner has no lifetime to check and counts as present until
    // it is removed or replaced.
    return it != receivers_.end() && (!it->second.owner || it->second.liveness.IsAlive());
}

std::vector<std::pair<std::string, std::string>> HostBridge::ReceiverMethods() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [name, receiver] : receivers_) {
        if (receiver.owner && !receiver.liveness.IsAlive()) continue;
        const size_t first = all.size();
        for (const auto& [method, handler] : receiver.methods) all.emplace_back(name, method);
        // The map already yields receivers in name order, but the methods come from an unordered
        // map, so just this receiver's slice is sorted.
        std::sort(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    }
    return all;
}

void HostBridge::Dispatch(const std::string& receiver, const std::string& method, const std::string& text) {
    auto it = receivers_.find(receiver);
    if (it == receivers_.end() || (it->second.owner && !it->second.liveness.IsAlive())) {
        OnceLog::Report("host receiver", receiver, "HostBridge: no receiver \"{}\" for the host message {}; ignored",
                        OnceLog::Clip(receiver), OnceLog::Clip(method));
        return;
    }
    auto m = it->second.methods.find(method);
    if (m == it->second.methods.end()) {
        OnceLog::Report("host method", receiver + "." + method,
                        "HostBridge: the receiver \"{}\" has no method \"{}\"; ignored", OnceLog::Clip(receiver),
                        OnceLog::Clip(method));
        return;
    }
    // The handler may unregister its own receiver: call a copy.
    Method handler = m->second;
    handler(engine::RepairUtf8(text));
}

void HostBridge::Send(std::string receiver, std::string method, std::string text) {
    engine_.mainThread().Post(
        [self = self_, receiver = std::move(receiver), method = std::move(method), text = std::move(text)] {
            // The pointer is tested when the delivery runs, not when it was queued, since the
            // bridge may be gone by then.
            if (HostBridge* bridge = *self) bridge->Dispatch(receiver, method, text);
        });
}

}  // namespace game
