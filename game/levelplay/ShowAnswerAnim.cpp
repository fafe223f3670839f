/*
 * Starts one endless sequence on the object's scale, up to 1.2 in 1.5 seconds and back to 1 in one
 * second, so a full pulse takes 2.5 seconds.
 */
#include "game/levelplay/ShowAnswerAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ShowAnswerAnim::Start() {
    auto& rt = transform();
    auto* seq = engine().Get<engine::TweenManager>().NewSequence();
    seq->SetTarget(engine::Ref<engine::Object>(this));
    seq->Append(engine::TweenScale(rt, 1.2f, 1.5f))->Append(engine::TweenScale(rt, 1, 1));
    seq->SetLoops(-1);
}

}  // namespace game
