#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The level card shown while a level screen loads: the chapter title, "Level {0}" and a
// bright segment sweeping along a bar. Its exit waits as long again as the card had been
// up when the screen finished loading, so a fast load still reads as a card.
class LevelTransition : public engine::Component {
public:
    static constexpr float MIN_TRANSITION_DURATION = 0.0f;
    static constexpr float EXIT_SECONDS = 0.5f;
    static constexpr float EXIT_X = 1100.0f;
    static constexpr float SUBTITLE_EXIT_DELAY = 0.1f;
    static constexpr const char* SUBTITLE_FORMAT = "Level {}";

    engine::Ref<engine::GameObject> progressBar;  // the bar's frame; fades out with its canvas group
    engine::Ref<engine::GameObject> progress;     // the moving segment
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> subTitle;
    engine::Ref<engine::Image> emblem;  // the magnifier medallion; leaves with the texts
    float speed = 500;                  // layout units per second

    // Plays the exit (after the wait) and then runs `onComplete`.
    void PlayGoneAnim(std::function<void()> onComplete);

    float progressPosX() const { return progressPosX_; }
    float progressAnimWidth() const { return progressAnimWidth_; }
    double transitionStartTime() const { return transitionStartTime_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlayExit(std::function<void()> onComplete);

    bool shown_ = false;
    float progressBarWidth_ = 0;
    float progressWidth_ = 0;
    float progressPosX_ = 0;
    float progressAnimWidth_ = 0;
    double transitionStartTime_ = 0;
};

}  // namespace game
