/*
 * Keeps counts for one level at a time: video attempts on levels 5, 5, 6 leave watchVideoCount at
 * 1, 2, 1.
 */
#include "game/ads/UserBehaviour.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

UserBehaviour& UserBehaviour::Instance() { return CurrentModule<UserBehaviour>(); }

void UserBehaviour::RecordWatchVideoCnt(int level) {
    if (level != info_.currentLevel) Reset();
    info_.currentLevel = level;
    ++info_.watchVideoCount;
}

void UserBehaviour::Reset() {
    info_.watchVideoCount = 0;
    info_.openShopCount = 0;
}

}  // namespace game
