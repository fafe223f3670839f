#pragma once

namespace game {

// Groups the pointer handlers a tappable sprite object may implement.
class ClickInterface {
public:
    virtual ~ClickInterface() = default;
};

// Called when a press lands on the object drawn on top under the pointer.
class IMouseDownHandler {
public:
    virtual ~IMouseDownHandler() = default;
    virtual void OnMouseDownHandler() = 0;
};

// Called every frame the press that began on the object is held.
class IMouseDragHandler {
public:
    virtual ~IMouseDragHandler() = default;
    virtual void OnMouseDragHandler() = 0;
};

// Called when the press that began on the object ends, wherever the pointer is then.
class IMouseUpHandler {
public:
    virtual ~IMouseUpHandler() = default;
    virtual void OnMouseUpHandler() = 0;
};

}  // namespace game
