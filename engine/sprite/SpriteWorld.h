#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;
class SpriteRenderer;
class BoxCollider2D;
class ParticleEmitter;
class GameObject;

// The live cameras, sprite renderers and colliders of an engine, in the order they
// were enabled, so that drawing and picking never search the scene tree.
class SpriteWorld final : public EngineModule {
public:
    explicit SpriteWorld(Engine& engine);
    ~SpriteWorld() override;

    Camera* mainCamera();
    // The camera used when the scene has none: at the origin, fitted to the screen.
    Camera& defaultCamera();

    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(SpriteRenderer* renderer);
    void Remove(SpriteRenderer* renderer);
    void Add(BoxCollider2D* collider);
    void Remove(BoxCollider2D* collider);
    void Add(ParticleEmitter* emitter);
    void Remove(ParticleEmitter* emitter);
    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }

    const std::vector<SpriteRenderer*>& renderers() const { return renderers_; }
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_; }
    // Renderers sorted by sorting order (stable: equal orders keep enable order), reused per frame.
    const std::vector<SpriteRenderer*>& SortedRenderers();

    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    std::vector<Camera*> cameras_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteRenderer*> sorted_;
    std::vector<BoxCollider2D*> colliders_;
    std::vector<ParticleEmitter*> emitters_;
    std::unique_ptr<GameObject> defaultCameraNode_;
    Camera* defaultCamera_ = nullptr;
};

}  // namespace engine
