/*
 * Checks which sprites a point hits and in what order sprites are drawn. The Scene helper builds
 * nodes carrying a one-unit sprite and a collider; tests then query Physics2D in world or screen
 * coordinates, or run a frame and read the vertices. Hits come with the highest sorting order
 * first, whereas drawing goes from lowest to highest, so the first hit is the sprite on top.
 */
#include "engine/sprite/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/RenderSystem.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vec2;

struct Scene {
    Scene() {
        auto texture = std::make_shared<engine::Texture>(100, 100);
        sprite = engine::Sprite::Create(texture);  // 1 × 1 world units
    }
    GameObject* Clue(const char* name, Vec2 at, int order) {
        GameObject* g = GameObject::Create(name);
        g->transform().anchoredPosition = at;
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        // No size is set, so the collider takes the sprite's box: half a unit to each side of the
        // node. Colliders are enabled in the order of these calls, which settles ties between
        // equal sorting orders.
        g->AddComponent<engine::BoxCollider2D>();
        return g;
    }
    casebook::test::TestEngine te;
    std::shared_ptr<engine::Sprite> sprite;
};

TEST(Physics2D, PicksAreOrderedBySortingOrderThenEnableOrder) {
    Scene s;
    GameObject* low = s.Clue("Low", {0, 0}, 1);
    GameObject* firstHigh = s.Clue("FirstHigh", {0.3f, 0}, 5);
    GameObject* secondHigh = s.Clue("SecondHigh", {-0.3f, 0}, 5);
    GameObject* far = s.Clue("Far", {4, 4}, 9);
    // At x = 0.1 the point is inside Low (-0.5 to 0.5), FirstHigh (-0.2 to 0.8) and SecondHigh
    // (-0.8 to 0.2). Far starts at 3.5, so its higher order does not matter.
    auto hits = engine::Physics2D::RaycastAll({0.1f, 0.1f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), firstHigh);
    EXPECT_EQ(hits[1].gameObject.Get(), secondHigh);
    EXPECT_EQ(hits[2].gameObject.Get(), low);
    // From the screen through the main camera: the screen centre is the world origin.
    auto fromScreen = engine::Physics2D::RaycastAllFromScreen(*engine::Camera::main(), {540, 960});
    EXPECT_EQ(fromScreen.size(), 3u);
    // Disabled colliders and inactive nodes are not hit; an explicit box replaces the sprite's.
    firstHigh->SetActive(false);
    secondHigh->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    far->GetComponent<engine::BoxCollider2D>()->size = {10, 10};
    // The box is centred on the node plus the offset: (4, 4) with (-4, -4) gives the origin, and a
    // size of 10 then covers -5 to 5. Far is now hit and comes first with order 9.
    far->GetComponent<engine::BoxCollider2D>()->offset = {-4, -4};
    hits = engine::Physics2D::RaycastAll({0.1f, 0.1f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), far);
    EXPECT_EQ(hits[1].gameObject.Get(), low);
}

TEST(Physics2D, SpritesDrawUnderTheInterfaceInSortingOrder) {
    Scene s;
    // Created before Back, so creation order alone would draw it first; the sorting order has to
    // reverse that.
    s.Clue("Front", {0, 0}, 3);
    s.Clue("Back", {1, 0}, -2);
    s.te->RunFrames(1);
    const auto& list = s.te->Get<engine::RenderSystem>().lastDrawList();
    ASSERT_EQ(list.vertices.size(), 8u);
    // "Back" first: its centre is one world unit (100 pixels on 1080 × 1920) right of the middle.
    EXPECT_NEAR(list.vertices[0].position.x, 540 + 100 - 50, 1e-3);
    // Four vertices per sprite, so the second quad starts at index 4. Its left edge is half the
    // sprite's 100 pixels left of the middle, at 490.
    EXPECT_NEAR(list.vertices[4].position.x, 540 - 50, 1e-3);
}

}  // namespace
