/*
 * Runs the memory quiz as three phases that only move forward: story, ReadyGo, question. Awake
 * shows the story and hides the question, SwitchToQuestion starts the ReadyGo, and its timer
 * callback opens the question phase, before which taps are ignored. A tap then goes through Judge,
 * and the outcome leaves as events on GameEvents. The mark for a right answer is not drawn here
 * but by the base class, when it hears the matched event.
 */
#include "game/quiz/NewModePictureArea.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"
#include "game/quiz/QuizPicture.h"
#include "game/story/StoryTimeline.h"

namespace game {

void NewModePictureArea::Awake() {
    QuizPictureArea::Awake();
    if (engine::GameObject* story = storyTransform.Get()) {
        story->SetActive(true);
        // A still story picture gets the guide, whose own animation ends the story.
        if (!story->GetComponentInChildren<StoryTimeline>(true) && magnifyingGuidePrefab)
            engine::GameObject::Instantiate(*magnifyingGuidePrefab.Get(), story);
    }
    if (engine::GameObject* question = answerTransform.Get()) question->SetActive(false);
}

void NewModePictureArea::SetAnswers(std::vector<NewModePictureAnswer> answers, int answerOrder) {
    answers_ = std::move(answers);
    answerOrder_ = answerOrder;
}

// A CanvasGroup is preferred over an Image, and the fade in SwitchToQuestion makes the same
// choice, so the component zeroed here is the one faded back to 1.
void NewModePictureArea::SetQuestionAlpha(float alpha) {
    engine::GameObject* question = answerTransform.Get();
    if (!question) return;
    if (auto* group = question->GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* image = question->GetComponent<engine::Image>()) {
        image->SetAlpha(alpha);
    }
}

// Only the story phase passes the check, so a repeated call cannot start a second ReadyGo or
// timer. The alpha is zeroed while the question is still hidden, so that it does not flash at full
// strength when activated.
void NewModePictureArea::SwitchToQuestion() {
    if (phase_ != Phase::Story) return;
    phase_ = Phase::ReadyGo;
    SetQuestionAlpha(0);
    if (engine::GameObject* story = storyTransform.Get()) story->SetActive(false);
    if (engine::GameObject* prefab = engine().Get<engine::Resources>().LoadPrefab(READY_GO))
        readyGo_ = engine::GameObject::Instantiate(*prefab, gameObject());
    Timer::Schedule(
        READY_GO_SECONDS,
        [this] {
            phase_ = Phase::Question;
            if (engine::GameObject* question = answerTransform.Get()) question->SetActive(true);
            GameEvents::GameStartEvent().Invoke();
            if (engine::GameObject* ready = readyGo_.Get()) engine::GameObject::Destroy(ready);
            // Looked up again because listeners of the start event have run since the last check.
            engine::GameObject* question = answerTransform.Get();
            if (!question) return;
            if (auto* group = question->GetComponent<engine::CanvasGroup>()) {
                engine::TweenAlpha(*group, 1, QUESTION_FADE_SECONDS)->SetTarget(question);
            } else if (auto* image = question->GetComponent<engine::Image>()) {
                engine::TweenAlpha(*image, 1, QUESTION_FADE_SECONDS);
            }
        },
        this);
}

// The first region holding the point decides, even if a later one overlaps it. Numbers count from
// 1: with answerOrder_ 2, a tap in answers_[1] is Correct and one in answers_[0] is Wrong.
NewModeMatchResult NewModePictureArea::Judge(engine::Vec2 p) {
    for (size_t i = 0; i < answers_.size(); ++i) {
        if (!quiz_picture::Contains(answers_[i], p)) continue;
        const int number = static_cast<int>(i) + 1;
        if (number != answerOrder_) return NewModeMatchResult::Wrong;
        // Must be set before the event, whose handler OnClickMatched reads and clears it.
        isSelfClicked_ = true;
        GameEvents::ClickMatchedEvent().Invoke(number);
        return NewModeMatchResult::Correct;
    }
    return NewModeMatchResult::OutOfBounds;
}

void NewModePictureArea::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Vec2 p;
    // TapPoint succeeds only if picture(), here the question object, exists, so the Wrong case can
    // dereference it.
    if (phase_ != Phase::Question || gameOver_ || !TapPoint(eventData, p)) return;
    engine::GameObject* question = answerTransform.Get();
    engine::Ref<NewModePictureArea> alive(this);
    switch (Judge(p)) {
        case NewModeMatchResult::Wrong:
            quiz_picture::PlaceMark(wrongMarkPrefab, *question, p);
            gameOver_ = true;
            GameEvents::GameFailEvent().Invoke();
            break;
        case NewModeMatchResult::Correct:
            // Listeners of the matched event may have destroyed this area inside Judge, so the
            // reference is tested before any member is touched.
            if (!alive) return;
            gameOver_ = true;
            GameEvents::GameWinEvent().Invoke();
            break;
        case NewModeMatchResult::OutOfBounds:
        case NewModeMatchResult::AlreadyMatched: break;
    }
}

void StoryDestroyable::Destroy() {
    engine::GameObject* node = gameObject();
    auto* area = node->parent() ? node->parent()->GetComponentInParent<NewModePictureArea>() : nullptr;
    if (!area) area = node->GetComponent<NewModePictureArea>();
    if (area) {
        area->SwitchToQuestion();
        return;
    }
    Destroyable::Destroy();
}

}  // namespace game
