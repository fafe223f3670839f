/*
 * Holds the referral keyword and passes updates on. The constructor reads the current value and
 * registers with HostBridge, whose later callback overwrites the value and then calls the
 * listeners.
 */
#include "game/services/AppStartBridge.h"

#include <algorithm>

#include "game/foundation/CurrentEngine.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

AppStartBridge::AppStartBridge(engine::Engine& engine) : engine_(engine) {
    referKeyword_ = PlatformUtils::GetReferKeywordOrNone();
    engine_.Get<HostBridge>().RegisterReceiver(
        RECEIVER, &receiverOwner_,
        {{"OnReferKeywordReceived", [this](const std::string& text) { OnReferKeywordReceived(text); }}});
}

AppStartBridge::~AppStartBridge() {
    // The registered callback captures `this`, so it must be withdrawn before the object goes.
    // Find is used because the bridge may already be gone.
    if (auto* bridge = engine_.Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, &receiverOwner_);
}

AppStartBridge& AppStartBridge::Instance() { return CurrentModule<AppStartBridge>(); }

std::string AppStartBridge::ReferKeyword() { return Instance().referKeyword_.value_or(std::string()); }

void AppStartBridge::AddKeywordUpdateListener(const void* owner, KeywordListener listener) {
    // An empty function is refused, since calling it later would throw.
    if (listener) listeners_.push_back({owner, std::move(listener)});
}

void AppStartBridge::RemoveKeywordUpdateListener(const void* owner) {
    // Drops all entries of this owner, however many it added.
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

bool AppStartBridge::HasKeywordUpdateListener(const void* owner) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [owner](const Listener& l) { return l.owner == owner; });
}

void AppStartBridge::OnReferKeywordReceived(const std::string& keyword) {
    // Stored before the listeners run, so one that calls ReferKeyword() sees the new value.
    referKeyword_ = keyword;
    // A listener may remove itself (a catalogue rebuild does), so call a snapshot.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) l.call(keyword);
}

}  // namespace game
