/*
 * Places a tooltip horizontally over a clue entry and pushes it back inside the screen when it
 * would stick out. SetHintInfo activates the object, centres it on the entry, lets Measure work
 * out the overhang in pixels and then corrects the x position. Update hides the tooltip on a press
 * that misses the UI.
 */
#include "game/christmas/GameHintInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace game {

GameHintInfo::Overhang GameHintInfo::Measure(float viewportX, float halfWidth, float screenWidth) {
    Overhang o;
    if (screenWidth <= 0) return o;
    // Works in viewport units: with halfWidth 100, screenWidth 1000 and viewportX 0.05, h is 0.1
    // and left becomes about 50 pixels.
    const float h = halfWidth / screenWidth;
    if (viewportX < h) o.left = (h - viewportX) * screenWidth;
    if (1 - viewportX < h) o.right = (h - (1 - viewportX)) * screenWidth;
    return o;
}

bool GameHintInfo::isShown() const { return gameObject()->activeSelf(); }

void GameHintInfo::Hide() { gameObject()->SetActive(false); }

void GameHintInfo::SetHintInfo(const std::string& text, engine::Vec3 position) {
    gameObject()->SetActive(true);
    if (engine::Text* label = info.Get()) label->SetText(text);
    engine::RectTransform& rt = transform();
    const engine::Vec3 here = rt.position();
    rt.SetPosition({position.x, here.y, here.z});
    if (engine::Camera* cam = engine::Camera::main()) {
        const float screenWidth = static_cast<float>(cam->screenSize().x);
        // Half the tooltip's width in pixels: its world width over the world size of a pixel.
        const auto corners = rt.GetWorldCorners();
        const float halfWidth = (corners[2].x - corners[0].x) * 0.5f / cam->worldPerPixel();
        const float v = cam->WorldToViewportPoint(rt.position()).x;
        const Overhang o = Measure(v, halfWidth, screenWidth);
        const engine::Vec2i screen = cam->screenSize();
        const float y = static_cast<float>(screen.y) * 0.5f;
        // When both sides stick out, the right edge wins and the left overhang stays.
        if (o.right > 0) {
            rt.SetPosition({cam->ScreenToWorldPoint({screenWidth - halfWidth - SCREEN_MARGIN, y}).x, here.y, here.z});
        } else if (o.left > 0) {
            rt.SetPosition({cam->ScreenToWorldPoint({halfWidth + SCREEN_MARGIN, y}).x, here.y, here.z});
        }
    }
    // Uses the entry's own x after the tooltip has moved, so the arrow still marks the entry when
    // the tooltip was pushed inwards.
    if (engine::GameObject* a = arrow.Get()) {
        const engine::Vec3 p = a->transform().position();
        a->transform().SetPosition({position.x, p.y, p.z});
    }
}

void GameHintInfo::Update() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0) && !engine().Get<engine::EventSystem>().IsPointerOverGameObject()) Hide();
}

}  // namespace game
