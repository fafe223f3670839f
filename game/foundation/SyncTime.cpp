/*
 * Keeps server time as a stored timestamp plus the engine clock's advance since it arrived. Start
 * sends the request through PlatformUtils, and the answer comes back through the receiver that
 * Awake registers on HostBridge. Until a positive timestamp is stored, both public getters fall
 * back to the device clock.
 */
#include "game/foundation/SyncTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/DecimalText.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/OnceLog.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

void SyncTime::Awake() {
    SceneSingleton::Awake();
    engine().Get<HostBridge>().RegisterReceiver(
        RECEIVER, this,
        {
            {"OnTimestampSynced", [this](const std::string& text) { OnTimestampSynced(text); }},
            {"OnLoginFail", [this](const std::string& text) { OnLoginFail(text); }},
        });
}

void SyncTime::Start() { SyncServerTime(); }

void SyncTime::OnDestroy() {
    // Find with a null check lets teardown finish when the engine has no bridge.
    if (auto* bridge = engine().Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, this);
    SceneSingleton::OnDestroy();
}

void SyncTime::SyncServerTime() { PlatformUtils::SyncTime(); }

void SyncTime::OnTimestampSynced(const std::string& time) {
    const auto value = DecimalText::ParseLong(time);
    // Text that does not parse leaves the previous synchronisation in force.
    if (!value) {
        OnceLog::Report("server time", time, "SyncTime: the server time \"{}\" is not a decimal integer; ignored",
                        OnceLog::Clip(time));
        return;
    }
    engine::log::Debug("On server time synced: {},True", *value);
    syncedTimestamp_ = *value;
    // Must be taken together with the timestamp, because ServerSeconds adds only the time elapsed
    // since this reading.
    stopwatchStart_ = engine().clock().Now();
}

void SyncTime::OnLoginFail(const std::string& msg) { engine::log::Debug("Login fail:{}", msg); }

double SyncTime::ServerSeconds() const {
    const double elapsed = engine().clock().Now() - stopwatchStart_;
    return static_cast<double>(syncedTimestamp_) + elapsed;
}

int SyncTime::GetServerTimestamp() const {
    // Zero or a negative value counts as not yet synchronised.
    if (syncedTimestamp_ <= 0) return TimeUtil::GetCurrentUnixTimeStamp();
    // Nearest whole second, halves to the even neighbour.
    const double exact = ServerSeconds();
    const double below = std::floor(exact);
    const double fraction = exact - below;
    double rounded = below;
    // 10.7 gives 11; at exactly half, 10.5 stays at 10 because 10 is even, while 11.5 moves up to
    // 12.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1;
    return TimeUtil::ClampToInt(static_cast<int64_t>(rounded));
}

DateTime SyncTime::ServerTime() const {
    if (syncedTimestamp_ <= 0) return TimeUtil::LocalNow();
    return TimeUtil::UnixTimeStampToDateTime(static_cast<double>(GetServerTimestamp()));
}

}  // namespace game
