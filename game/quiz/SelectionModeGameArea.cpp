/*
 * Runs a round in which covered options are tapped open and a pick ends the game. A tap goes from
 * the button to OnClick, which opens the cover, places a mark and, after a delay, raises a
 * GameEvents event. The area listens for that event, blocks its options, notes that the round is
 * decided and announces the win or the loss. SetAnswer, SetPrefabs and SetBlock write straight
 * into the options, so the list must be filled before they are called, and taps count only after
 * SetBlock(false).
 */
#include "game/quiz/SelectionModeGameArea.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/SoundManager.h"

namespace game {

void SelectionModeOption::Awake() {
    // The listener holds a Ref and tests it before the call, so a click that finds the component
    // gone does nothing.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<SelectionModeOption>(this)] {
            if (self) self->OnClick();
        });
    if (engine::GameObject* rect = gameObject()->Find("ClickRect"))
        if (auto* image = rect->GetComponent<engine::Image>()) image->SetAlpha(0);
}

// Scale 1 is the full cover and OPEN_SCALE leaves 16 percent of that width. With no cover image
// onComplete runs at once, so a tap still reaches its verdict.
void SelectionModeOption::Cover(float scale, std::function<void()> onComplete) {
    engine::GameObject* cover = closeImg.Get();
    if (!cover) {
        if (onComplete) onComplete();
        return;
    }
    engine::TweenScaleX(cover->transform(), scale, COVER_SECONDS)
        ->SetTarget(cover)
        ->OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

// Leaves picked_ and IsBlocked alone, so an option opened by IntroOption and closed again can
// still be picked.
void SelectionModeOption::Open(std::function<void()> onComplete) { Cover(OPEN_SCALE, std::move(onComplete)); }

void SelectionModeOption::Close(std::function<void()> onComplete) { Cover(1, std::move(onComplete)); }

void SelectionModeOption::OnClick() {
    if (IsBlocked || picked_) return;
    // Set before the cover starts to move, so a second tap during the 0.2 second tween is ignored.
    picked_ = true;
    SoundManager::ClickSound();
    engine::Ref<SelectionModeOption> self(this);
    // The tween and the timer both end later, so each step goes through the Ref and stops if the
    // option is gone.
    Open([self] {
        SelectionModeOption* o = self.Get();
        if (!o) return;
        const engine::PrefabRef& mark = o->IsTheAnswer ? o->CorrectPrefab : o->WrongPrefab;
        if (engine::GameObject* m = mark.Get()) engine::GameObject::Instantiate(*m, o->gameObject());
        Timer::Schedule(
            o->IsTheAnswer ? CORRECT_DELAY : WRONG_DELAY,
            [self] {
                // IsTheAnswer is read again here, after the mark was chosen from it, so it must
                // not change between the two steps.
                SelectionModeOption* option = self.Get();
                if (!option) return;
                if (option->IsTheAnswer) {
                    GameEvents::SelectionModeCorrect().Invoke(*option);
                } else {
                    GameEvents::SelectionModeWrong().Invoke(*option);
                }
            },
            o);
    });
}

void SelectionModeGameArea::Awake() {
    SetBlock(true);
    auto& events = GameEvents::Instance();
    events.selectionModeCorrect.Add(this, &SelectionModeGameArea::OnCorrect);
    events.selectionModeWrong.Add(this, &SelectionModeGameArea::OnWrong);
    subscribed_ = true;
}

// Awake may never have run, and GameEvents may already be gone, so both are checked before
// unsubscribing.
void SelectionModeGameArea::OnDestroy() {
    if (!subscribed_) return;
    if (auto* events = engine().Find<GameEvents>()) {
        events->selectionModeCorrect.RemoveAll(this);
        events->selectionModeWrong.RemoveAll(this);
    }
}

// Index 0 opens the option numbered 1. An empty slot drops onComplete just as an index past the
// end does, so a chain of calls stops there.
void SelectionModeGameArea::IntroOption(size_t index, std::function<void()> onComplete) {
    if (index >= options.size() || !options[index]) return;
    options[index]->Open(std::move(onComplete));
}

void SelectionModeGameArea::CloseAll(std::function<void()> onComplete) {
    // The first option to close reports the end; the others close silently.
    for (auto& option : options) {
        // The exchange hands onComplete to the first slot that holds an option and leaves an empty
        // function for the rest. If no slot holds one, it never runs.
        if (option) option->Close(std::exchange(onComplete, nullptr));
    }
}

void SelectionModeGameArea::SetBlock(bool isBlocked) {
    for (auto& option : options)
        if (option) option->IsBlocked = isBlocked;
}

// Empty slots count as blocked, and so does an empty list, for which all_of is true.
bool SelectionModeGameArea::blocked() const {
    return std::all_of(options.begin(), options.end(), [](const auto& o) { return !o || o->IsBlocked; });
}

// Numbers start at 1: answer 2 marks options[1] and clears the others. A number outside the list,
// such as 0, leaves no option as the answer.
void SelectionModeGameArea::SetAnswer(int answer) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]) options[i]->IsTheAnswer = static_cast<int>(i) + 1 == answer;
}

void SelectionModeGameArea::SetPrefabs(const engine::PrefabRef& correct, const engine::PrefabRef& wrong) {
    for (auto& option : options) {
        if (!option) continue;
        option->CorrectPrefab = correct;
        option->WrongPrefab = wrong;
    }
}

void SelectionModeGameArea::OnCorrect(SelectionModeOption&) {
    // The block and decided_ are set before the event goes out, so a listener that asks blocked()
    // or decided() already sees the final state.
    SetBlock(true);
    decided_ = true;
    GameEvents::GameWinEvent().Invoke();
}

void SelectionModeGameArea::OnWrong(SelectionModeOption&) {
    SetBlock(true);
    decided_ = true;
    GameEvents::GameFailEvent().Invoke();
}

}  // namespace game
