#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Component;
class Engine;
class Scene;
struct ComponentType;

// False once a component has been torn down (defined with Component).
bool IsComponentAlive(const Component* component);

// A node of the scene tree: a name, an active flag, a rectangle transform, ordered
// children and components. A node is live while it belongs to a scene; nodes of
// templates (prefabs) are dormant: no lifecycle hook runs on them until a copy is made.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Creates a live node under `parent`, or as a root of the current engine's active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Creates a dormant node owned by the caller (used for templates).
    static std::unique_ptr<GameObject> CreateDormant(std::string name);

    // Copies a node tree with its components' serialized fields; references inside the
    // tree are remapped to the copy. The copy is placed under `parent` (or as a root of
    // the active scene) keeping its anchored placement.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // A dormant copy owned by the caller.
    static std::unique_ptr<GameObject> CloneDormant(const GameObject& original);

    // Marks the node for destruction at the end of the frame (children go with it).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Moves a root node into the scene that survives scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Live: part of a scene, so lifecycle hooks run.
    bool isLive() const { return scene_ != nullptr; }
    bool isDestroying() const { return pendingDestroy_; }
    Scene* scene() const { return scene_; }
    // The engine that runs this node's scene, or the current engine for dormant nodes.
    Engine& engine() const;

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_[index].get(); }
    // Re-parents the node (null: root of its scene). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the anchored placement is kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    // Takes ownership of a dormant tree (or a detached node) as the child at `index`
    // (-1: last); it becomes live when this node is.
    GameObject* AddChild(std::unique_ptr<GameObject> child, int index = -1);
    // Takes a child of a dormant node out of the tree and hands it to the caller (a scene
    // template's children become the scene's roots this way); null for live nodes.
    std::unique_ptr<GameObject> ReleaseChild(size_t index);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by relative path "a/b/c"; inactive nodes are found too.
    GameObject* Find(std::string_view path) const;
    // Slash-separated names from the scene root down to this node.
    std::string Path() const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentAlive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentAlive(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && isLive()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_[index].get(); }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class ComponentLifecycle;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && isLive()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentAlive(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    std::unique_ptr<GameObject> DetachFromParentOrScene();
    void SetSceneRecursive(Scene* scene);
    // Recomputes activeInHierarchy below this node and runs enable/disable hooks.
    void RefreshActiveState();
    void RemoveComponentNow(Component* component);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    RectTransform transform_{this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
