#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fades, locks or lets the pointer through a whole subtree at once: its alpha
// multiplies down the tree, and so do interactable and blocksRaycasts (as "and").
class CanvasGroup : public UiBehaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // This group starts a new chain instead of combining with the groups above it.
    bool ignoreParentGroups = false;

    CanvasGroup() : UiBehaviour(Kind::CanvasGroup) {}

    // Whether the groups on and above `node` allow interaction.
    static bool AllowsInteraction(const GameObject* node);
};

}  // namespace engine
