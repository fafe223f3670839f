#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The card that flips up over a found object with its picture, stays a moment, flips
// away and removes itself. The flip turns the card about its horizontal axis (it starts
// edge-on), drawn as its height following the cosine of the angle.
class CorrectChristmas : public engine::Component {
public:
    static constexpr float FLIP_SECONDS = 0.5f;
    static constexpr float HOLD_SECONDS = 1.5f;

    engine::Ref<engine::GameObject> clueBg;
    engine::Ref<engine::SpriteRenderer> clueImg;
    float imageSize = 1.5f;  // the picture fits a square this wide (world units)

    // Shows the picture and plays the flip.
    void SetClue(std::shared_ptr<engine::Sprite> picture);
    // The card's angle about its horizontal axis: 90 edge-on, 0 facing the player.
    float angle() const { return angle_; }

protected:
    void Awake() override;

private:
    void SetAngle(float degrees);
    float angle_ = 90;
};

}  // namespace game
