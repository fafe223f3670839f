#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A tree of root nodes. The engine holds one active scene at a time plus the
// persistent scene of nodes marked to survive scene changes.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(size_t index) const { return roots_[index].get(); }
    // Creates a live root node.
    GameObject* CreateRoot(std::string name);
    // A node by path from the roots ("Canvas/BottomBar/PauseButton"); inactive nodes count.
    GameObject* FindByPath(std::string_view path) const;
    // Every node with this name, depth first.
    std::vector<GameObject*> FindAllByName(std::string_view name) const;
    // Calls fn for every node of the scene, depth first, roots in order.
    void ForEachNode(const std::function<void(GameObject&)>& fn) const;

    // Destroys every node now (used when the scene is unloaded).
    void Clear();

private:
    friend class GameObject;
    friend class SceneManager;

    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    int RootIndex(const GameObject* root) const;

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
