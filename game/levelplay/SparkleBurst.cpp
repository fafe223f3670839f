/*
 * Creates `count` child images at the object, spreads them evenly around a circle and fades them
 * to zero while they fly. All the tweens share one sequence, whose completion destroys the parent
 * and the sparks with it. The public fields are read once in Start, so they must be set before it
 * runs.
 */
#include "game/levelplay/SparkleBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/levelplay/CustomUtil.h"

namespace game {

void SparkleBurst::Start() {
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Sequence* s = tweens.NewSequence();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* spark = engine::GameObject::Create("Spark", gameObject());
        auto* image = spark->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        image->SetNativeSize();
        // With 8 sparks, i = 2 gives 90 degrees, so that spark ends at about (0, 90).
        const float angle = engine::PI * 2 * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vec2 to{std::cos(angle) * distance, std::sin(angle) * distance};
        // Join runs the tweens side by side, so the burst lasts `duration` whatever the count.
        s->Join(engine::TweenAnchorPos(spark->transform(), to, duration)->SetEase(engine::Ease::OutCubic));
        s->Join(CustomUtil::DoFade(*image, 0, duration)->SetEase(engine::Ease::InQuad));
    }
    engine::Ref<engine::GameObject> self(gameObject());
    s->SetTarget(gameObject())->OnComplete([self] {
        if (engine::GameObject* g = self.Get()) engine::GameObject::Destroy(g);
    });
}

}  // namespace game
