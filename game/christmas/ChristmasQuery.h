#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game {

// The driver's view of the running Christmas level: the clue list and every clue object
// with its screen centre, enough for a test or a tool to pan to an object and tap it.
class ChristmasQuery {
public:
    static constexpr const char* COMMAND = "christmas";

    // `present` false when no Christmas level runs. Points are driver pixels (origin
    // top-left); `onScreen` means the centre is on the screen and no interface covers it.
    static nlohmann::json Take(engine::Engine& engine);
};

}  // namespace game
