#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The popup in the middle of the level screen that presents a clue just found: the
// picture and its title swell in over a burst of light, hold, and shrink away.
class ClueCollection : public engine::Component {
public:
    static constexpr const char* RESOURCE = "Prefabs/ClueCollection";
    static constexpr float HIDE_AFTER_SECONDS = 2.0f;
    static constexpr float BACKGROUND_HIDE_OFFSET = 0.2f;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> clueImage;
    // The title group (a ribbon and its text); it fades as one.
    engine::Ref<engine::GameObject> title;
    float animDuration = 0.4f;

    // Makes a popup on `parent` (the level screen's canvas) and presents the clue; null
    // when the popup resource is missing.
    static ClueCollection* Collect(engine::GameObject* parent, std::shared_ptr<engine::Sprite> clueSprite);

    // Puts the picture in at its own size and plays the popup.
    void ShowClue(std::shared_ptr<engine::Sprite> clueSprite);

private:
    void PlayShow();
    void PlayHide();
    void SetTitleAlpha(float alpha);
};

}  // namespace game
