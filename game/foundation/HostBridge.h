#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/foundation/NativeHost.h"

namespace game {

// The game's one way to the native host: holds the installed host (none: every call
// yields nothing, as without a host) and the receivers of its callbacks, by name.
class HostBridge final : public engine::EngineModule, private HostMessageSink {
public:
    using Method = std::function<void(const std::string& text)>;
    using Methods = std::unordered_map<std::string, Method>;

    explicit HostBridge(engine::Engine& engine);
    ~HostBridge() override;

    static HostBridge& Instance();

    // Installs the host (replacing any earlier one); null removes it.
    void Install(std::unique_ptr<NativeHost> host);
    NativeHost* host() const { return host_.get(); }
    bool HasHost() const { return host_ != nullptr; }

    bool HasClass(std::string_view className) const;
    HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args = {});

    // Registers a receiver's methods under its name; `owner` is the object that answers
    // (a destroyed owner receives nothing). A later registration of the name replaces it.
    void RegisterReceiver(const std::string& name, const engine::Object* owner, Methods methods);
    // Removes the receiver when it is still the one `owner` registered.
    void UnregisterReceiver(const std::string& name, const engine::Object* owner);
    bool HasReceiver(const std::string& name) const;
    // Every (receiver, method) the host can send to now, in name order.
    std::vector<std::pair<std::string, std::string>> ReceiverMethods() const;

    // Delivers a host message now, on the main thread. An unknown receiver or method is
    // logged once and ignored.
    void Dispatch(const std::string& receiver, const std::string& method, const std::string& text);
    // Queues a host message for delivery on the main thread (the path every host uses).
    void Post(std::string receiver, std::string method, std::string text) {
        Send(std::move(receiver), std::move(method), std::move(text));
    }

private:
    struct Receiver {
        const engine::Object* owner = nullptr;
        engine::Ref<engine::Object> liveness;
        Methods methods;
    };
    void Send(std::string receiver, std::string method, std::string text) override;

    engine::Engine& engine_;
    std::unique_ptr<NativeHost> host_;
    std::map<std::string, Receiver, std::less<>> receivers_;
    // Cleared on destruction so queued deliveries that outlive the bridge do nothing.
    std::shared_ptr<HostBridge*> self_;
};

}  // namespace game
