/*
 * Sends the back key to a configured scene, returning false for an empty or unknown target.
 */
#include "game/ui/navigation/PlaceholderScreen.h"

#include "game/ui/navigation/NavigationButton.h"

namespace game {

bool PlaceholderScreen::HandleBackEvent() {
    if (backTarget.empty()) return false;
    return NavigationButton::Navigate(backTarget, 1, 1);
}

}  // namespace game
