#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/BaseController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The Christmas event's start screen (scene "ChristmasHome"): the chapter and level the
// player is on, a start button into the level, and the way back to the main home.
class ChristmasHomeController : public BaseController {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> chapterText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> descriptionText;

    void OnStartGameClicked();
    void OnBackClicked();
    // The back key: the main home (after any open dialog).
    bool HandleBackEvent() override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool leaving_ = false;
};

}  // namespace game
