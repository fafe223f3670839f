#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Random;

// How a shake moves.
struct ShakeSettings {
    float duration = 1;
    Vec3 strength{1, 1, 0};   // largest offset along each axis
    int vibrato = 10;         // shakes per second
    float randomness = 90;    // degrees a shake may turn away from going straight back
    bool snapping = false;    // whole-number values only
    bool fadeOut = true;      // shakes weaken to nothing towards the end
    bool singleAxis = false;  // shakes one value (a rotation) along x only
};

// Shakes a value around the one it has when the tween starts and ends exactly there.
// The shake points are drawn from the engine's random source when the shake starts, so
// a seeded engine shakes the same way every run.
class ShakeTweener final : public Tweener {
public:
    ShakeTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Random& random,
                 ShakeSettings settings);

    void Begin(bool from, bool relative) override;
    void Step(float t, int cycle) override;

    const Vec3& start() const { return start_; }
    // Offsets from the start at each shake point; the first and last are zero.
    const std::vector<Vec3>& offsets() const { return offsets_; }

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    Random& random_;
    ShakeSettings settings_;
    Vec3 start_;
    std::vector<Vec3> offsets_;
};

}  // namespace engine
