/*
 * Keeps the tween of the latest shake in shake_; ClickAnim asks isShaking() about it first, so a
 * repeated end state during a running shake leaves that shake undisturbed.
 */
#include "game/christmas/DecorationClue.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace game {

bool DecorationClue::isShaking() const { return shake_ && shake_->IsActive() && !shake_->IsComplete(); }

void DecorationClue::ClickAnim(bool isEnd) {
    if (!isEnd || isShaking()) return;
    engine::Tween* shake = engine::ShakePosition(transform(), SHAKE_SECONDS, {0.1f, 0.1f, 0}, 10, 90, false, true);
    shake->SetTarget(engine::Ref<engine::Object>(gameObject()));
    shake_ = engine::Ref<engine::Tween>(shake);
}

}  // namespace game
