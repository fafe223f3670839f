/*
 * Each round is a short tween sequence whose completion starts the next, until the shake count
 * reaches its maximum and the whole heart is swapped for its halves. The count is never reset, so
 * a broken heart stays broken and ignores further calls.
 */
#include "game/economy/HeartItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void HeartItem::Wrong() {
    if (isBroken() || !heart) return;
    ShakeRound();
}

void HeartItem::ShakeRound() {
    engine::GameObject* node = heart.Get();
    if (!node) return;
    shakeCount_ += 1;
    // The count is raised first, so the five rounds swing 2, 4, 6, 8 and 10 units to each side.
    const float offset = 2.0f * static_cast<float>(shakeCount_);
    engine::RectTransform& rect = node->transform();
    engine::Sequence* round = engine().Get<engine::TweenManager>().NewSequence();
    // Four moves of 0.03 s make a round of 0.12 s, about 0.6 s for all five.
    round->Append(engine::TweenAnchorPos(rect, {offset, 0}, SHAKE_DURATION)->SetEase(engine::Ease::Flash))
        ->Append(engine::TweenAnchorPos(rect, {0, 0}, SHAKE_DURATION)->SetEase(engine::Ease::Linear))
        ->Append(engine::TweenAnchorPos(rect, {-offset, 0}, SHAKE_DURATION)->SetEase(engine::Ease::Flash))
        ->Append(engine::TweenAnchorPos(rect, {0, 0}, SHAKE_DURATION)->SetEase(engine::Ease::Linear))
        ->SetUpdate(true)
        ->SetTarget(this)
        ->OnComplete([self = engine::Ref<HeartItem>(this)] {
            if (!self) return;
            // The count reaches 5 as the fifth round starts, so the halves appear only once that
            // round has played out.
            if (!self->isBroken()) {
                self->ShakeRound();
                return;
            }
            if (self->heart) self->heart->SetActive(false);
            if (self->leftHalf) self->leftHalf->SetActive(true);
            if (self->rightHalf) self->rightHalf->SetActive(true);
        });
}

}  // namespace game
