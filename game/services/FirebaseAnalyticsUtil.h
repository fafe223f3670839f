#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace game {

// The player's standing as user-behaviour events report it.
struct UserBehaviorInfo {
    int passedDisplayLevel = 0;
    int coins = 0;
    int hearts = 0;  // -1 while hearts are unlimited
};

// Named analytics events with a JSON parameter object, and user-behaviour events: named
// events wrapped in the player's standing, sent only when the host enables them. The
// standing comes from a source set by the owners of progress and wallet.
class FirebaseAnalyticsUtil final : public engine::EngineModule {
public:
    using InfoSource = std::function<UserBehaviorInfo()>;

    explicit FirebaseAnalyticsUtil(engine::Engine&) {}

    static FirebaseAnalyticsUtil& Instance();

    // Sends a named event; `json` is its parameter object text, when there is one.
    static void SendEvent(const std::string& eventName, const std::optional<std::string>& json = std::nullopt);
    // Sends the event in the user-behaviour envelope when the host enables such events.
    static void recordUserBehavior(const std::string& eventName, const std::string& additional = {});
    // The envelope: {"info":"<passed>@<coins>@<hearts>"} plus "ext" for a non-empty extra text.
    static std::string BuildEnvelope(const UserBehaviorInfo& info, const std::string& additional);

    // Where the standing is read (empty: every number reads 0).
    void SetInfoSource(InfoSource source) { infoSource_ = std::move(source); }
    UserBehaviorInfo CurrentInfo() const { return infoSource_ ? infoSource_() : UserBehaviorInfo{}; }

private:
    InfoSource infoSource_;
};

}  // namespace game
