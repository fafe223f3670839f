/*
 * Converts elapsed time into whole numbers of due particles and picks random launch velocities,
 * with Start resetting the clock and Advance closing the period itself once the duration is
 * reached.
 */
#include "engine/sprite/ParticleEmission.h"

#include <cmath>

#include "engine/platform/Random.h"

namespace engine {

void ParticleEmission::Start() {
    emitting_ = true;
    time_ = 0;
    carry_ = 0;
}

int ParticleEmission::Advance(float dt, float rate, float duration) {
    if (!emitting_) return 0;
    time_ += dt;
    int due = 0;
    if (rate > 0) {
        // At rate 10 and dt 0.25, carry_ reaches 2.5: two are due and 0.5 stays, so the next call
        // returns three.
        carry_ += rate * dt;
        due = static_cast<int>(carry_);
        carry_ -= static_cast<float>(due);
    }
    if (time_ >= duration) emitting_ = false;
    return due;
}

Vec2 ParticleEmission::LaunchVelocity(Random& rng, float direction, float spread, float speed, float speedVariation) {
    float angle = (direction + rng.Range(-spread * 0.5f, spread * 0.5f)) * DEG2RAD;
    float s = speed * (1 + rng.Range(-speedVariation, speedVariation));
    return {std::cos(angle) * s, std::sin(angle) * s};
}

}  // namespace engine
