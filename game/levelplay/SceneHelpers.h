#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the scene's width on every screen: the camera's size grows on taller screens.
class ResizeCamera : public engine::Component {
protected:
    void Awake() override;
};

// On a 4:3 screen the grid's children gather at its upper centre.
class ItemContainer : public engine::Component {
protected:
    void Awake() override;
};

// A background strip that scrolls left for ever, jumping back by one tile's width.
class DirectMoving : public engine::Component {
public:
    float speed = 50;
    float verticalSize = 1080;

protected:
    void Update() override;
};

}  // namespace game
