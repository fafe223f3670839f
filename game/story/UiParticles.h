#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sprite/ParticleEmission.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}

namespace game {

// Sparks drawn inside a canvas, so effects over dialogs and the level screen stay on top
// of them (the engine's sprite particles draw below every canvas). Sizes, speeds and
// gravity are canvas units; with `simulateInWorld` the sparks stay where they were
// emitted while the node moves, which leaves a trail.
class UiParticles : public engine::Graphic {
public:
    std::shared_ptr<engine::Sprite> sprite;  // none: plain squares
    int burstCount = 20;
    float emissionRate = 0;  // sparks per second while emitting, besides the burst
    float duration = 1;      // seconds of emission after Play
    float lifetime = 0.8f;
    float lifetimeVariation = 0.3f;  // fraction of the lifetime chosen at random
    float speed = 400;
    float speedVariation = 0.5f;
    float direction = 90;  // degrees, counter-clockwise from the right
    float spread = 360;
    engine::Vec2 gravity{0, -600};
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White().WithAlpha(0);
    float startSize = 40;
    float endSize = 10;
    float spin = 0;  // degrees per second, each spark turning either way
    bool simulateInWorld = false;
    bool playOnAwake = false;
    bool unscaledTime = false;

    struct Spark {
        engine::Vec2 position;  // local units, or world units with simulateInWorld
        engine::Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float angle = 0;
        float spin = 0;
    };

    UiParticles() { raycastTarget = false; }

    // Emits the burst and starts the emission period.
    void Play();
    // Stops emitting; with `clear` the live sparks vanish too.
    void Stop(bool clear = false);
    bool isPlaying() const { return emission_.emitting() || !sparks_.empty(); }
    bool isEmitting() const { return emission_.emitting(); }
    const std::vector<Spark>& sparks() const { return sparks_; }

    void Populate(engine::GraphicDrawContext& ctx, const engine::Rect& rect) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    std::vector<Spark> sparks_;
    engine::ParticleEmission emission_;
};

}  // namespace game
