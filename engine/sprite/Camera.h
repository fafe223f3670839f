#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the world: every conversion between screen pixels, world
// units and user-interface space goes through one. Screen points are pixels with the
// origin at the lower-left corner (y up), as input reports them.
class Camera : public Component {
public:
    // The reference width of the layout: the main camera shows this many canvas units across.
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    // Canvas units per world unit.
    static constexpr float UNITS_PER_WORLD = 100.0f;

    // The scene's main camera (the first enabled one marked main, else the first enabled
    // one); with none, a default camera at the origin that fits the screen.
    static Camera* main();
    // The half height that shows the reference width across a screen: 9.6 on 9:16.
    static float FitOrthographicSize(Vec2i screen);

    Color backgroundColor = Color::Black();
    bool isMain = true;

    // Half the view height in world units; follows the screen when never set.
    float orthographicSize() const;
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool followsScreen() const { return orthographicSize_ <= 0; }

    Vec2i screenSize() const;
    float aspect() const;
    Vec2 worldPosition() const;
    // World units per screen pixel.
    float worldPerPixel() const;
    // The visible world rectangle.
    Rect viewRect() const;

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec2 viewport) const;
    // World space to draw-list pixels (origin top-left, y down).
    Affine2 WorldToDrawMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterSpriteComponents();
    float orthographicSize_ = 0;
};

}  // namespace engine
