/*
 * Listens to the ad bridge on its own game object from Awake to OnDestroy and passes each
 * installed package on to TransferFlowAdManager.
 */
#include "game/crosspromo/TrfInstallReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/foundation/AndroidAdBridge.h"

namespace game {

void TrfInstallReceiver::Awake() {
    auto* bridge = GetComponent<AndroidAdBridge>();
    if (!bridge) {
        engine::log::Warning("{}: no AndroidAdBridge beside the install receiver", gameObject()->Path());
        return;
    }
    bridge->newPkgInstalledEvent.Add(this, &TrfInstallReceiver::OnNewPkgInstalled);
}

void TrfInstallReceiver::OnDestroy() {
    // The bridge is looked up again, as Awake kept no pointer and may have found none.
    if (auto* bridge = GetComponent<AndroidAdBridge>()) bridge->newPkgInstalledEvent.RemoveAll(this);
}

void TrfInstallReceiver::OnNewPkgInstalled(const std::string& pkg) { TransferFlowAdManager::OnNewPkgInstalled(pkg); }

}  // namespace game
