/*
 * Keeps one chain of listeners per event name and calls them synchronously. The first listener of
 * an empty chain fixes its record type, and both Add and Dispatch compare against it, which keeps
 * the static_cast in the stored callbacks valid. Listeners are shared and carry a removed flag, so
 * a dispatch can walk a copy of the chain while handlers change the original.
 */
#include "game/foundation/AppEventDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

AppEventDispatcher::AppEventDispatcher(engine::Engine&)
    : eventListners_(std::make_unique<std::map<std::string, Chain, std::less<>>>()) {}

AppEventDispatcher::~AppEventDispatcher() = default;

void AppEventDispatcher::Add(std::string_view type, std::type_index recordType, ListenerKey key,
                             std::function<void(const AppEvent<>&)> call) {
    if (disposed_ || type.empty()) return;
    auto it = eventListners_->find(type);
    if (it == eventListners_->end()) it = eventListners_->emplace(std::string(type), Chain{}).first;
    Chain& chain = it->second;
    // A chain emptied by removals stays in the map and may take a new record type here.
    if (chain.listeners.empty()) {
        chain.recordType = recordType;
    } else if (chain.recordType != recordType) {
        engine::log::Error(
            "AppEventDispatcher: a listener of \"{}\" expects another record type than the "
            "listeners already registered; it is not added",
            type);
        return;
    }
    auto listener = std::make_shared<Listener>();
    listener->key = key;
    listener->call = std::move(call);
    chain.listeners.push_back(std::move(listener));
}

void AppEventDispatcher::Remove(std::string_view type, const ListenerKey& key) {
    if (disposed_ || type.empty()) return;
    auto it = eventListners_->find(type);
    if (it == eventListners_->end()) return;
    auto& listeners = it->second.listeners;
    for (auto l = listeners.rbegin(); l != listeners.rend(); ++l) {
        if (key.Selects((*l)->key)) {
            (*l)->removed = true;
            // l.base() points one past the element l refers to, so step first: for the last of
            // three, next(l).base() is index 2. The erase invalidates l, hence the break.
            listeners.erase(std::next(l).base());
            break;
        }
    }
}

void AppEventDispatcher::RemoveAllListeners() {
    if (!eventListners_) return;
    // Clearing the map does not reach the snapshot of a running dispatch; the flags do.
    for (auto& [name, chain] : *eventListners_)
        for (auto& l : chain.listeners) l->removed = true;
    eventListners_->clear();
}

void AppEventDispatcher::Dispatch(std::type_index recordType, const AppEvent<>& evt) {
    if (disposed_) return;
    auto it = eventListners_->find(evt.type());
    if (it == eventListners_->end() || it->second.listeners.empty()) return;
    // The match is exact: a plain AppEvent<> sent under a name whose listeners expect
    // AppEvent<int> calls none of them.
    if (it->second.recordType != recordType) return;
    // Listeners may add, remove or dispatch while they run: call a snapshot.
    const auto snapshot = it->second.listeners;
    bool sawDeadOwner = false;
    for (const auto& l : snapshot) {
        if (l->removed) continue;
        if (!l->key.OwnerAlive()) {
            sawDeadOwner = true;
            continue;
        }
        l->call(evt);
    }
    if (sawDeadOwner && !disposed_) {
        // Look the chain up again, because a handler may have cleared the map and left the earlier
        // iterator dangling.
        auto again = eventListners_->find(evt.type());
        if (again != eventListners_->end())
            std::erase_if(again->second.listeners, [](const auto& l) { return !l->key.OwnerAlive(); });
    }
}

void AppEventDispatcher::Dispose() {
    if (disposed_) return;
    // Must come before the map is released, so that a dispatch in progress sees its listeners
    // flagged.
    RemoveAllListeners();
    eventListners_.reset();
    disposed_ = true;
}

size_t AppEventDispatcher::ListenerCount(std::string_view type) const {
    if (disposed_) return 0;
    auto it = eventListners_->find(type);
    if (it == eventListners_->end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.listeners.begin(), it->second.listeners.end(),
                                             [](const auto& l) { return l->key.OwnerAlive(); }));
}

}  // namespace game
