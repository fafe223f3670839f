/*
 * Shows a "+N" label that rises and fades over a dimmed background. Open gets the overlay or
 * grants the hints without one, and PlayHintsAnimation builds a single tween sequence and passes
 * it to Run with the amount. Unlike coins and hearts, no icons fly and no target is needed.
 */
#include "game/economy/AddHintsAnimation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr float START_PAUSE = 0.01f;
constexpr float RISE_HEIGHT = 300;
constexpr float RISE_SECONDS = 1;
constexpr float FADE_SECONDS = 0.95f;
constexpr float BACKGROUND_ALPHA = 0.2f;
}  // namespace

AddHintsAnimation* AddHintsAnimation::AddHints(int count) { return Open(count, false); }

AddHintsAnimation* AddHintsAnimation::AddReservedHints(int count) { return Open(count, true); }

AddHintsAnimation* AddHintsAnimation::Open(int count, bool reserved) {
    if (count <= 0) return nullptr;
    engine::GameObject* overlay = OpenOverlay(RESOURCE);
    AddHintsAnimation* anim = overlay ? overlay->GetComponent<AddHintsAnimation>() : nullptr;
    // An unusable overlay must not cost the player the hints: it is destroyed and they are granted
    // here.
    if (!anim) {
        if (overlay) engine::GameObject::Destroy(overlay);
        CreditWithoutFlight(RewardKind::Hints, count, reserved);
        return nullptr;
    }
    anim->PlayHintsAnimation(count, reserved);
    return anim;
}

void AddHintsAnimation::PlayHintsAnimation(int count, bool reserved) {
    engine::Sequence* sequence = engine().Get<engine::TweenManager>().NewSequence();
    sequence->AppendInterval(START_PAUSE);
    // Sets the starting look before the tweens that lead away from it; each part may be unset and
    // is then skipped.
    if (engine::Image* bg = bgImg.Get()) bg->SetAlpha(BACKGROUND_ALPHA);
    if (engine::CanvasGroup* group = hintCanvas.Get()) group->alpha = 1;
    if (engine::Text* label = hintCount.Get()) label->SetText("+" + std::to_string(count));
    if (engine::GameObject* group = hintGroup.Get()) {
        group->transform().anchoredPosition = {0, 0};
        sequence->Append(engine::TweenAnchorPosY(group->transform(), RISE_HEIGHT, RISE_SECONDS));
    }
    // Both fades are joined, not appended, so they run alongside the rise. InExpo holds back the
    // change: at half time only about 3% of the fade is done, which keeps the number readable
    // until near the end.
    if (engine::Image* bg = bgImg.Get()) {
        sequence->Join(engine::TweenAlpha(*bg, 0, FADE_SECONDS)->SetEase(engine::Ease::InExpo));
    }
    if (engine::CanvasGroup* group = hintCanvas.Get()) {
        sequence->Join(engine::TweenAlpha(*group, 0, FADE_SECONDS)->SetEase(engine::Ease::InExpo));
    }
    Run(RewardKind::Hints, count, sequence, reserved);
}

}  // namespace game
