#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/SceneInstances.h"
#include "game/foundation/TimeUtil.h"

namespace game {

// The server-synchronised clock: asks the host once for the server's Unix time and then
// advances it with a monotonic stopwatch (the engine's real-time clock), so changing the
// device clock cannot move it. Until the first answer it reads the device clock.
class SyncTime final : public SceneSingleton<SyncTime> {
public:
    // The name under which the host addresses this receiver.
    static constexpr const char* RECEIVER = "SyncTime";

    // Asks the host for the server time; the answer arrives as OnTimestampSynced.
    void SyncServerTime();
    // The host's answer: the server's Unix time in seconds as decimal text.
    void OnTimestampSynced(const std::string& time);
    // A host message that only goes to the debug log.
    void OnLoginFail(const std::string& msg);

    // Server now in Unix seconds.
    int GetServerTimestamp() const;
    // Server now as a local date-time.
    DateTime ServerTime() const;

    int64_t syncedTimestamp() const { return syncedTimestamp_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Server now in seconds, before rounding; only valid once synchronised.
    double ServerSeconds() const;

    int64_t syncedTimestamp_ = 0;
    double stopwatchStart_ = 0;  // engine clock reading at the last synchronisation
};

}  // namespace game
