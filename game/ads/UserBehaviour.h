#pragma once

#include "engine/core/Engine.h"

namespace game {

// Per-level counts of the player's video attempts and shop visits, kept in memory for
// the purchase offers.
class UserBehaviour final : public engine::EngineModule {
public:
    struct UserBehabiourInfo {
        int currentLevel = 0;
        int watchVideoCount = 0;
        int openShopCount = 0;
    };

    explicit UserBehaviour(engine::Engine&) {}

    static UserBehaviour& Instance();

    // Counts a video attempt on display level `level`; a new level starts the counts afresh.
    void RecordWatchVideoCnt(int level);
    int GetLevelVideoCnt() const { return info_.watchVideoCount; }
    void Reset();
    const UserBehabiourInfo& info() const { return info_; }

private:
    UserBehabiourInfo info_;
};

}  // namespace game
