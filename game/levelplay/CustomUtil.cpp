/*
 * Gives the screens shared transparency and colour changes. Setting a group's alpha and fading it
 * both go through Group, and the fades are tweens that read and write the alpha through lambdas.
 */
#include "game/levelplay/CustomUtil.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {
engine::CanvasGroup& Group(engine::GameObject& object) {
    // Adding the group on first use lets callers pass an object that has none.
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : *object.AddComponent<engine::CanvasGroup>();
}
}  // namespace

void CustomUtil::SetGroupAlpha(engine::GameObject& object, float a) { Group(object).alpha = a; }

engine::Tween* CustomUtil::DoGroupFade(engine::GameObject& object, float a, float duration) {
    engine::CanvasGroup* group = &Group(object);
    // The lambdas hold a raw pointer, so the tween needs the group as its target to end with it.
    return object.engine()
        .Get<engine::TweenManager>()
        .To([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, a, duration)
        ->SetTarget(group);
}

engine::Tween* CustomUtil::DoFade(engine::Graphic& graphic, float a, float duration) {
    engine::Graphic* g = &graphic;
    return graphic.engine()
        .Get<engine::TweenManager>()
        .To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, a, duration)
        ->SetTarget(g);
}

bool CustomUtil::SetColor(engine::Graphic& graphic, std::string_view hex) {
    engine::Color c;
    // Parsing into a local first keeps a malformed text from touching the graphic.
    if (!engine::Color::TryParseHtml(hex, c)) return false;
    graphic.color = c;
    return true;
}

}  // namespace game
