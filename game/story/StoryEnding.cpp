/*
 * Ends a chapter's scene exactly once, whether its animation finishes or the player taps. Both
 * ways lead to Destroy, and done_ keeps a second call from running Completion again.
 */
#include "game/story/StoryEnding.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/story/StoryTimeline.h"

namespace game {

void StoryEnding::Start() { startedAt_ = engine().time().time(); }

void StoryEnding::Destroy() {
    if (done_) return;
    // Set before anything else, so a call to Destroy from inside the completion returns at once.
    done_ = true;
    engine::GameObject::Destroy(gameObject());
    if (Completion) {
        // Moved into a local so the running callback does not live in a member of the component
        // being removed.
        auto completion = std::move(Completion);
        completion();
    }
}

// While the timeline plays, a tap only skips it; without a playing timeline the tap removes the
// scene directly.
void StoryEnding::OnPointerClick(engine::PointerEventData&) {
    if (done_ || engine().time().time() - startedAt_ < skipAfter) return;
    if (auto* timeline = GetComponent<StoryTimeline>(); timeline && timeline->isPlaying()) {
        timeline->Skip();
    } else {
        Destroy();
    }
}

}  // namespace game
