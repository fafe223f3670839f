/*
 * Turns frame time into whole-second ticks. StartGame arms the count after a delay, and Update
 * does the rest: it prepares the first counted frame, gathers delta time, sends an event per
 * second and ends in the fail event at 0. Once over_ is set, neither the delayed start nor Update
 * does anything more.
 */
#include "game/quiz/GameTimedMode.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"

namespace game {

void GameTimedMode::StartGame() {
    Timer::Schedule(
        START_DELAY,
        [this] {
            if (over_) return;
            isCountingDown = true;
            first_ = true;
        },
        this);
}

void GameTimedMode::SetLeftTime(int seconds) {
    leftTime_ = seconds;
    if (engine::Text* t = timeText.Get()) t->SetText(std::to_string(seconds));
}

void GameTimedMode::Update() {
    if (!isCountingDown || over_) return;
    // Armed by StartGame, so a count that is merely stopped and resumed keeps its part of a second
    // and doesn't replay the clock.
    if (first_) {
        first_ = false;
        timeToAdd_ = 0;
        OnFirstCountedFrame();
        AnimateClock();
    }
    timeToAdd_ += engine().time().deltaTime();
    // A long frame pays out several ticks: 2.5 s gathered sends two events and keeps 0.5 s. over_
    // is tested again because a listener may end the game.
    while (timeToAdd_ >= 1 && !over_) {
        timeToAdd_ -= 1;
        SetLeftTime(leftTime_ - 1);
        engine::Ref<GameTimedMode> alive(this);
        GameEvents::GameCountDownEvent().Invoke(leftTime_);
        // A listener may have destroyed this mode; no member may be touched after that.
        if (!alive) return;
        if (leftTime_ <= 0) {
            // Ends the count before the fail event, so listeners already see the game as over.
            EndCount();
            OnTimeOut();
            GameEvents::GameFailEvent().Invoke();
            return;
        }
    }
}

void GameTimedMode::AnimateClock() {
    engine::Image* image = clock.Get();
    if (!image) return;
    engine::GameObject* node = image->gameObject();
    node->SetActive(true);
    const ClockPath path = clockPath();
    engine::RectTransform& rt = node->transform();
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Ref<engine::Image> ref(image);
    engine::Sequence* intro = tweens.NewSequence();
    // slideX is only the first stop. The sprite changes at 0.8 s and back at 0.9 s, then the clock
    // moves on to x 500, arriving at 1.22 s.
    intro->Append(engine::TweenAnchorPosX(rt, path.slideX, 0.6f)->SetEase(engine::Ease::OutBack))
        ->InsertCallback(0.8f,
                         [ref, this] {
                             if (ref && clockStart) ref->sprite = clockStart;
                         })
        ->InsertCallback(0.9f,
                         [ref, this] {
                             if (ref && clockInit) ref->sprite = clockInit;
                         })
        ->Insert(0.92f, engine::TweenAnchorPosX(rt, 500, 0.3f))
        ->SetTarget(node);
    // Moves only y, so starting at 1.12 s it can overlap the end of the slide along x.
    engine::Sequence* bob = tweens.NewSequence();
    bob->Append(engine::TweenAnchorPosY(rt, path.bobHigh, 1))
        ->Append(engine::TweenAnchorPosY(rt, path.bobLow, 1.5f))
        ->AppendInterval(1)
        ->SetLoops(-1)
        ->SetDelay(1.12f)
        ->SetTarget(node);
    bobbing_ = bob;
}

}  // namespace game
