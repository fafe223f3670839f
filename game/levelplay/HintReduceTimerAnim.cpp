/*
 * Plays a one-shot flight when the component starts: the label gets the configured penalty, the
 * object moves to TARGET_Y while its graphics fade alongside, and the whole object is destroyed
 * once the sequence completes.
 */
#include "game/levelplay/HintReduceTimerAnim.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/levelplay/CustomUtil.h"
#include "game/services/ConfigController.h"

namespace game {

void HintReduceTimerAnim::Start() {
    if (engine::Text* label = text.Get()) label->SetText(fmt::format("-{}s", ConfigController::GetPunishTime()));
    engine::Sequence* s = engine().Get<engine::TweenManager>().NewSequence();
    s->Append(engine::TweenAnchorPosY(transform(), TARGET_Y, SECONDS));
    // The fade speeds up towards its end, so the penalty stays legible for most of its rise.
    for (engine::Graphic* g : {backdrop.Get(), clock.Get(), clockHand.Get(), static_cast<engine::Graphic*>(text.Get())})
        if (g) s->Join(CustomUtil::DoFade(*g, 0, SECONDS)->SetEase(engine::Ease::InCubic));
    // The completion callback keeps a Ref rather than a raw pointer, so it does nothing if the
    // object was destroyed before the tween ended.
    engine::Ref<engine::GameObject> self(gameObject());
    s->SetTarget(gameObject())->OnComplete([self] {
        if (engine::GameObject* g = self.Get()) engine::GameObject::Destroy(g);
    });
}

}  // namespace game
