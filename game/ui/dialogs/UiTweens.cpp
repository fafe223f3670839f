/*
 * Builds alpha tweens for two kinds of UI object, one changed through accessor methods and the
 * other through a public field. Both overloads return the new tween, so a caller can chain further
 * settings onto it, such as a completion callback.
 */
#include "game/ui/dialogs/UiTweens.h"

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

// The raw pointers are safe: each tween is bound to the component it changes.
engine::Tween* TweenAlpha(engine::Graphic& graphic, float end, float duration) {
    engine::Graphic* g = &graphic;
    return graphic.engine()
        .Get<engine::TweenManager>()
        .To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration)
        ->SetTarget(g);
}

engine::Tween* TweenAlpha(engine::CanvasGroup& group, float end, float duration) {
    engine::CanvasGroup* g = &group;
    return group.engine()
        .Get<engine::TweenManager>()
        .To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration)
        ->SetTarget(g);
}

}  // namespace game
