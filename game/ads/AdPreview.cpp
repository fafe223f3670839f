/*
 * Requests one ad on start, then polls each frame until it is ready and shows it once.
 */
#include "game/ads/AdPreview.h"

#include "game/foundation/AndroidAdBridge.h"

namespace game {

void AdPreview::Start() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
}

void AdPreview::Update() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    if (shown_ || !bridge || !bridge->IsAdLoadedWhenShow(viewId)) return;
    // From here on, Update returns early.
    shown_ = true;
    bridge->ShowAd(viewId);
}

}  // namespace game
