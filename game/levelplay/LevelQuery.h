#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace game {

// What the level screen shows now, for the driver's "level" query, autoplay and tests:
// the level, its state and time, and where each difference is on screen.
struct LevelSnapshot {
    struct Difference {
        engine::Vec2 screen;  // pixels from the screen's top-left corner, on the upper picture
        bool found = false;
    };
    bool present = false;  // a level screen is running
    bool ready = false;    // its pictures are built
    int chapter = 0;
    int level = 0;
    int id = 0;
    std::string state;  // "ready", "pause" or "over"
    // The countdown stands still (a case file or another dialog holds it, even while the
    // level reads "ready").
    bool held = false;
    float timeLeft = 0;
    int wrongCount = 0;
    std::vector<Difference> differences;
    // The upper picture's frame on screen: top-left corner and size in pixels.
    engine::Rect upperPicture;
    // A point on the upper picture, in top-left pixels, away from its edges and as far
    // from every difference as the picture allows (where a deliberate miss goes).
    engine::Vec2 MissPoint() const;

    // The snapshot as one JSON object (the driver's "level" answer).
    nlohmann::json ToJsonObject() const;
    std::string ToJson() const;
};

// Reads the running level screen.
class LevelQuery {
public:
    static LevelSnapshot Take(engine::Engine& engine);
    // The automation command "level" answers with the snapshot while a level screen runs.
    static constexpr const char* COMMAND = "level";
};

}  // namespace game
