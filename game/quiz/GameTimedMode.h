#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/quiz/GameBaseMode.h"

namespace engine {
class Image;
class Sequence;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The memory and find games' shared 30 s count: the clock that slides in, ticks once and
// bobs while the seconds run, the time text and one count-down event per whole second,
// and the fail when the count reaches 0.
class GameTimedMode : public GameBaseMode {
public:
    static constexpr int ANSWER_TIME = 30;
    static constexpr float START_DELAY = 0.5f;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> topText;
    engine::Ref<engine::Image> clock;
    std::shared_ptr<engine::Sprite> clockInit;
    std::shared_ptr<engine::Sprite> clockStart;

    // After 0.5 s of game time the count runs from its next frame.
    void StartGame() override;

    int leftTime() const { return leftTime_; }
    bool isOver() const { return over_; }

protected:
    struct ClockPath {
        float slideX;           // where the clock slides in to
        float bobLow, bobHigh;  // its bobbing loop's anchored y
    };

    void Update() override;
    // The game decided (win or fail): the count stops for good.
    void EndCount() {
        over_ = true;
        isCountingDown = false;
    }
    void SetLeftTime(int seconds);

    virtual ClockPath clockPath() const = 0;
    // The first counted frame, before its time is counted.
    virtual void OnFirstCountedFrame() {}
    // The count reached 0; the fail event follows.
    virtual void OnTimeOut() {}

    bool first_ = true;
    float timeToAdd_ = 0;
    int leftTime_ = ANSWER_TIME;

private:
    void AnimateClock();

    bool over_ = false;
    engine::Ref<engine::Sequence> bobbing_;
};

}  // namespace game
