#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace engine {
class GameObject;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace game {

// What the two quiz picture areas share: their tap gate, points measured from a picture's
// centre, region boxes, marks, and the regions as the driver reports them.
namespace quiz_picture {

constexpr float CLICK_SLOP_PIXELS = 20;

// A tap is a tap: no drag, and released within 20 pixels of where it went down.
bool IsTap(const engine::PointerEventData& eventData);
// A screen point as a point of the picture measured from its centre, in its own units.
bool ScreenToPicture(const engine::RectTransform& picture, engine::Vec2 screen, engine::Vec2& p);
// Whether the point lies strictly inside the region's box.
bool Contains(const NewModePictureAnswer& region, engine::Vec2 p);
// A copy of the mark template on the picture at a point measured from its centre.
engine::GameObject* PlaceMark(const engine::PrefabRef& prefab, engine::GameObject& picture, engine::Vec2 p);
// The regions in driver pixels (origin top-left): x, y, width, height, answer, matched.
// `answerOrder` 0 marks every region as an answer (the find game).
nlohmann::json Regions(const engine::RectTransform& picture, const std::vector<NewModePictureAnswer>& answers,
                       int answerOrder);

}  // namespace quiz_picture

}  // namespace game
