/*
 * Each forwarder tests its hook first, because calling an empty std::function throws; an unset
 * hook answers 0, or does nothing for the bridge.
 */
#include "game/foundation/LayerHooks.h"

namespace game {

LayerHooks& LayerHooks::Get() {
    static LayerHooks hooks;
    return hooks;
}

void LayerHooks::SetUpAdBridge(AndroidAdBridge& bridge) const {
    if (setUpAdBridge) setUpAdBridge(bridge);
}

int LayerHooks::DisplayLevel() const { return displayLevel ? displayLevel() : 0; }
int LayerHooks::ChapterClueCount() const { return chapterClueCount ? chapterClueCount() : 0; }
int LayerHooks::Hearts() const { return hearts ? hearts() : 0; }

}  // namespace game
