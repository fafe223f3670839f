#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// One slot of the found-differences list: empty until a difference is found, then a
// star (or the clue's picture, once the clue has reached it) grows in with a sparkle.
class DifferencesListItem : public engine::Component {
public:
    static constexpr float STAR_DELAY = 1.35f;
    static constexpr float CLUE_DELAY = 3.55f;
    static constexpr float STAR_SCALE = 0.62f;
    static constexpr float CLUE_SCALE = 0.25f;
    static constexpr float GROW_SECONDS = 0.5f;

    engine::Ref<engine::Image> bgImg;
    std::vector<std::shared_ptr<engine::Sprite>> bgSprites;  // 0 empty, 1 filled
    engine::Ref<engine::Image> starImg;
    std::vector<std::shared_ptr<engine::Sprite>> starSprites;
    float imgTargetScale = 1;

    // Fills the slot with the star, or with `clueSprite` when the difference had a clue.
    void Bingo(std::shared_ptr<engine::Sprite> clueSprite);
    bool filled() const { return filled_; }

protected:
    void Awake() override;

private:
    void Show(std::shared_ptr<engine::Sprite> picture);
    bool filled_ = false;
};

}  // namespace game
