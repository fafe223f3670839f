#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

struct AnswerPosition;

// The hint token that flies from the hint button to the difference it points at.
class FloatHint : public engine::Component {
public:
    static constexpr const char* RESOURCE = "Prefabs/Hint/FloatHint";
    static constexpr float FLIGHT_SECONDS = 1.5f;
    static constexpr float FADE_DELAY = 0.15f;
    static constexpr float FADE_SECONDS = 0.35f;
    static constexpr float END_SCALE = 0.8f;

    // Makes a token on `canvas` at the world position `from`, flies it to the difference,
    // fades it out, removes it and runs `onComplete`. Without the token's template
    // `onComplete` runs at once.
    static FloatHint* Show(engine::GameObject* canvas, engine::Vec3 from, const AnswerPosition& answerPosition,
                           std::function<void()> onComplete);

private:
    void Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> onComplete);
};

}  // namespace game
