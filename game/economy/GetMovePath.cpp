/*
 * Builds a quadratic curve by nested interpolation through one random control point, then shifts
 * the samples so the first one has already left the start. The random draws come in a fixed order,
 * dx, dy and then the step count, so a seeded source gives the same path only while that order is
 * kept.
 */
#include "game/economy/GetMovePath.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

namespace {
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

struct OffsetRange {
    float dxMin, dxMax, dyMin, dyMax;  // in units of half the distance
};

OffsetRange RangeOf(ParticleMoveType type) {
    switch (type) {
        case ParticleMoveType::LeftUp: return {-1.0f, -0.25f, 0.25f, 1.0f};
        case ParticleMoveType::LeftUpSmall: return {-0.5f, -0.25f, 0.25f, 0.5f};
        case ParticleMoveType::RightUpSmall: return {0.25f, 0.5f, 0.25f, 0.5f};
        case ParticleMoveType::Circle: break;
    }
    return {-0.5f, 0.5f, -0.5f, 0.5f};
}
}  // namespace

std::vector<engine::Vec3> GetMovePath::GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos,
                                                          ParticleMoveType type) {
    return GetDiamondMovePath(startPos, endPos, type, CurrentEngine().random());
}

std::vector<engine::Vec3> GetMovePath::GetDiamondMovePath(engine::Vec3 startPos, engine::Vec3 endPos,
                                                          ParticleMoveType type, engine::Random& random,
                                                          engine::Vec2* control) {
    const engine::Vec2 s = startPos.xy();
    const engine::Vec2 e = endPos.xy();
    const engine::Vec2 d = e - s;
    // The ranges scale with half the distance: for a flight of 8 units h is 4, so LeftUp puts the
    // control point 1 to 4 units left of and above the midpoint.
    const float h = std::sqrt(d.x * d.x + d.y * d.y) * 0.5f;
    const OffsetRange r = RangeOf(type);
    const float dx = random.Range(r.dxMin * h, r.dxMax * h);
    const float dy = random.Range(r.dyMin * h, r.dyMax * h);
    const engine::Vec2 c = Lerp(s, e, 0.5f) + engine::Vec2(dx, dy);
    if (control) *control = c;
    // The number of steps the curve takes: with n = 40, samples 40 to 99 all lie on the end point,
    // so a smaller n arrives sooner.
    const float n = random.Range(25.0f, 50.0f);

    std::vector<engine::Vec3> points(POINT_COUNT);
    for (int i = 0; i < POINT_COUNT; ++i) {
        const float t = std::min(static_cast<float>(i) / n, 1.0f);
        // Uses the end point itself at t = 1, free of rounding error.
        const engine::Vec2 p = t >= 1.0f ? e : Lerp(Lerp(s, c, t), Lerp(c, e, t), t);
        points[i] = engine::Vec3(p.x, p.y, 0);
    }
    // The flight starts one step after the start; the end point stays last.
    std::rotate(points.begin(), points.begin() + 1, points.end());
    // The rotation moved the start point to the back; without this overwrite the flight would jump
    // back to its start at the end.
    points.back() = points[POINT_COUNT - 2];
    return points;
}

}  // namespace game
