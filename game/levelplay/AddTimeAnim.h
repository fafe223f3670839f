#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The flight of added seconds: "+60s" drops into place, fades, and only then is the time added.
class AddTimeAnim {
public:
    static constexpr const char* PREFAB = "Prefabs/AddTime";
    static constexpr float RISE = 300;
    static constexpr float MOVE_SECONDS = 1;
    static constexpr float FADE_SECONDS = 1;

    // Makes the flight under `parent`; `onComplete` runs when it ends (also without the template).
    static void Show(engine::GameObject& parent, float extraTime, const std::function<void()>& onComplete);
};

}  // namespace game
