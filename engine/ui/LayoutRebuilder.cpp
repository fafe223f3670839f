/*
 * Lists the active nodes that carry an enabled layout controller, parents ahead of their children,
 * and runs two passes over that list per axis. Calculation walks it backwards and placement walks
 * it forwards. Widths are applied before heights are calculated, so swapping the axes would feed
 * height calculations stale widths.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

bool HasController(const GameObject& node) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.GetComponentAt(i);
        if (dynamic_cast<ILayoutController*>(c) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// An inactive node ends the descent for its whole subtree, while a node without a controller is
// left out but its children are still searched.
void Collect(GameObject& node, std::vector<GameObject*>& out) {
    if (!node.activeInHierarchy()) return;
    if (HasController(node)) out.push_back(&node);
    for (size_t i = 0; i < node.childCount(); ++i) Collect(*node.GetChild(i), out);
}

void Calculate(GameObject& node, int axis) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.GetComponentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void Set(GameObject& node, int axis) {
    // Self-sizing controllers first, so the node's groups see its final size.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < node.componentCount(); ++i) {
            Component* c = node.GetComponentAt(i);
            auto* l = dynamic_cast<ILayoutController*>(c);
            if (!l || !c->isActiveAndEnabled() || l->controlsSelf() != (pass == 0)) continue;
            if (axis == 0) {
                l->SetLayoutHorizontal();
            } else {
                l->SetLayoutVertical();
            }
        }
    }
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    // The member list keeps its capacity between runs. It holds plain pointers, so layout
    // callbacks must not destroy collected nodes.
    std::vector<GameObject*>& nodes = nodes_;
    nodes.clear();
    Collect(root, nodes);
    if (nodes.empty()) return;
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed pre-order reaches descendants before their ancestors. Testing i before
        // decrementing it handles index 0 and ends the unsigned countdown correctly.
        for (size_t i = nodes.size(); i-- > 0;) Calculate(*nodes[i], axis);
        for (GameObject* n : nodes) Set(*n, axis);
    }
}

}  // namespace engine
