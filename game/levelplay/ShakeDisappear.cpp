/*
 * Enabling the object queues one sequence: a still hold, four swings of STEP_SECONDS each, then
 * removal, so a mark lasts holdSeconds plus 0.4 s. holdSeconds is read here, so it must be set
 * before enabling.
 */
#include "game/levelplay/ShakeDisappear.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ShakeDisappear::OnEnable() {
    engine::GameObject* node = gameObject();
    auto& rt = node->transform();
    engine::Sequence* s = engine().Get<engine::TweenManager>().NewSequence();
    s->AppendInterval(holdSeconds);
    for (int i = 0; i < 2; ++i) {
        s->Append(engine::TweenRotation(rt, ANGLE, STEP_SECONDS));
        s->Append(engine::TweenRotation(rt, -ANGLE, STEP_SECONDS));
    }
    // The callback holds a Ref, so a node destroyed earlier is skipped.
    engine::Ref<engine::GameObject> self(node);
    s->SetTarget(node)->OnComplete([self] {
        if (engine::GameObject* g = self.Get()) engine::GameObject::Destroy(g);
    });
}

}  // namespace game
