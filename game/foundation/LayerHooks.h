#pragma once

#include <functional>

namespace game {

class AndroidAdBridge;

// Answers a lower subsystem needs from a higher one, filled in once by the game's composition
// (game/GameWiring.cpp) so that the lower one never includes the higher. Until then each
// answers as if the higher subsystem had nothing to say.
struct LayerHooks {
    // The rewarded-video placements register their callbacks on a new ad bridge.
    std::function<void(AndroidAdBridge&)> setUpAdBridge;
    // The story level being played, counted across chapters.
    std::function<int()> displayLevel;
    // How many clues the current chapter holds.
    std::function<int()> chapterClueCount;
    // The player's hearts now.
    std::function<int()> hearts;

    static LayerHooks& Get();

    void SetUpAdBridge(AndroidAdBridge& bridge) const;
    int DisplayLevel() const;
    int ChapterClueCount() const;
    int Hearts() const;
};

}  // namespace game
