#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Sits beside the ad bridge and hands its install reports to the offer records, which
// then announce TrfEvent.TransFlowAdInstalled.
class TrfInstallReceiver : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNewPkgInstalled(const std::string& pkg);
};

}  // namespace game
