/*
 * Hands out the install event of the current engine's TrfEvent module.
 */
#include "game/crosspromo/TrfEvent.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

HostGameEvent<const std::string&>& TrfEvent::TransFlowAdInstalled() {
    return CurrentModule<TrfEvent>().transFlowAdInstalled;
}

}  // namespace game
