#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// What a player could tell about a node by looking: where it is on the screen (pixels,
// origin top-left, y down), how opaque it is, whether it reacts, what it says.
class NodeInspector {
public:
    explicit NodeInspector(engine::Engine& engine) : engine_(engine) {}

    // The axis-aligned screen rectangle of the node: its rect transform through the main
    // camera, or for a node without a size its sprite or collider box.
    engine::Rect ScreenRect(const engine::GameObject& node) const;
    // The canvas groups' alpha down to the node times the alpha of its own graphic.
    static float EffectiveAlpha(const engine::GameObject& node);
    // A button's own flag and the canvas groups above it; for other nodes the groups alone.
    static bool Interactable(const engine::GameObject& node);
    // The text of its Text (or InputField), when it has one.
    static std::optional<std::string> TextOf(const engine::GameObject& node);
    // Active, not fully transparent, and at least partly on the screen.
    bool Visible(const engine::GameObject& node) const;
    bool OnScreen(engine::Vec2 point) const;

    // The answer of the driver's query command for an existing node.
    nlohmann::ordered_json Describe(const engine::GameObject& node) const;
    // A screen rectangle as {"x","y","width","height"}.
    static nlohmann::ordered_json RectJson(const engine::Rect& rect);

    // Screen pixels with the origin at the top-left corner (the protocol's) to the engine's (y up), and back.
    engine::Vec2 ToEngine(engine::Vec2 topLeft) const;
    engine::Vec2 FromEngine(engine::Vec2 engineScreen) const;

private:
    engine::Engine& engine_;
};

}  // namespace app
