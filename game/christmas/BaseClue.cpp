/*
 * Steps a tapped object through its states, plays the matching animation and, when a target
 * reaches its end state, shows a card and reports the find. A tap enters at OnMouseDownHandler,
 * which leaves the tag for the controller's feedback; OnClicked then takes the new state from
 * NextStep and drives the rest. The find goes out through FindClueEvent, so nothing here refers to
 * the clue list.
 */
#include "game/christmas/BaseClue.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Animator.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/christmas/ChristmasController.h"
#include "game/christmas/ChristmasLevelInfo.h"
#include "game/christmas/CorrectChristmas.h"
#include "game/foundation/GameEvents.h"

namespace game {

// With endStatus 2, a non-looping object goes 0, 1, 2 and then stays at 2 with isEnd true again. A
// looping one goes 0, 1, 2, 0 and never sets isEnd, though a looping target is still found at 2.
BaseClue::Step BaseClue::NextStep(int currentStatus, int endStatus, bool isStatusLoop, bool isTarget) {
    Step step;
    step.status = currentStatus + 1;
    if (step.status > endStatus) step.status = isStatusLoop ? 0 : endStatus;
    step.isEnd = !isStatusLoop && step.status == endStatus;
    step.found = isTarget && step.status == endStatus;
    return step;
}

engine::Animator* BaseClue::animator() const { return GetComponent<engine::Animator>(); }

void BaseClue::Start() { LaunchAnim(); }

void BaseClue::OnMouseDownHandler() {
    // Stored even when the object is no longer clickable, so an already found object still picks
    // its own tap feedback.
    ChristmasController::ClickedTag = tag;
    OnClicked();
}

void BaseClue::OnClicked() {
    if (!isClickable) return;
    const Step step = NextStep(currentStatus, endStatus, isStatusLoop, isTarget);
    // Must be stored first, since ClickAnim sends currentStatus to the animator.
    currentStatus = step.status;
    ClickAnim(step.isEnd);
    if (!step.found) return;
    ShowCard();
    GameEvents::FindClueEvent().Invoke(clueId);
    isClickable = false;
}

void BaseClue::ClickAnim(bool isEnd) {
    engine::Animator* anim = animator();
    if (!anim) return;
    if (isEnd) {
        anim->SetTrigger(END_TRIGGER);
    } else {
        anim->SetInteger(STATUS_PARAMETER, currentStatus);
    }
}

void BaseClue::SetStatusParameter(int status) {
    if (engine::Animator* anim = animator()) anim->SetInteger(STATUS_PARAMETER, status);
}

void BaseClue::RequestOtherClueAnim() {
    if (BaseClue* other = otherClue.Get()) other->StartOtherClueAnim();
}

// Without a prefab no card appears, yet OnClicked still reports the find.
void BaseClue::ShowCard() {
    engine::GameObject* prefab = correctPrefab.Get();
    if (!prefab) return;
    engine::GameObject* container = gameContainer ? gameContainer.Get() : gameObject();
    engine::GameObject* anchor = correctAnchor ? correctAnchor.Get() : gameObject();
    engine::GameObject* card = engine::GameObject::Instantiate(*prefab, container);
    const engine::Vec3 at = anchor->transform().position();
    card->transform().SetPosition({at.x, at.y, 0});
    auto* flip = card->GetComponent<CorrectChristmas>();
    if (!flip) return;
    // An object drawn by one fixed picture shows itself; an animated one shows its clue picture.
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer && renderer->sprite && !animator()) {
        flip->SetClue(renderer->sprite);
    } else {
        flip->SetClue(ChristmasClue::GetClueSprite(clueId));
    }
}

}  // namespace game
