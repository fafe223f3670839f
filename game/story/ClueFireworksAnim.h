#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// A spark with a glittering tail that flies along a curve from a found difference to
// its slot in the found list, then goes out.
class ClueFireworksAnim : public engine::Component {
public:
    static constexpr const char* RESOURCE = "Prefabs/Effects/ClueFireworks";
    static constexpr float FLIGHT_SECONDS = 1.5f;
    static constexpr float SHOW_AFTER_SECONDS = 0.4f;
    static constexpr float LINGER_SECONDS = 0.15f;

    // The part that flies (the effect's own canvas stays where the screen is).
    engine::Ref<engine::GameObject> effect;

    // Makes the effect at the root of the screen where `from` is and flies it to `to`;
    // `onComplete` (may be empty) runs when it has gone. Null when the resource is missing.
    static ClueFireworksAnim* Show(engine::GameObject* from, engine::GameObject* to, std::function<void()> onComplete);

    // Flies from `from` to `to` (world positions) and removes the effect afterwards.
    void PlayAnim(engine::Vec3 from, engine::Vec3 to, std::function<void()> onComplete);

private:
    engine::GameObject& Mover();
    void SetVisible(bool visible);
};

}  // namespace game
