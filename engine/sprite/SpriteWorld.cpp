/*
 * Keeps lists of raw pointers to the enabled cameras, renderers, colliders and emitters, which it
 * does not own. Cameras and emitters add themselves when enabled and must remove themselves when
 * disabled, or a list would keep a stale pointer. The default camera is the exception: its node
 * belongs to this module.
 */
#include "engine/sprite/SpriteWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

SpriteWorld::SpriteWorld(Engine& engine) : engine_(engine) {
    // Anything that has cameras or sprites gets drawn.
    engine.Get<RenderSystem>();
}

SpriteWorld::~SpriteWorld() = default;

Camera* SpriteWorld::mainCamera() {
    for (Camera* c : cameras_)
        if (c->isMain) return c;
    if (!cameras_.empty()) return cameras_.front();
    return &defaultCamera();
}

Camera& SpriteWorld::defaultCamera() {
    if (!defaultCamera_) {
        // Made on first need; the node owns the camera, so the raw pointer lasts as long as
        // defaultCameraNode_.
        defaultCameraNode_ = GameObject::CreateDormant("DefaultCamera");
        defaultCamera_ = defaultCameraNode_->AddComponent<Camera>();
    }
    return *defaultCamera_;
}

namespace {
template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
    // A repeated add keeps the item's first position, and with it the enable order.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

void SpriteWorld::Add(Camera* camera) { AddUnique(cameras_, camera); }
void SpriteWorld::Remove(Camera* camera) { RemoveItem(cameras_, camera); }
void SpriteWorld::Add(SpriteRenderer* renderer) { AddUnique(renderers_, renderer); }
void SpriteWorld::Remove(SpriteRenderer* renderer) {
    RemoveItem(renderers_, renderer);
    // The last sorted list may still hold this renderer, so it leaves that one too.
    RemoveItem(sorted_, renderer);
}
void SpriteWorld::Add(BoxCollider2D* collider) { AddUnique(colliders_, collider); }
void SpriteWorld::Remove(BoxCollider2D* collider) { RemoveItem(colliders_, collider); }
void SpriteWorld::Add(ParticleEmitter* emitter) { AddUnique(emitters_, emitter); }
void SpriteWorld::Remove(ParticleEmitter* emitter) { RemoveItem(emitters_, emitter); }

const std::vector<SpriteRenderer*>& SpriteWorld::SortedRenderers() {
    // Rebuilt on each call, so a changed sortingOrder takes effect; the next call overwrites the
    // list returned before.
    sorted_.assign(renderers_.begin(), renderers_.end());
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return sorted_;
}

}  // namespace engine
