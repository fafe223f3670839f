#pragma once

#include <vector>

namespace engine {

class GameObject;

// Runs the layout of one user-interface tree: the sizes children want are gathered
// from the leaves up, then groups and fitters set sizes and positions from the root
// down, first for widths and then for heights (a text's height depends on its width).
class LayoutRebuilder {
public:
    void Rebuild(GameObject& root);

private:
    std::vector<GameObject*> nodes_;  // nodes with layout controllers, pre-order; reused
};

}  // namespace engine
