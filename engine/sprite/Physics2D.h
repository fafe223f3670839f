#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class BoxCollider2D;
class Camera;
class GameObject;

// One collider under a picked point.
struct RaycastHit2D {
    Ref<BoxCollider2D> collider;
    Ref<GameObject> gameObject;
    Vec2 point;
    int sortingOrder = 0;  // of the sprite renderer on the collider's node (0 without one)
};

// Point picks against the live 2-D colliders of the current engine.
class Physics2D {
public:
    // Every collider containing the world point, the highest sorting order first;
    // equal orders keep the order in which the colliders were enabled.
    static void RaycastAll(Vec2 worldPoint, std::vector<RaycastHit2D>& out);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 worldPoint);
    // A ray from the camera through a screen point (pixels, origin lower-left).
    static std::vector<RaycastHit2D> RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint);
};

}  // namespace engine
