/*
 * Builds and changes the node tree and runs component lifecycles as nodes gain or lose activity. A
 * node is owned by its parent, its scene or, while dormant, by whoever holds its pointer;
 * attaching it sets the scene for the subtree and then recomputes the active state, which is what
 * triggers Awake and OnEnable. Destroying a live node or component only queues it, and the engine
 * later calls DestroyNow to run the closing hooks and free it. Hooks can change the tree while it
 * is being walked, so flags are set before hooks are called.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
Engine& RequireCurrentEngine() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine is running");
    return *e;
}
}  // namespace

void ComponentLifecycle::Enable(Component& c) {
    GameObject* go = c.gameObject_;
    // Enabling is a no-op on an inactive node, so callers may repeat it freely; the flags below
    // keep Awake and OnEnable from running twice.
    if (!go->activeInHierarchy_ || c.destroyed_) return;
    if (!c.awoken_) {
        // Awake runs as soon as the node is active, even if the component itself is disabled. The
        // flag is set first so that a nested call from Awake does not run it again.
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated the node or destroyed the component, in which case OnEnable
        // must not follow.
        if (!go->activeInHierarchy_ || c.destroyed_) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        Engine& e = go->engine();
        // Registered before OnEnable runs: if OnEnable disables the component, Disable finds the
        // slot and removes it. Registering afterwards would leave a disabled component in the
        // update list.
        e.RegisterUpdatable(&c);
        if (!c.started_) e.QueueStart(&c);
        c.OnEnable();
    }
}

void ComponentLifecycle::Disable(Component& c) {
    // OnDisable is paired with OnEnable, so a component that was never enabled gets neither this
    // hook nor the cleanup.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Engine& e = c.gameObject_->engine();
    e.UnregisterUpdatable(&c);
    e.routines().StopAll(c);
    c.OnDisable();
}

void ComponentLifecycle::TearDown(GameObject& root) {
    if (!root.isLive()) return;
    // Disable the whole subtree first so OnDestroy handlers see a quiet tree.
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        nodes.push_back(g);
        // Children are pushed in reverse so they are popped in order: a root with children A
        // (holding A1) and B gives root, A, A1, B.
        for (size_t i = g->children_.size(); i-- > 0;) stack.push_back(g->children_[i].get());
    }
    for (GameObject* g : nodes) {
        // With these flags set, handlers cannot wake the node again: Enable returns early,
        // RefreshActiveState keeps it inactive and Destroy ignores it.
        g->activeInHierarchy_ = false;
        g->pendingDestroy_ = true;
        for (auto& c : g->components_) Disable(*c);
    }
    for (GameObject* g : nodes) {
        for (auto& c : g->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            // A component whose node was never active has not had Awake, so it gets no OnDestroy
            // either.
            if (c->awoken_) c->OnDestroy();
        }
    }
}

void ComponentLifecycle::DestroyNow(GameObject& object) {
    // Must come before the detach, while the node still has its place in the tree and handlers can
    // reach its parent and scene. The flags it sets also keep the destructor from tearing the
    // subtree down again.
    TearDown(object);
    std::unique_ptr<GameObject> owned = object.DetachFromParentOrScene();
    // `owned` frees the subtree here; handles to it stop resolving.
}

void ComponentLifecycle::DestroyNow(Component& c) {
    GameObject* go = c.gameObject_;
    if (!c.destroyed_) {
        if (go->isLive()) Disable(c);
        c.destroyed_ = true;
        if (c.awoken_) c.OnDestroy();
    }
    // Frees the component, so `c` must not be used after this.
    go->RemoveComponentNow(&c);
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Covers a live node freed by its owner without passing through DestroyNow, so its components
    // still get their closing hooks.
    if (isLive() && !pendingDestroy_) ComponentLifecycle::TearDown(*this);
    // Children before components, so a child's OnDestroy never meets a freed parent component.
    children_.clear();
    components_.clear();
}

// The parent, or the current engine's active scene when there is none, owns the new node; the
// returned pointer does not. Under a dormant parent the node stays dormant.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto node = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = node.get();
    if (parent) {
        parent->AddChild(std::move(node));
    } else {
        RequireCurrentEngine().scenes().active().AddRoot(std::move(node));
    }
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDormant(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

namespace {
// The map leads from each original node and component to its copy; the list holds the component
// pairs whose fields still have to be copied.
struct CloneState {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
};

std::unique_ptr<GameObject> CloneNode(const GameObject& src, CloneState& state) {
    auto dst = GameObject::CreateDormant(src.name());
    // The copy is dormant, so this only records the flag and no hook runs.
    dst->SetActive(src.activeSelf());
    dst->transform().CopyFrom(src.transform());
    state.map.map[&src] = dst.get();
    for (size_t i = 0; i < src.componentCount(); ++i) {
        const Component* c = src.GetComponentAt(i);
        const ComponentType* type = ComponentRegistry::Global().Find(std::type_index(typeid(*c)));
        if (!type || !type->create) {
            throw std::logic_error("cannot copy a component of an unregistered type on node '" + src.name() + "'");
        }
        // Awake does not run here because the copy is inactive; it waits until the finished tree
        // is attached.
        Component* copy = dst->AddComponent(*type);
        copy->SetEnabled(c->enabled());
        state.map.map[c] = copy;
        state.components.emplace_back(c, copy);
    }
    for (size_t i = 0; i < src.childCount(); ++i) {
        dst->AddChild(CloneNode(*src.GetChild(i), state));
    }
    return dst;
}
}  // namespace

std::unique_ptr<GameObject> GameObject::CloneDormant(const GameObject& original) {
    CloneState state;
    auto root = CloneNode(original, state);
    // Fields are copied in a second pass because a component may refer to a node cloned after it,
    // such as a root component pointing at a child. By now the map holds every copy.
    for (auto& [src, dst] : state.components) {
        const ComponentType* type = ComponentRegistry::Global().Find(std::type_index(typeid(*src)));
        // The type needs no null check, since CloneNode has already thrown for unregistered ones.
        for (const FieldDesc& f : type->fields) f.copy(*src, *dst, state.map);
    }
    return root;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    // The copy is complete before it is attached, so Awake and OnEnable see the copied field
    // values rather than defaults.
    auto copy = CloneDormant(original);
    GameObject* raw = copy.get();
    if (parent) {
        parent->AddChild(std::move(copy));
    } else {
        RequireCurrentEngine().scenes().active().AddRoot(std::move(copy));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    if (!object->isLive()) {
        // Dormant nodes have no lifecycle; a dormant child goes at once, a dormant
        // root belongs to whoever holds its owning pointer.
        if (object->parent_) object->DetachFromParentOrScene();
        return;
    }
    // Set at once, although the hooks run later: a second Destroy is ignored and Find no longer
    // returns the node.
    object->pendingDestroy_ = true;
    object->engine().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    GameObject* go = component->gameObject_;
    if (!go->isLive()) {
        go->RemoveComponentNow(component);
        return;
    }
    // No flag marks the wait, so the same component can be queued twice; the later entry then
    // resolves to null and is skipped.
    go->engine().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->isLive()) return;
    // Only roots belong to a scene directly, so asking this for a child moves the whole tree it
    // sits in.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene& persistent = root->engine().scenes().persistent();
    if (root->scene_ == &persistent) return;
    auto owned = root->DetachFromParentOrScene();
    persistent.AddRoot(std::move(owned));
}

// Nodes outside a scene borrow the current engine, and this throws when none is running.
Engine& GameObject::engine() const { return scene_ ? scene_->engine() : RequireCurrentEngine(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveState();
}

void GameObject::RefreshActiveState() {
    // A node is active only if its parent is too: with an inactive parent, SetActive(true) just
    // records the wish until the parent is activated.
    bool shouldBeActive = isLive() && !pendingDestroy_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged state also ends the descent, because children depend on nothing above this node
    // except its own state.
    if (shouldBeActive == activeInHierarchy_) return;
    activeInHierarchy_ = shouldBeActive;
    // Hooks called below may free this node, so it is held through a handle that can be tested
    // afterwards.
    Ref<GameObject> self(this);
    if (shouldBeActive) {
        // The size is read again on each step, as a hook may add components. Those were already
        // enabled when attached, so enabling them here has no further effect.
        for (size_t i = 0; i < components_.size() && self && activeInHierarchy_; ++i)
            ComponentLifecycle::Enable(*components_[i]);
    } else {
        for (size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::Disable(*components_[i]);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    // Handles are collected up front because a child's hooks may free, move or add siblings; a
    // child that has left this parent is passed over.
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (GameObject* g = k.Get(); g && g->parent_ == this) g->RefreshActiveState();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Enable, which reads the node through this pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) ComponentLifecycle::Enable(*raw);
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create) throw std::logic_error("component type '" + type.name + "' cannot be created");
    auto c = type.create();
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

// Only frees the component; a live one must have had its closing hooks run by the caller.
void GameObject::RemoveComponentNow(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    if (!raw) return nullptr;
    raw->parent_ = this;
    // With three children, index 1 makes the new node the second, while -1 or 7 puts it last.
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    // The scene comes first, because enabling components looks up the engine through it.
    raw->SetSceneRecursive(scene_);
    raw->RefreshActiveState();
    return raw;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    // The scene and active flags stay as they were, so moving a node between two active parents of
    // one scene runs neither OnDisable nor OnEnable.
    owned->parent_ = nullptr;
    return owned;
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(size_t index) {
    // Live nodes are refused, since a detached child would still point at its scene and count as
    // active.
    if (isLive() || index >= children_.size()) return nullptr;
    return DetachChild(children_[index].get());
}

std::unique_ptr<GameObject> GameObject::DetachFromParentOrScene() {
    if (parent_) return parent_->DetachChild(this);
    if (scene_) return scene_->DetachRoot(this);
    // A dormant root is held by its creator, so there is no owning pointer to hand back.
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!parent_ && !scene_) {
        throw std::logic_error("a dormant root belongs to its creator; attach it with AddChild");
    }
    if (newParent == parent_) return;
    // Such a move would make the subtree own itself, cut off from every scene.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        throw std::logic_error("a node cannot become a child of itself or of its own descendant");
    }
    // Read before detaching, while the old parent still takes part in the result.
    Affine2 world = transform_.WorldMatrix();
    Vec3 worldPos = transform_.position();
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    std::unique_ptr<GameObject> owned = DetachFromParentOrScene();
    if (newParent) {
        newParent->AddChild(std::move(owned));
    } else if (targetScene) {
        targetScene->AddRoot(std::move(owned));
    } else {
        throw std::logic_error("a dormant node cannot become a root; keep it under a parent");
    }
    if (worldPositionStays) {
        Affine2 parentWorld = newParent ? newParent->transform_.WorldMatrix() : Affine2::Identity();
        // Expresses the old world matrix in the new parent's space: world scale 6 under a parent
        // of scale 2 becomes local scale 3.
        Affine2 local = parentWorld.Inverse() * world;
        Vec2 s = local.AxisScale();
        // A negative determinant means the matrix is mirrored; the mirroring is carried by the y
        // scale.
        if (local.Determinant() < 0) s.y = -s.y;
        transform_.localScale = s;
        transform_.localRotation = local.RotationDegrees();
        transform_.SetPosition(worldPos);
    }
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    // A dormant root has no siblings and reports 0.
    return scene_ ? scene_->RootIndex(this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto move = [this, index](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        if (it == list.end()) return;
        auto owned = std::move(*it);
        list.erase(it);
        // Clamped after the removal, so the index counts the remaining siblings: in [A, B, C, D],
        // moving A to 2 gives [B, C, A, D].
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, std::move(owned));
    };
    if (parent_) {
        move(parent_->children_);
    } else if (scene_) {
        move(scene_->roots_);
    }
}

// The huge index is cut down to the end of the list by the clamp.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows exact names downwards, one per segment, taking the first match that is not being
// destroyed. It does not go back to try a second child of the same name. An empty path gives this
// node, and "a//b" works like "a/b".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        for (const auto& c : node->children_) {
            if (c->name_ == part && !c->pendingDestroy_) {
                next = c.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Names are put in front while climbing, so the root comes first, as in "Canvas/Panel/Ok".
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// The search starts at the parent, so a node is not a child of itself; SetParent tests that case
// separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

}  // namespace engine
