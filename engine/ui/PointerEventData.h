#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Graphic;

// The topmost user-interface graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vec2 screenPosition;
    Vec3 worldPosition;
    bool valid() const { return gameObject.IsAlive(); }
};

// Everything a pointer handler learns about one finger (or the mouse, finger 0):
// where it is and was pressed, what it pressed, and whether it is dragging.
// Positions are screen pixels, origin at the lower-left.
class PointerEventData {
public:
    int pointerId = 0;
    int button = 0;
    Vec2 position;
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the finger went down
    bool dragging = false;
    bool eligibleForClick = false;
    // A potential-drag handler may clear this so a drag starts with the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    Ref<GameObject> pointerEnter;     // the node under the pointer that received enter
    Ref<GameObject> pointerPress;     // the node that handles the press (or the click)
    Ref<GameObject> rawPointerPress;  // the node actually hit by the press
    Ref<GameObject> pointerDrag;      // the node that handles dragging
    Ref<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

// Handler interfaces: a component implements the ones it wants. Events bubble up from
// the node under the pointer to the first node that has a handler of the kind; every
// enabled handler component on that node receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
