#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sprite/ParticleEmission.h"

namespace engine {

class Sprite;

// Simple sprite bursts in world space: each particle leaves the emitter in a random
// direction within the spread, falls with gravity, and fades and resizes over its life.
class ParticleEmitter : public Component {
public:
    std::shared_ptr<Sprite> sprite;  // none: small white squares
    int burstCount = 20;
    float emissionRate = 0;  // particles per second while playing, besides the burst
    float duration = 1;      // seconds of emission after Play (with emissionRate)
    float lifetime = 1;
    float speed = 3;              // world units per second
    float speedVariation = 0.5f;  // fraction of the speed chosen at random
    float direction = 90;         // degrees, counter-clockwise from the right
    float spread = 360;           // degrees around the direction
    Vec2 gravity{0, -5};
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 0.3f;  // world units
    float endSize = 0.1f;
    int sortingOrder = 0;
    bool playOnAwake = false;
    bool unscaledTime = false;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    // Emits the burst and starts the emission period.
    void Play();
    // Stops emitting; with `clear` the live particles vanish too.
    void Stop(bool clear = false);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emission_.emitting() || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    std::vector<Particle> particles_;
    ParticleEmission emission_;
};

}  // namespace engine
