/*
 * Decides whether a node may be interacted with by walking from it up through its parents and
 * asking the enabled canvas groups on each.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* node) {
    for (const GameObject* g = node; g; g = g->parent()) {
        bool stop = false;
        for (size_t i = 0; i < g->componentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(g->GetComponentAt(i));
            if (!group || !group->isActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            // Only noted here, so another group on the same node can still refuse before the walk
            // ends.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
