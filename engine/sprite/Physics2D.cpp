/*
 * Finds the colliders under a point by testing each one listed in the engine's SpriteWorld, with
 * the screen and returning variants both ending in the RaycastAll that refills the caller's
 * vector.
 */
#include "engine/sprite/Physics2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/sprite/SpriteWorld.h"

namespace engine {

void Physics2D::RaycastAll(Vec2 worldPoint, std::vector<RaycastHit2D>& out) {
    out.clear();
    Engine* e = Engine::Current();
    // Since out is cleared first, a caller without a current engine gets no hits rather than those
    // of an earlier pick.
    if (!e) return;
    for (BoxCollider2D* c : e->Get<SpriteWorld>().colliders()) {
        if (!c->isActiveAndEnabled() || !c->OverlapPoint(worldPoint)) continue;
        SpriteRenderer* r = c->GetComponent<SpriteRenderer>();
        out.push_back({c, c->gameObject(), worldPoint, r ? r->sortingOrder : 0});
    }
    // Orders 0, 5, 5 become 5, 5, 0, and the two fives stay in list order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.sortingOrder > b.sortingOrder; });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 worldPoint) {
    std::vector<RaycastHit2D> out;
    RaycastAll(worldPoint, out);
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint) {
    return RaycastAll(camera.ScreenToWorldPoint(screenPoint).xy());
}

}  // namespace engine
