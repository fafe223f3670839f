#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Random;
}

namespace game {

// The side to which a reward's flight path bulges.
enum class ParticleMoveType { LeftUp = 0, LeftUpSmall = 1, RightUpSmall = 2, Circle = 3 };

// Curved flight paths for rewards, clues and hint tokens.
class GetMovePath {
public:
    static constexpr int POINT_COUNT = 100;

    // A quadratic curve from `startPos` to `endPos` (z dropped) through a random control
    // point on the `type` side, as 100 points that begin one step after the start and end
    // at the end point. Draws from the current engine's random source.
    static std::vector<engine::Vec3> GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos,
                                                        ParticleMoveType type);
    // The same with the control point and the step count drawn from `random`; `control`
    // receives the control point when given.
    static std::vector<engine::Vec3> GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos,
                                                        ParticleMoveType type, engine::Random& random,
                                                        engine::Vec2* control = nullptr);
};

}  // namespace game
