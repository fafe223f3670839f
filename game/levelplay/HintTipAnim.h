#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// A short banner that unfolds, stays 3 s and folds away: the hint tip of the level screen
// ("the video plays after the level") and of the win dialog.
class HintTipAnim : public engine::Component {
public:
    static constexpr float UNFOLD_SECONDS = 0.25f;
    static constexpr float STAY_SECONDS = 3;

    engine::Ref<engine::Text> text;

    // Sets the tip's words, when it has a text element.
    void SetText(const std::string& words);

protected:
    void Start() override;
};

}  // namespace game
