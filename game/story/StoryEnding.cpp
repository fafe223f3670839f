/*
 * Closes a chapter's ending scene once, whichever of its two triggers comes first: a call to
 * Destroy or a tap that fades the scene out.
 */
#include "game/story/StoryEnding.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void StoryEnding::Start() { startedAt_ = engine().time().time(); }

void StoryEnding::Destroy() {
    // A timeline ending during the fade and the fade itself can both arrive here; the flag lets
    // Completion run once.
    if (done_) return;
    done_ = true;
    engine::GameObject::Destroy(gameObject());
    if (Completion) {
        // Moved to a local, so the callable stays alive while it runs, whatever happens to this
        // component.
        auto completion = std::move(Completion);
        completion();
    }
}

void StoryEnding::OnPointerClick(engine::PointerEventData&) {
    // With skipAfter at 1, a tap 0.6 seconds after Start is ignored.
    if (done_ || closing_ || engine().time().time() - startedAt_ < skipAfter) return;
    closing_ = true;
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        Destroy();
        return;
    }
    // The scene may be removed before the fade completes, so the callback checks a Ref.
    engine::Ref<StoryEnding> self(this);
    engine::TweenAlpha(*group, 0, CLOSE_SECONDS)->SetTarget(gameObject())->OnComplete([self] {
        if (StoryEnding* ending = self.Get()) ending->Destroy();
    });
}

}  // namespace game
