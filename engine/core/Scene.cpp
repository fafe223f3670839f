/*
 * Owns the root nodes of a scene and, through them, their whole trees. Adding a root makes its
 * tree live and refreshes its active state, while detaching hands ownership back to the caller.
 * Searches walk the roots in order and pass over matching nodes that are marked for destruction.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject* Scene::CreateRoot(std::string name) {
    auto node = GameObject::CreateDormant(std::move(name));
    GameObject* raw = node.get();
    AddRoot(std::move(node));
    return raw;
}

// A negative or too large index appends. The node is in roots_ and its tree has its scene before
// the active state is refreshed, so hooks run by that step can already find it.
void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    GameObject* raw = root.get();
    raw->parent_ = nullptr;
    if (index < 0 || index > static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(root));
    } else {
        roots_.insert(roots_.begin() + index, std::move(root));
    }
    raw->SetSceneRecursive(this);
    raw->RefreshActiveState();
}

// Only ownership moves: the node's scene pointer and active state are not touched here. Returns
// null when the node is not a root of this scene.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

int Scene::RootIndex(const GameObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

// "/Canvas/Panel/Button" splits into head "Canvas" and rest "Panel/Button". Several roots may
// share a name, so a miss under one moves on to the next.
GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& r : roots_) {
        if (r->name() != head || r->isDestroying()) continue;
        if (GameObject* found = rest.empty() ? r.get() : r->Find(rest)) return found;
    }
    return nullptr;
}

// Visits parents before children, in sibling order; pushing in reverse makes the first sibling pop
// first. Children are read after fn returns, so those it adds to the current node are visited too.
// The stack holds raw pointers, so fn must not free nodes still waiting on it.
void Scene::ForEachNode(const std::function<void(GameObject&)>& fn) const {
    std::vector<GameObject*> stack;
    for (size_t i = roots_.size(); i-- > 0;) stack.push_back(roots_[i].get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        fn(*g);
        for (size_t i = g->childCount(); i-- > 0;) stack.push_back(g->GetChild(i));
    }
}

std::vector<GameObject*> Scene::FindAllByName(std::string_view name) const {
    std::vector<GameObject*> out;
    ForEachNode([&](GameObject& g) {
        if (g.name() == name && !g.isDestroying()) out.push_back(&g);
    });
    return out;
}

void Scene::Clear() {
    // Tear every root down before freeing any, so OnDestroy never meets freed nodes.
    for (auto& r : roots_) ComponentLifecycle::TearDown(*r);
    // Swapping first leaves roots_ empty while the nodes are freed, so a scene search made from a
    // destructor finds no half-destroyed tree.
    std::vector<std::unique_ptr<GameObject>> doomed;
    doomed.swap(roots_);
    doomed.clear();
}

}  // namespace engine
