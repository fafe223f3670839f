#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// The tooltip over the clue list with a clue's hint text; it stays on the screen and its
// arrow points at the entry. A press on the scene hides it.
class GameHintInfo : public engine::Component {
public:
    static constexpr float SCREEN_MARGIN = 20.0f;  // pixels kept free at the screen's edges

    // How far an element sticks out of the screen, in pixels (0 when it does not).
    struct Overhang {
        float left = 0;
        float right = 0;
    };
    // For an element whose centre lies at viewport x `viewportX` and that is `halfWidth`
    // pixels wide on each side, on a screen `screenWidth` pixels wide.
    static Overhang Measure(float viewportX, float halfWidth, float screenWidth);

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> arrow;

    // Shows `text` over the entry at world point `position`, kept inside the screen.
    void SetHintInfo(const std::string& text, engine::Vec3 position);
    void Hide();
    bool isShown() const;

protected:
    void Update() override;
};

}  // namespace game
