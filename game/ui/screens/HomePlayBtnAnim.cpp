/*
 * Starts two endless tween loops on one game object: the first bounces the button, the second
 * flashes the glow and then slides the shine. With both parts present the loops have the same
 * length, 0.5 + 0.2 + 0.2 + 0.2 + 2.5 = 3.6 s and 0.3 + 0.2 + 0.5 + 0.6 + 2 = 3.6 s, so changing
 * one duration alone makes bounce and flare drift apart.
 */
#include "game/ui/screens/HomePlayBtnAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

void HomePlayBtnAnim::Start() {
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::RectTransform& button = transform();
    tweens.NewSequence()
        ->Append(engine::TweenScale(button, 1.2f, 0.5f))
        ->Append(engine::TweenScale(button, 1, 0.2f))
        ->Append(engine::TweenScale(button, 1.1f, 0.2f))
        ->Append(engine::TweenScale(button, 1, 0.2f))
        ->AppendInterval(2.5f)
        ->SetLoops(-1)
        ->SetTarget(gameObject());

    engine::Image* glow = light.Get();
    engine::GameObject* shine = progress.Get();
    // Either part may be left unset; with neither, no second loop is made, as it would hold
    // nothing but its pause.
    if (!glow && !shine) return;
    engine::Sequence* flare = tweens.NewSequence();
    if (glow) {
        engine::RectTransform& rect = glow->transform();
        flare->Append(engine::TweenAlpha(*glow, 1, 0.3f))
            ->Join(engine::TweenScale(rect, 1, 0.3f))
            ->Join(engine::TweenRotation(rect, 0, 0.3f))
            ->Append(engine::TweenAlpha(*glow, 0, 0.2f))
            ->Join(engine::TweenScale(rect, 0.5f, 0.2f))
            ->AppendInterval(0.5f);
    }
    if (shine) flare->Append(engine::TweenAnchorPosX(shine->transform(), SHINE_END_X, 0.6f));
    flare->AppendInterval(2)->SetLoops(-1)->SetTarget(gameObject());
}

}  // namespace game
