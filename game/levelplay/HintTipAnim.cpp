/*
 * Runs a banner's whole life as one tween sequence: the vertical scale grows from 0 to 1, holds,
 * shrinks back to 0, and the object is then destroyed, 0.25 + 3 + 0.25 = 3.5 seconds in all.
 */
#include "game/levelplay/HintTipAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace game {

void HintTipAnim::SetText(const std::string& words) {
    if (auto* t = text.Get()) t->SetText(words);
}

void HintTipAnim::Start() {
    auto& rt = transform();
    // Flattened before the first tween is built, since that tween names only its end value of 1.
    rt.localScale.y = 0;
    auto* seq = engine().Get<engine::TweenManager>().NewSequence();
    seq->SetTarget(engine::Ref<engine::Object>(this));
    seq->Append(engine::TweenScaleY(rt, 1, UNFOLD_SECONDS));
    seq->AppendInterval(STAY_SECONDS);
    seq->Append(engine::TweenScaleY(rt, 0, UNFOLD_SECONDS));
    seq->AppendCallback([ref = engine::Ref<engine::GameObject>(gameObject())] {
        if (auto* g = ref.Get()) engine::GameObject::Destroy(g);
    });
}

}  // namespace game
