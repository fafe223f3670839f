/*
 * Fades and scales UI objects through tweens, sets graphic colours from text and measures how far
 * a rectangle sticks out sideways. The transparency of a whole object goes through its
 * CanvasGroup, which is added on first need, so these helpers also work on a bare object. The
 * fades hand back a tween made by the engine's TweenManager, with the animated component set as
 * its target.
 */
#include "game/levelplay/CustomUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {
engine::CanvasGroup& Group(engine::GameObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : *object.AddComponent<engine::CanvasGroup>();
}
}  // namespace

void CustomUtil::FadeScaleIn(engine::GameObject& node, float delay, float duration) {
    engine::CanvasGroup& group = Group(node);
    group.alpha = 0;
    group.blocksRaycasts = false;
    node.transform().localScale = {0, 0};
    // The callback runs only after the delay, when the group may be gone, so it holds a checked
    // reference.
    engine::Ref<engine::CanvasGroup> groupRef(&group);
    engine::Sequence* appear = node.engine().Get<engine::TweenManager>().NewSequence();
    appear->AppendInterval(delay)
        ->AppendCallback([groupRef] {
            if (groupRef) groupRef->blocksRaycasts = true;
        })
        ->Append(engine::TweenScale(node.transform(), 1, duration))
        ->Join(engine::TweenAlpha(group, 1, duration))
        ->SetUpdate(true)
        ->SetTarget(&node);
}

int CustomUtil::IsOutScreen(const engine::RectTransform& rect, const engine::Camera* camera, float& size) {
    size = 0;
    engine::Engine* e = engine::Engine::Current();
    const float width = e ? static_cast<float>(e->Get<engine::Platform>().ScreenWidth()) : 0;
    if (width <= 0) return 0;
    const auto corners = rect.GetWorldCorners();
    const float left = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).x;
    const float right = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]).x;
    // Centre and half width as fractions of the screen width. On a 1000 pixel screen, left -50 and
    // right 150 give v = 0.05 and h = 0.1, so size is 50 and the result -1.
    const float v = (left + right) / 2 / width;
    const float h = (right - left) / 2 / width;
    // The left side is tested first, so a rectangle that overhangs both edges reports only its
    // left overhang.
    if (v < h) {
        size = (h - v) * width;
        return -1;
    }
    if (1 - v < h) {
        size = (h - (1 - v)) * width;
        return 1;
    }
    return 0;
}

void CustomUtil::SetGroupAlpha(engine::GameObject& object, float a) { Group(object).alpha = a; }

engine::Tween* CustomUtil::DoGroupFade(engine::GameObject& object, float a, float duration) {
    engine::CanvasGroup* group = &Group(object);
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
    if (!engine::Color::TryParseHtml(hex, c)) return false;
    graphic.color = c;
    return true;
}

}  // namespace game
