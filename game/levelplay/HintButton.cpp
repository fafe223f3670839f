/*
 * Polls the free hint count each frame to choose between badge and video mark, and separately runs
 * a looping glow and wobble on request. The sequence reference is the only animation state:
 * PlayAnim fills it, isAnimating tests it and StopAnim clears it.
 */
#include "game/levelplay/HintButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/UserStrategy.h"

namespace game {

void HintButton::Start() {
    if (auto* glow = light.Get()) glow->gameObject()->SetActive(false);
}

void HintButton::Update() {
    // Only a step from 1 to 0 is held; the early return leaves lastFreeHintCount_ at 1, so the
    // hold lasts until the count changes from 0.
    const int n = UserStrategy::GetFreeHint();
    // Once the last free hint is used the badge keeps its 1: the level's later hints are free.
    if (lastFreeHintCount_ == 1 && n == 0) return;
    lastFreeHintCount_ = n;
    if (auto* mark = ad.Get()) mark->SetActive(n <= 0);
    if (auto* badge = freeHint.Get()) badge->SetActive(n > 0);
    if (auto* t = freeHintText.Get(); t && n > 0) t->SetText(std::to_string(n));
}

bool HintButton::isAnimating() const {
    auto* s = seq_.Get();
    return s && s->IsActive();
}

void HintButton::PlayAnim() {
    if (isAnimating()) return;
    engine::Image* glow = light.Get();
    engine::GameObject* icon = hintImage.Get();
    if (!glow || !icon) return;
    glow->gameObject()->SetActive(true);
    glow->color.a = 0;
    auto& iconRt = icon->transform();
    auto* seq = engine().Get<engine::TweenManager>().NewSequence();
    seq->SetTarget(engine::Ref<engine::Object>(this));
    for (int i = 0; i < 2; ++i) {
        seq->Append(engine::TweenAlpha(*glow, 0.2f, 0.6f))->AppendInterval(0.1f);
        seq->Append(engine::TweenAlpha(*glow, 1, 0.85f))->AppendInterval(0.1f);
    }
    // One round lasts 5.9 s: two pulses of 1.65 s, this 1.1 s dim, five 0.1 s swings and a 1 s
    // rest.
    seq->Append(engine::TweenAlpha(*glow, 0.2f, 0.6f))->AppendInterval(0.5f);
    for (float angle : {30.0f, -24.0f, 18.0f, -12.0f, 0.0f}) seq->Append(engine::TweenRotation(iconRt, angle, 0.1f));
    seq->AppendInterval(1);
    // It keeps going while game time is frozen.
    seq->SetLoops(-1)->SetUpdate(true);
    seq_ = seq;
}

void HintButton::StopAnim() {
    if (auto* s = seq_.Get()) s->Kill();
    seq_.Reset();
    // A kill can land mid-swing, so the icon is set upright by hand.
    if (auto* icon = hintImage.Get()) icon->transform().localRotation = 0;
    if (auto* glow = light.Get()) glow->gameObject()->SetActive(false);
}

}  // namespace game
