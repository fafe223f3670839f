/*
 * Sends named analytics events through PlatformUtils, either as given or wrapped with the player's
 * standing. recordUserBehavior takes that standing from the module instance's info source and
 * sends the envelope in place of plain parameter text.
 */
#include "game/services/FirebaseAnalyticsUtil.h"

#include "engine/core/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/FireBaseParamsName.h"

namespace game {

FirebaseAnalyticsUtil& FirebaseAnalyticsUtil::Instance() { return CurrentModule<FirebaseAnalyticsUtil>(); }

void FirebaseAnalyticsUtil::SendEvent(const std::string& eventName, const std::optional<std::string>& json) {
    PlatformUtils::ReportEventByFireBase(eventName, json);
}

std::string FirebaseAnalyticsUtil::BuildEnvelope(const UserBehaviorInfo& info, const std::string& additional) {
    nlohmann::json envelope = nlohmann::json::object();
    // 12 levels passed, 300 coins and 5 hearts give "12@300@5".
    envelope[FireBaseParamsName::PARAMS_INFO] =
        fmt::format("{}@{}@{}", info.passedDisplayLevel, info.coins, info.hearts);
    // The extra text goes in as one JSON string; it is not parsed or merged.
    if (!additional.empty()) envelope[FireBaseParamsName::PARAMS_EXT] = additional;
    return engine::DumpJson(envelope);
}

void FirebaseAnalyticsUtil::recordUserBehavior(const std::string& eventName, const std::string& additional) {
    // Tested first, so the info source is not run while the log is off.
    if (!PlatformUtils::IsUserBehaviorLogEnable()) return;
    PlatformUtils::ReportEventByFireBase(eventName, BuildEnvelope(Instance().CurrentInfo(), additional));
}

}  // namespace game
