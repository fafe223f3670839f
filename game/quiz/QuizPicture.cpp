/*
 * Converts between screen points and points measured from a picture's centre, and builds the tap
 * test, region test, marks and region report on that. ScreenToPicture and the toScreen step in
 * Regions undo each other's pivot shift, so a change to one must be mirrored in the other. The
 * functions keep no state.
 */
#include "game/quiz/QuizPicture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace game::quiz_picture {

using engine::Vec2;

// The limit itself still counts: a move of 12 across and 16 up is exactly 20 pixels and passes,
// unless the event is flagged as a drag.
bool IsTap(const engine::PointerEventData& eventData) {
    return !eventData.dragging && Vec2::Distance(eventData.position, eventData.pressPosition) <= CLICK_SLOP_PIXELS;
}

bool ScreenToPicture(const engine::RectTransform& picture, Vec2 screen, Vec2& p) {
    Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(picture, screen, nullptr, local))
        return false;
    // The local point is measured from the pivot, so it is shifted to the centre. With pivot (0,
    // 0) and size 200 by 100, local (150, 50) becomes (50, 0).
    p = local + (picture.pivot - Vec2{0.5f, 0.5f}) * picture.size();
    return true;
}

// Position is the box's centre. With x at 0 and a width of 100, 49 is inside and 50 is not; a
// region of zero size holds no point.
bool Contains(const NewModePictureAnswer& region, Vec2 p) {
    return std::abs(p.x - region.Position.x) < region.Size.x / 2 &&
           std::abs(p.y - region.Position.y) < region.Size.y / 2;
}

engine::GameObject* PlaceMark(const engine::PrefabRef& prefab, engine::GameObject& picture, Vec2 p) {
    engine::GameObject* original = prefab.Get();
    if (!original) return nullptr;
    engine::GameObject* mark = engine::GameObject::Instantiate(*original, &picture);
    auto& rt = mark->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    // Centred anchors measure from the picture's centre, whatever its pivot.
    rt.anchoredPosition = p;
    return mark;
}

nlohmann::json Regions(const engine::RectTransform& picture, const std::vector<NewModePictureAnswer>& answers,
                       int answerOrder) {
    nlohmann::json list = nlohmann::json::array();
    engine::Engine* e = engine::Engine::Current();
    const float height = e ? static_cast<float>(e->Get<engine::Platform>().ScreenHeight()) : 0;
    const auto toScreen = [&](Vec2 p) {
        const Vec2 local = p - (picture.pivot - Vec2{0.5f, 0.5f}) * picture.size();
        const Vec2 s = engine::RectTransformUtility::WorldToScreenPoint(nullptr, picture.TransformPoint(local));
        // Flips y to count from the top: at height 1000, a y of 300 becomes 700.
        return Vec2{s.x, height - s.y};
    };
    const auto round2 = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    for (size_t i = 0; i < answers.size(); ++i) {
        const NewModePictureAnswer& a = answers[i];
        // Takes two opposite corners. The flip swaps which is higher, so the smaller coordinate
        // and absolute differences are used below.
        const Vec2 p = toScreen(a.Position - a.Size / 2), q = toScreen(a.Position + a.Size / 2);
        list.push_back({{"x", round2(std::min(p.x, q.x))},
                        {"y", round2(std::min(p.y, q.y))},
                        {"width", round2(std::abs(q.x - p.x))},
                        {"height", round2(std::abs(q.y - p.y))},
                        {"answer", answerOrder == 0 || answerOrder == static_cast<int>(i) + 1},
                        {"matched", a.Matched}});
    }
    return list;
}

}  // namespace game::quiz_picture
