/*
 * Sets up the level card's texts and sweeping segment, then animates the card away once the level
 * screen has loaded. OnEnable takes the start time and measures the bar, Update moves the segment
 * each frame, and PlayGoneAnim uses the start time to decide how long to wait before PlayExit. The
 * caller's callback is handed along this path and runs when the exit sequence completes.
 */
#include "game/ui/navigation/LevelTransition.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/navigation/LevelHooks.h"

namespace game {

void LevelTransition::OnEnable() {
    // Enabling the card again must not restart its clock or use up the Christmas flag a second
    // time.
    if (shown_) return;
    shown_ = true;
    transitionStartTime_ = engine().time().realtimeSinceStartup();
    progressBarWidth_ = progressBar ? progressBar->transform().rect().width : 0;
    progressWidth_ = progress ? 3 * progress->transform().rect().width : 0;
    // The segment's centre travels between minus and plus this distance. With a bar 600 wide and a
    // segment 50 wide, progressWidth_ is 150 and the limit 300 + 75 = 375, so a sweep of 750 units
    // takes 1.5 seconds at speed 500.
    progressAnimWidth_ = progressBarWidth_ / 2 + progressWidth_ / 2;
    progressPosX_ = -progressAnimWidth_;
    if (progress) progress->transform().anchoredPosition.x = progressPosX_;

    LevelHooks& hooks = engine().Get<LevelHooks>();
    // The flag is cleared as it is read, so it serves one card. Without an installed christmasCard
    // the story level's texts are used instead.
    if (hooks.nextCardIsChristmas && hooks.christmasCard) {
        hooks.nextCardIsChristmas = false;
        auto [chapterTitle, levelNumber] = hooks.christmasCard();
        if (title) title->SetText(chapterTitle);
        if (subTitle) subTitle->SetText(fmt::format(SUBTITLE_FORMAT, levelNumber));
        return;
    }
    LevelManager& levels = engine().Get<LevelManager>();
    std::shared_ptr<const ChapterInfo> chapter = levels.GetChapter(levels.CurrentChapter());
    std::shared_ptr<const LevelInfo> level = levels.GetCurrentLevelInfo();
    if (chapter && level) {
        if (title) title->SetText(chapter->Title);
        if (subTitle) subTitle->SetText(fmt::format(SUBTITLE_FORMAT, level->Order));
    }
}

void LevelTransition::Update() {
    progressPosX_ += speed * engine().time().deltaTime();
    if (progressPosX_ > progressAnimWidth_) progressPosX_ = -progressAnimWidth_;
    if (progress) progress->transform().anchoredPosition.x = progressPosX_;
}

void LevelTransition::PlayGoneAnim(std::function<void()> onComplete) {
    // With the minimum at 0, a card that has been up for 1.2 seconds waits another 1.2 before it
    // leaves.
    double wait = engine().time().realtimeSinceStartup() - transitionStartTime_ - MIN_TRANSITION_DURATION;
    if (wait > 0) {
        Timer::Schedule(
            static_cast<float>(wait),
            [this, onComplete = std::move(onComplete)]() mutable { PlayExit(std::move(onComplete)); }, this);
    } else {
        PlayExit(std::move(onComplete));
    }
}

// The title starts at 0 and the subtitle 0.1 seconds later. Each fades for 0.5 seconds and slides
// for about 0.33, so the full exit lasts 0.6 seconds.
void LevelTransition::PlayExit(std::function<void()> onComplete) {
    engine::Sequence* exit = engine().Get<engine::TweenManager>().NewSequence();
    if (engine::Text* t = title.Get()) {
        exit->Insert(0, engine::TweenAlpha(*t, 0, EXIT_SECONDS));
        exit->Insert(
            0, engine::TweenAnchorPosX(t->transform(), EXIT_X, EXIT_SECONDS / 1.5f)->SetEase(engine::Ease::InOutFlash));
    }
    if (engine::Text* t = subTitle.Get()) {
        exit->Insert(SUBTITLE_EXIT_DELAY, engine::TweenAlpha(*t, 0, EXIT_SECONDS));
        exit->Insert(
            SUBTITLE_EXIT_DELAY,
            engine::TweenAnchorPosX(t->transform(), EXIT_X, EXIT_SECONDS / 1.5f)->SetEase(engine::Ease::InOutFlash));
    }
    // Everything on the card is gone when the black layer starts to lift off the level.
    if (engine::Image* e = emblem.Get()) exit->Insert(0, engine::TweenAlpha(*e, 0, EXIT_SECONDS));
    // The bar is several graphics under one node, so a canvas group fades them together; one is
    // added when the layout has none.
    if (engine::GameObject* bar = progressBar.Get()) {
        engine::CanvasGroup* group = bar->GetComponent<engine::CanvasGroup>();
        if (!group) group = bar->AddComponent<engine::CanvasGroup>();
        exit->Insert(SUBTITLE_EXIT_DELAY, engine::TweenAlpha(*group, 0, EXIT_SECONDS));
    }
    exit->SetUpdate(true)->SetTarget(gameObject());
    if (onComplete) exit->OnComplete(std::move(onComplete));
}

}  // namespace game
