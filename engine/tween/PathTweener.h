#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

// How the points of a path are joined.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

// Moves a position along a path at constant speed (by arc length). The path starts at
// the position the target has when the tween starts, followed by the waypoints.
class PathTweener final : public Tweener {
public:
    // `resolution` is the number of pieces each curved segment is measured and moved in.
    PathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> waypoints,
                PathType type = PathType::Linear, int resolution = 10);

    // `relative`: waypoints are offsets from the start; `from`: the path is travelled backwards, ending at the start.
    void Begin(bool from, bool relative) override;
    void Step(float t, int cycle) override;

    // Length of the path read at Begin.
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point at fraction `t` (0..1) of the path's length.
    Vec3 PointAt(float t) const;

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vec3> points_;    // the path as straight pieces
    std::vector<float> lengths_;  // arc length at each point
};

}  // namespace engine
