#pragma once

#include <string>
#include <string_view>

#include "game/foundation/HostValue.h"

namespace engine {
class Engine;
}

namespace game {

// Where a host sends its callbacks. Safe to call from any thread: every message is
// delivered to its receiver on the main thread, at the start of the next frame.
class HostMessageSink {
public:
    virtual ~HostMessageSink() = default;
    virtual void Send(std::string receiver, std::string method, std::string text) = 0;
};

// The app's native host: platform-side classes addressed by name whose static methods
// the game calls, and which answer asynchronous requests by messages to named receivers.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    // Called once when the host is installed into an engine, before any call.
    virtual void Attach(engine::Engine& engine, HostMessageSink& sink) {}
    // Whether the host class exists (the game keeps a handle only for classes that do).
    virtual bool HasClass(std::string_view className) const = 0;
    // Calls a static method of a host class.
    virtual HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) = 0;
};

}  // namespace game
