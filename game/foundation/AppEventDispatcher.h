#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/AppEvent.h"
#include "game/foundation/ListenerKey.h"

namespace game {

namespace detail {
// Text payloads travel as std::string whatever form the publisher wrote them in,
// so a literal does not become an AppEvent<const char*> that no listener expects.
template <class T>
struct BusPayload {
    using Type = T;
};
template <>
struct BusPayload<const char*> {
    using Type = std::string;
};
template <>
struct BusPayload<char*> {
    using Type = std::string;
};
template <>
struct BusPayload<std::string_view> {
    using Type = std::string;
};
template <class T>
using BusPayloadT = typename BusPayload<std::decay_t<T>>::Type;
}  // namespace detail

// The string-keyed event bus: listeners register under a name for one record type and
// are called synchronously, in the order they were added, with the records dispatched
// under that name. A listener is identified by its owner and handler (ListenerKey), so
// the same handler of the same object can be removed; a destroyed owner is never called.
// Listeners added during a dispatch are called from the next one; listeners removed
// during a dispatch are not called by it any more.
class AppEventDispatcher final : public engine::EngineModule {
public:
    explicit AppEventDispatcher(engine::Engine& engine);
    ~AppEventDispatcher() override;

    // Adds `owner`'s member handler to the chain of `type`.
    template <class T, class O, class B>
    requires std::is_base_of_v<AppEvent<>, T> && std::is_base_of_v<B, O>
    void AddEventListener(std::string_view type, O* owner, void (B::*method)(const T&)) {
        Add(type, typeid(T), ListenerKey::Member(owner, method),
            [owner, method](const AppEvent<>& e) { (static_cast<B*>(owner)->*method)(static_cast<const T&>(e)); });
    }
    // Adds a callback owned by `owner`; removing by owner alone takes it off again.
    template <class T, class O>
    requires std::is_base_of_v<AppEvent<>, T>
    void AddEventListener(std::string_view type, O* owner, std::function<void(const T&)> callback) {
        if (!callback) return;
        Add(type, typeid(T), ListenerKey::Owner(owner),
            [cb = std::move(callback)](const AppEvent<>& e) { cb(static_cast<const T&>(e)); });
    }

    // Removes the last registration of that handler of that object from the chain of `type`.
    template <class T, class O, class B>
    requires std::is_base_of_v<AppEvent<>, T> && std::is_base_of_v<B, O>
    void RemoveEventListener(std::string_view type, O* owner, void (B::*method)(const T&)) {
        Remove(type, ListenerKey::Member(owner, method));
    }
    // Removes the last registration that `owner` made under `type`, whatever its handler.
    template <class O>
    void RemoveEventListener(std::string_view type, O* owner) {
        Remove(type, ListenerKey::Owner(owner));
    }

    void RemoveAllListeners();

    // Calls the chain registered under `evt.type()` when it was registered for record type T.
    template <class T>
    requires std::is_base_of_v<AppEvent<>, T>
    void DispatchEvent(const T& evt) { Dispatch(typeid(T), evt); }
    void DispatchEvent(std::string_view type) { DispatchEvent(AppEvent<>(std::string(type))); }
    template <class T>
    void DispatchEventWith(std::string_view type, T&& data) {
        using P = detail::BusPayloadT<T>;
        DispatchEvent(AppEvent<P>(std::string(type), P(std::forward<T>(data))));
    }
    template <class T, class U>
    void DispatchEventWith(std::string_view type, T&& first, U&& second) {
        using P = detail::BusPayloadT<T>;
        using Q = detail::BusPayloadT<U>;
        DispatchEvent(AppEvent<P, Q>(std::string(type), P(std::forward<T>(first)), Q(std::forward<U>(second))));
    }
    // Array and list payloads are both vectors here, so they get names of their own.
    template <class T>
    void DispatchEventWithArray(std::string_view type, std::vector<T> data) {
        DispatchEvent(AppArrayEvent<T>(std::string(type), std::move(data)));
    }
    template <class T>
    void DispatchEventWithList(std::string_view type, std::vector<T> data) {
        DispatchEvent(AppListEvent<T>(std::string(type), std::move(data)));
    }

    // Empties and releases the map; runs at most once, and the dispatcher is inert afterwards.
    void Dispose();
    bool disposed() const { return disposed_; }

    // Number of live registrations under `type` (for diagnostics and tests).
    size_t ListenerCount(std::string_view type) const;

private:
    struct Listener {
        ListenerKey key;
        std::function<void(const AppEvent<>&)> call;
        bool removed = false;
    };
    struct Chain {
        std::type_index recordType = typeid(void);
        std::vector<std::shared_ptr<Listener>> listeners;
    };

    void Add(std::string_view type, std::type_index recordType, ListenerKey key,
             std::function<void(const AppEvent<>&)> call);
    void Remove(std::string_view type, const ListenerKey& key);
    void Dispatch(std::type_index recordType, const AppEvent<>& evt);

    std::unique_ptr<std::map<std::string, Chain, std::less<>>> eventListners_;
    bool disposed_ = false;
};

}  // namespace game
