#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Tween;
}  // namespace engine

namespace game {

// The ring that circles over a difference to show where it is: it fades in, circles on a
// small ellipse below the difference's centre and, with auto-hide, goes away after 6 s.
class HintMagnifier : public engine::Component {
public:
    static constexpr const char* RESOURCE = "Prefabs/Hint/HintMagnifier";
    static constexpr float SHOW_SECONDS = 6;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float HIDE_SECONDS = 0.3f;

    engine::Ref<engine::Image> magnifier;
    float speed = 2;
    float moveCircleWidth = 30;
    float moveCircleHeight = 20;
    float offsetX = 0;
    float offsetY = -30;
    bool autoHide = true;

    // Makes a magnifier under `parent` (a picture) at the anchored `position` of a difference.
    static HintMagnifier* Zoom(engine::GameObject* parent, engine::Vec2 position);
    // Fades out and removes itself.
    void Hide();

    float timeCounter() const { return timeCounter_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Place();

    float timeCounter_ = 0;
    bool hiding_ = false;
    engine::Ref<engine::Tween> fade_;
};

}  // namespace game
