#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Image;
class Sequence;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DifferencesListItem;
class RotationPivot;

// The bar at the bottom of the level screen: the level's countdown (clock, fill and
// minutes:seconds), its warning look in the last minute and its last-seconds tick, and
// the found-differences list with its counter.
class BottomBar : public engine::Component {
public:
    static constexpr float ADD_TIME_IN_GAME = 60;
    static constexpr float ADD_TIME_ON_FAIL = 60;
    static constexpr float WARNING_SECONDS = 60;
    static constexpr float TICK_SECONDS = 11;
    static constexpr const char* WARNING_COLOR = "#C1281B";

    // Set in the scene.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> list;
    engine::PrefabRef listItemPrefab;
    engine::Ref<engine::Image> clock;
    engine::Ref<engine::Image> clockPointer;
    engine::Ref<RotationPivot> clockPointerPivot;
    engine::Ref<engine::Text> foundCount;
    engine::Ref<engine::Text> digitTime;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Image> warningBg;
    std::vector<std::shared_ptr<engine::Sprite>> clockImgs;
    std::vector<std::shared_ptr<engine::Sprite>> clockPointerImgs;
    std::vector<std::shared_ptr<engine::Sprite>> progressImgs;

    std::function<void()> OnTimeoutAction;

    void SetDifferencesCount(int count);
    // Fills the next slot; null once every slot is filled.
    DifferencesListItem* Bingo(std::shared_ptr<engine::Sprite> clueSprite);
    // A wrong tap: the penalty comes off the time, unless the time is over.
    void Wrong();
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }
    void OnWin() { isPause_ = true; }
    void OnFail() { isPause_ = true; }
    void OnAddTime(float extraTime);
    // With `addMoreTime`, the "+Ns" flight and then the time; otherwise nothing.
    void PlayAddTimeAnim(bool addMoreTime, float extraTime);
    // Whole seconds played.
    int GetElapsedTime() const;
    // A video closed with almost no time left gives ten seconds back.
    void UpdateTimeAfterVideoClose();

    float timeLeft() const { return timeLeft_; }
    float TIME_TOTAL() const { return timeTotal_; }
    float TIME_DECREASE_ON_WRONG() const { return timeDecreaseOnWrong_; }
    bool isOver() const { return isOver_; }
    bool isPause() const { return isPause_; }
    // 0 normal look, 1 warning due, 2 warning look shown.
    int timeState() const { return timeState_; }
    int differencesCount() const { return differencesCount_; }
    int bingoCount() const { return bingoCount_; }
    const std::vector<engine::Ref<DifferencesListItem>>& differencesItems() const { return differencesItems_; }
    bool warningPulsing() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyWarningLook();
    void StartWarningPulse();
    void UpdateFoundCount();

    float timeTotal_ = 120;
    float timeDecreaseOnWrong_ = 30;
    float timeLeft_ = 120;
    int timeState_ = 0;
    bool isOver_ = false;
    bool isPause_ = false;
    float countDownTimer_ = 1;
    int differencesCount_ = 0;
    int bingoCount_ = 0;
    std::vector<engine::Ref<DifferencesListItem>> differencesItems_;
    engine::Color digitTimeColor_;
    engine::Ref<engine::Sequence> warningPulse_;
};

}  // namespace game
