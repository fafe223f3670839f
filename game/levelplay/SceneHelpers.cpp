/*
 * Small scene components for layout: two read the screen's aspect ratio once in Awake, so a later
 * change of screen size is not picked up, and one moves a UI strip by elapsed time.
 */
#include "game/levelplay/SceneHelpers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

void ResizeCamera::Awake() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    auto& platform = engine().Get<engine::Platform>();
    if (!camera || platform.ScreenHeight() <= 0) return;
    const float aspect = static_cast<float>(platform.ScreenWidth()) / static_cast<float>(platform.ScreenHeight());
    // A 1080x1920 screen has aspect 0.5625 and gets size 9.6; at 3:4 the size is 0.5625 / 0.75 *
    // 9.6 = 7.2. Size times aspect stays 5.4 in both.
    if (aspect > 0) camera->SetOrthographicSize(0.5625f / aspect * 9.6f);
}

void ItemContainer::Awake() {
    auto& platform = engine().Get<engine::Platform>();
    if (platform.ScreenHeight() <= 0) return;
    const float aspect = static_cast<float>(platform.ScreenWidth()) / static_cast<float>(platform.ScreenHeight());
    // Exact comparison works because 0.75 has an exact float value: 1536x2048 passes, 1080x1920
    // does not.
    if (aspect != 0.75f) return;
    if (auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>())
        grid->childAlignment = engine::TextAnchor::UpperCenter;
}

void DirectMoving::Update() {
    float& x = transform().anchoredPosition.x;
    x -= speed * engine().time().deltaTime();
    if (x > 0) x -= verticalSize;
}

}  // namespace game
