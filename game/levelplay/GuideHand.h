#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace game {

// A frame animation for pointing hands: steps through its pictures every interval.
class GuideHand : public engine::Component {
public:
    float animInterval = 0.6f;
    std::vector<std::shared_ptr<engine::Sprite>> handsSprites;
    int spriteIndex = 0;

    // Removes the hand.
    void Hide();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFrame();

    float time_ = 0;
};

}  // namespace game
