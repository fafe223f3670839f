#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/foundation/ListenerKey.h"

namespace game {

// A typed multicast event: listeners are called synchronously in the order they were
// added. A listener is identified by its owner and handler (ListenerKey); one removed
// while the event is being invoked is not called by that invocation, one added while
// it runs is called from the next invocation, and a destroyed owner is never called.
template <class... Args>
class GameEvent {
public:
    // Adds `owner`'s member handler.
    template <class O, class B>
    requires std::is_base_of_v<B, O>
    void Add(O* owner, void (B::*method)(Args...)) {
        if (!owner || !method) return;
        Push(ListenerKey::Member(owner, method),
             [owner, method](Args... args) { (static_cast<B*>(owner)->*method)(args...); });
    }
    // Adds a callback owned by `owner`; RemoveAll(owner) takes it off again.
    template <class O>
    void Add(O* owner, std::function<void(Args...)> callback) {
        if (!callback) return;
        Push(ListenerKey::Owner(owner), std::move(callback));
    }

    // Removes the last registration of that handler of that object.
    template <class O, class B>
    requires std::is_base_of_v<B, O>
    void Remove(O* owner, void (B::*method)(Args...)) {
        const ListenerKey key = ListenerKey::Member(owner, method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (key.Selects((*it)->key)) {
                (*it)->removed = true;
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    // Removes every registration that `owner` made.
    template <class O>
    void RemoveAll(O* owner) {
        std::erase_if(listeners_, [owner](const auto& l) {
            if (!l->key.IsOwnedBy(owner)) return false;
            l->removed = true;
            return true;
        });
    }

    // Calls every listener with the payload.
    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        bool sawDeadOwner = false;
        for (const auto& l : snapshot) {
            if (l->removed) continue;
            if (!l->key.OwnerAlive()) {
                sawDeadOwner = true;
                continue;
            }
            l->call(args...);
        }
        if (sawDeadOwner) std::erase_if(listeners_, [](const auto& l) { return !l->key.OwnerAlive(); });
    }

    size_t ListenerCount() const {
        return static_cast<size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->key.OwnerAlive(); }));
    }

private:
    struct Listener {
        ListenerKey key;
        std::function<void(Args...)> call;
        bool removed = false;
    };
    void Push(ListenerKey key, std::function<void(Args...)> call) {
        auto l = std::make_shared<Listener>();
        l->key = key;
        l->call = std::move(call);
        listeners_.push_back(std::move(l));
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

// The host toolkit's event types are all typed multicast events here.
template <class... Args>
using HostGameEvent = GameEvent<Args...>;
using HostBoolEvent = GameEvent<bool>;
using HostStringEvent = GameEvent<const std::string&>;
using HostIntEvent = GameEvent<int>;
using HostIntArrayEvent = GameEvent<const std::vector<int>&>;

}  // namespace game
