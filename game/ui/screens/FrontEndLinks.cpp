/*
 * Finds the links through the current engine and passes the launch link on at most once.
 */
#include "game/ui/screens/FrontEndLinks.h"

#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

FrontEndLinks& FrontEndLinks::Current() { return CurrentModule<FrontEndLinks>(); }

void FrontEndLinks::ReadLaunchLinkOnce() {
    FrontEndLinks& links = Current();
    if (links.launchLinkRead) return;
    // Set before the handler is checked, so a link read while none is installed is not offered
    // again.
    links.launchLinkRead = true;
    const auto url = PlatformUtils::GetLaunchURLString();
    if (url && !url->empty() && links.handleLaunchLink) links.handleLaunchLink(*url);
}

}  // namespace game
