/*
 * Plays the card for a found clue: it flips open, holds, flips shut and destroys its node. The
 * flip is drawn by squeezing the background's height with the cosine of angle_, where 90 is
 * edge-on and 0 is fully open. Awake sets the edge-on state; SetClue fits the picture and starts
 * the sequence.
 */
#include "game/christmas/CorrectChristmas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace game {

void CorrectChristmas::Awake() { SetAngle(90); }

void CorrectChristmas::SetAngle(float degrees) {
    angle_ = degrees;
    if (engine::GameObject* bg = clueBg.Get()) {
        engine::Vec2& s = bg->transform().localScale;
        // Taken from the x scale so that repeated calls do not add up: x scale 2 at 60 degrees
        // gives y scale 1.
        s.y = std::abs(s.x) * std::cos(degrees * engine::DEG2RAD);
    }
}

void CorrectChristmas::SetClue(std::shared_ptr<engine::Sprite> picture) {
    if (engine::SpriteRenderer* img = clueImg.Get()) {
        img->sprite = std::move(picture);
        const engine::Rect bounds = img->localBounds();
        const float side = std::max(bounds.width, bounds.height);
        // The longer side is fitted to imageSize with proportions kept: for imageSize 2, a 4 by 3
        // picture gets 0.5. Empty bounds keep scale 1 and avoid dividing by zero.
        const float k = side > 0 ? imageSize / side : 1.0f;
        img->transform().localScale = {k, k};
    }
    auto& tweens = engine().Get<engine::TweenManager>();
    // The tween outlives this call, so its functions hold a checked Ref; a plain pointer would
    // dangle if the card were destroyed during the flip.
    engine::Ref<CorrectChristmas> self(this);
    auto getter = [self] { return self ? self->angle_ : 0.0f; };
    auto setter = [self](float a) {
        if (self) self->SetAngle(a);
    };
    engine::GameObject* node = gameObject();
    engine::Ref<engine::GameObject> card(node);
    tweens.NewSequence()
        ->Append(tweens.To(getter, setter, 0, FLIP_SECONDS))
        ->AppendInterval(HOLD_SECONDS)
        ->Append(tweens.To(getter, setter, 90, FLIP_SECONDS))
        ->AppendCallback([card] {
            if (card) engine::GameObject::Destroy(card.Get());
        })
        ->SetTarget(engine::Ref<engine::Object>(node));
}

}  // namespace game
