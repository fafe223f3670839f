#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/dialogs/BaseController.h"

namespace engine {
class Button;
class Image;
class Sequence;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The home screen: the play button that continues the story, the coin and heart
// counters, the settings button, and the routing of launches from notifications.
class HomeController : public BaseController {
public:
    // What a launch asks of the home screen.
    enum class LaunchRoute { Stay, Level };

    engine::Ref<engine::Image> finger;
    std::shared_ptr<engine::Sprite> fingerPressed;
    engine::Ref<engine::Button> playButton, settingsButton, coinGroupButton, energyGroupButton;
    // The line under "PLAY" naming the level it opens.
    engine::Ref<engine::Text> playLevelText;

    void OnPlayButtonClicked();
    void OnSettingsClicked();
    void OnCoinClicked();
    // The back key with no dialog open asks whether to leave the app.
    bool HandleBackEvent() override;

    // Acts on the notification that opened the app, once per kind and launch.
    LaunchRoute OnHandleNotification();
    // Starts loading the picture packs of the story's levels.
    static void PreLoadLevelPicPack();
    // The picture packs to preload for a level catalogue text: one per ten level ids, in
    // order of first appearance, without the packs of levels 361-370 and 381-390.
    static std::vector<int> PicPacksOf(std::string_view levelsJson);

    static constexpr float UNLIMITED_GIFT_DELAY = 1.2f;
    // Seconds on the home screen before the play button's level starts decoding its pictures:
    // after the start, so that it does not add to the time until the screen answers taps.
    static constexpr float PLAY_LEVEL_PREFETCH_DELAY = 0.5f;
    static constexpr float WELCOME_GIFT_DELAY = 0.8f;
    static constexpr int UNLIMITED_GIFT_MINUTES = 10;

protected:
    void Awake() override;
    void Start() override;

private:
    void GoToCurrentLevel();
    void StartFingerAnimation();
    void PreloadAssetsOnce();
    void ShowPlayLevel();
    void PrefetchPlayLevel();

    engine::Ref<engine::Sequence> fingerLoop_;
    bool leaving_ = false;
};

}  // namespace game
