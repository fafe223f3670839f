/*
 * Turns a start position and waypoints into a chain of straight pieces and moves along it by arc
 * length. Begin has to run first: it reads the start, then fills points_ and the matching running
 * totals in lengths_. Step gets a position from PointAt, shifts it for later cycles and hands it
 * to the setter.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

namespace engine {

namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

PathTweener::PathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> waypoints,
                         PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)) {}

void PathTweener::Begin(bool from, bool relative) {
    const Vec3 start = getter_ ? getter_() : Vec3{};
    std::vector<Vec3> knots;
    knots.reserve(waypoints_.size() + 1);
    knots.push_back(start);
    // Relative waypoints all count from the start, not from the one before: start 5 with offsets 2
    // and 3 gives 7 and 8.
    for (const Vec3& w : waypoints_) knots.push_back(relative ? start + w : w);
    if (from) std::reverse(knots.begin(), knots.end());

    points_.clear();
    if (type_ == PathType::CatmullRom && knots.size() > 2) {
        points_.push_back(knots.front());
        const size_t last = knots.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const Vec3& p0 = knots[i == 0 ? 0 : i - 1];
            const Vec3& p3 = knots[std::min(i + 2, last)];
            // k starts at 1 because the segment's first knot is already in points_; 3 knots at
            // resolution 10 give 21 points.
            for (int k = 1; k <= resolution_; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(resolution_);
                points_.push_back(k == resolution_ ? knots[i + 1] : CatmullRom(p0, knots[i], knots[i + 1], p3, t));
            }
        }
    } else {
        points_ = std::move(knots);
    }
    lengths_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
}

Vec3 PathTweener::PointAt(float t) const {
    if (points_.empty()) return {};
    const float total = Length();
    // A t outside 0..1 stays at the path's ends, so an ease that overshoots does not leave the
    // path.
    if (t <= 0 || total <= 0) return points_.front();
    if (t >= 1) return points_.back();
    const float distance = t * total;
    // The first point whose arc length passes the distance ends the piece we are on.
    size_t i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
    if (i >= points_.size()) return points_.back();
    if (i == 0) return points_.front();
    const float piece = lengths_[i] - lengths_[i - 1];
    // With lengths 0, 3, 7 and t = 0.5 the distance is 3.5, so i = 2 and f = 0.5 / 4 = 0.125.
    const float f = piece > 0 ? (distance - lengths_[i - 1]) / piece : 1.0f;
    return Vec3::Lerp(points_[i - 1], points_[i], f);
}

void PathTweener::Step(float t, int cycle) {
    if (!setter_ || points_.empty()) return;
    Vec3 p = PointAt(t);
    if (cycle != 0) p = p + (points_.back() - points_.front()) * static_cast<float>(cycle);
    setter_(p);
}

}  // namespace engine
