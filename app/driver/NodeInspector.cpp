/*
 * Measures how a node appears to a player and packs the result into JSON. Describe draws on the
 * other methods, and Visible combines the active state, EffectiveAlpha and ScreenRect. Positions
 * leave here as pixels with y down, while the engine counts y up, so each world point passes
 * through the camera and then FromEngine. Nothing is cached: each call reads the current state of
 * the node, the main camera and the screen size.
 */
#include "app/driver/NodeInspector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "app/driver/NodeFinder.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace app {

using engine::Rect;
using engine::Vec2;

namespace {
// Keeps answers short and stable: pixels to a hundredth.
double Round2(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

template <class T>
T* EnabledComponent(const engine::GameObject& node) {
    // Takes the first live, enabled component in component order; the cast also accepts classes
    // derived from T.
    for (size_t i = 0; i < node.componentCount(); ++i) {
        auto* c = dynamic_cast<T*>(node.GetComponentAt(i));
        if (c && c->enabled() && engine::IsComponentAlive(c)) return c;
    }
    return nullptr;
}
}  // namespace

Vec2 NodeInspector::ToEngine(Vec2 topLeft) const {
    return {topLeft.x, static_cast<float>(engine_.backend().ScreenSize().y) - topLeft.y};
}

// The flip is its own inverse: on a screen 720 high, y 100 becomes 620 and 620 becomes 100 again.
Vec2 NodeInspector::FromEngine(Vec2 engineScreen) const { return ToEngine(engineScreen); }

Rect NodeInspector::ScreenRect(const engine::GameObject& node) const {
    const engine::Camera* camera = engine::Camera::main();
    auto toScreen = [&](Vec2 world) {
        // Without a main camera, world coordinates are taken as screen pixels directly.
        return FromEngine(camera ? camera->WorldToScreenPoint(engine::Vec3(world)) : world);
    };
    std::array<Vec2, 4> corners = node.transform().GetWorldCorners();
    Vec2 size = node.transform().size();
    // Only a node with no extent on either axis falls back to a sprite or collider box; one with a
    // width but no height keeps its transform's corners.
    if (size.x == 0 && size.y == 0) {
        Rect box;
        bool found = false;
        // A renderer that has no sprite assigned does not count, so the collider gets its turn.
        if (auto* sprite = EnabledComponent<engine::SpriteRenderer>(node); sprite && sprite->sprite) {
            box = sprite->localBounds();
            found = true;
        } else if (auto* collider = EnabledComponent<engine::BoxCollider2D>(node)) {
            box = collider->localBox();
            found = true;
        }
        if (found) {
            const engine::Affine2 world = node.transform().WorldMatrix();
            // The box is local, so its four corners go through the world matrix one by one, which
            // keeps rotation and scale.
            corners = {world.Apply(box.min()), world.Apply({box.x, box.y + box.height}), world.Apply(box.max()),
                       world.Apply({box.x + box.width, box.y})};
        }
    }
    // The extremes are taken after projection, because the y flip swaps top and bottom and a
    // rotation can make any corner the outermost.
    Vec2 lo = toScreen(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = toScreen(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

float NodeInspector::EffectiveAlpha(const engine::GameObject& node) {
    float alpha = 1;
    for (const engine::GameObject* g = &node; g; g = g->parent()) {
        bool stop = false;
        for (size_t i = 0; i < g->componentCount(); ++i) {
            auto* group = dynamic_cast<engine::CanvasGroup*>(g->GetComponentAt(i));
            if (!group || !group->enabled() || !engine::IsComponentAlive(group)) continue;
            alpha *= group->alpha;
            // The flag takes effect after this node's remaining groups are multiplied in; only the
            // groups of its ancestors are left out.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    // Only the node's own graphic counts, not those of its ancestors. Two groups at 0.5 above a
    // graphic with color alpha 0.8 and tint alpha 1 give 0.2.
    if (auto* graphic = EnabledComponent<engine::Graphic>(node)) alpha *= graphic->color.a * graphic->tint.a;
    return std::clamp(alpha, 0.0f, 1.0f);
}

bool NodeInspector::Interactable(const engine::GameObject& node) {
    if (auto* button = node.GetComponent<engine::Button>()) return button->IsInteractable();
    // An input field needs its own flag set as well as the consent of the groups.
    if (auto* field = node.GetComponent<engine::InputField>())
        return field->interactable && engine::CanvasGroup::AllowsInteraction(&node);
    return engine::CanvasGroup::AllowsInteraction(&node);
}

std::optional<std::string> NodeInspector::TextOf(const engine::GameObject& node) {
    // Text wins over InputField. An empty string is still a value, distinct from having no text
    // component.
    if (auto* text = node.GetComponent<engine::Text>()) return text->text;
    if (auto* field = node.GetComponent<engine::InputField>()) return field->text;
    return std::nullopt;
}

bool NodeInspector::OnScreen(Vec2 point) const {
    const engine::Vec2i s = engine_.backend().ScreenSize();
    // The far edges are outside: on a width of 1280, x 1279.5 is on the screen and 1280 is not.
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(s.x) && point.y < static_cast<float>(s.y);
}

bool NodeInspector::Visible(const engine::GameObject& node) const {
    if (!node.activeInHierarchy() || EffectiveAlpha(node) <= 0) return false;
    const engine::Vec2i s = engine_.backend().ScreenSize();
    const Rect screen(0, 0, static_cast<float>(s.x), static_cast<float>(s.y));
    // This rectangle and `screen` both have their origin at the top-left, so they can be compared
    // directly.
    const Rect r = ScreenRect(node);
    // A zero-size node counts when its point is on the screen.
    return r.width <= 0 || r.height <= 0 ? OnScreen(r.min()) : r.Overlaps(screen);
}

nlohmann::ordered_json NodeInspector::RectJson(const Rect& r) {
    return {{"x", Round2(r.x)}, {"y", Round2(r.y)}, {"width", Round2(r.width)}, {"height", Round2(r.height)}};
}

nlohmann::ordered_json NodeInspector::Describe(const engine::GameObject& node) const {
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (size_t i = 0; i < node.componentCount(); ++i) {
        engine::Component* c = node.GetComponentAt(i);
        if (!engine::IsComponentAlive(c)) continue;
        const engine::ComponentType* type = c->type();
        // A component without a registered type is still listed, under a placeholder.
        components.push_back(type ? type->name : std::string("(unregistered)"));
    }
    // The ordered JSON type keeps the keys in the order written here. Alpha is rounded to
    // thousandths, so a node at 0.0004 reports 0 and can still be visible, since Visible tests the
    // unrounded value.
    nlohmann::ordered_json out = {
        {"exists", true},
        {"path", NodeFinder::PathOf(node)},
        {"scene", NodeFinder::SceneOf(node)},
        {"name", node.name()},
        {"active", node.activeInHierarchy()},
        {"activeSelf", node.activeSelf()},
        {"visible", Visible(node)},
        {"rect", RectJson(ScreenRect(node))},
        {"alpha", std::round(static_cast<double>(EffectiveAlpha(node)) * 1000.0) / 1000.0},
        {"interactable", Interactable(node)},
        {"children", node.childCount()},
        {"components", std::move(components)},
    };
    // The key is left out altogether for nodes that carry no text.
    if (auto text = TextOf(node)) out["text"] = *text;
    return out;
}

}  // namespace app
