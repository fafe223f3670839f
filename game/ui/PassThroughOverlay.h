#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Font;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A root in the persistent scene, drawn above the game at `sortingOrder` of the overlay
// layer, that takes no touch: every press reaches the game underneath (the save banner,
// the frame-time box).
engine::GameObject* CreatePassThroughOverlay(const char* name, int sortingOrder);

// A child of `parent` filling it less `inset` (width and height), holding a white,
// plain (no rich text) label in `font` that takes no touch.
engine::Text* AddFillingLabel(engine::GameObject& parent, engine::Vec2 inset, std::shared_ptr<engine::Font> font);

}  // namespace game
