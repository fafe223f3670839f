#pragma once

#include "engine/core/Math.h"

namespace engine {

class Random;

// When particles leave an emitter: a burst on start, then a steady rate until the
// emission period ends; shared by the world-space emitter and canvas effects.
class ParticleEmission {
public:
    // Starts the emission period.
    void Start();
    // Ends emission early.
    void Stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    // Advances the period by `dt` and returns how many particles are due at `rate` per second.
    int Advance(float dt, float rate, float duration);

    // A launch velocity: `direction` (degrees) turned at random within `spread`, and
    // `speed` varied by up to the fraction `speedVariation` either way.
    static Vec2 LaunchVelocity(Random& rng, float direction, float spread, float speed, float speedVariation);

private:
    bool emitting_ = false;
    float time_ = 0;
    float carry_ = 0;  // fraction of a particle owed to the next frame
};

}  // namespace engine
