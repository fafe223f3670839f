/*
 * Plays the "+Ns" flight and reports its end through `onComplete`. Show clones the template under
 * the parent, then a sequence moves it down and fades it out, two seconds in all. The sequence's
 * kill handler removes the clone and hands control back to the caller.
 */
#include "game/levelplay/AddTimeAnim.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/levelplay/CustomUtil.h"

namespace game {

void AddTimeAnim::Show(engine::GameObject& parent, float extraTime, const std::function<void()>& onComplete) {
    engine::GameObject* prefab = parent.engine().Get<engine::Resources>().LoadPrefab(PREFAB);
    // The caller adds the time in `onComplete`, so a missing template skips only the picture, not
    // the callback.
    if (!prefab) {
        if (onComplete) onComplete();
        return;
    }
    engine::GameObject* flight = engine::GameObject::Instantiate(*prefab, &parent);
    if (auto* text = flight->GetComponentInChildren<engine::Text>(true))
        text->SetText(fmt::format("+{}s", static_cast<int>(std::lround(extraTime))));
    CustomUtil::SetGroupAlpha(*flight, 1);
    auto& rt = flight->transform();
    // The template's own y is the resting place: the clone starts RISE above it and is tweened
    // back down.
    const float y = rt.anchoredPosition.y;
    rt.anchoredPosition.y = y + RISE;
    // The handler may run after the clone is gone, so it holds a Ref and checks it instead of
    // keeping the raw pointer.
    engine::Ref<engine::GameObject> self(flight);
    engine::Sequence* s = parent.engine().Get<engine::TweenManager>().NewSequence();
    s->Append(engine::TweenAnchorPosY(rt, y, MOVE_SECONDS))
        ->Append(CustomUtil::DoGroupFade(*flight, 0, FADE_SECONDS))
        ->SetTarget(flight)
        ->OnKill([self, onComplete] {
            // Runs once however the flight ends, so the time is never lost.
            if (engine::GameObject* g = self.Get()) engine::GameObject::Destroy(g);
            if (onComplete) onComplete();
        });
}

}  // namespace game
