#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::ScrollRect;
using engine::Vec2;

// A 1000 × 600 viewport over a strip of three 1000-unit pages, scrolling sideways.
struct Strip : UiScene {
    Strip() {
        view = Node("View", nullptr, {}, {1000, 600});
        view->AddComponent<engine::Image>();
        view->AddComponent<engine::RectMask2D>();
        content = Node("Content", view, {0, 0}, {3000, 600}, {0, 0.5f}, {0, 0.5f});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        te->RunFrames(1);
    }
    float x() const { return content->transform().anchoredPosition.x; }
    void Swipe(float dx, int frames) {
        Vec2 c = ScreenCenter(view);
        te->injector().Drag(c, c + Vec2{dx, 0}, frames);
        te->RunFrames(frames + 2);
    }
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST(ScrollRect, InertiaCarriesAFlingAndSettlesInsideTheBounds) {
    Strip s;
    s.Swipe(-400, 5);
    float atRelease = s.x();
    EXPECT_LT(atRelease, -300);
    EXPECT_LT(s.scroll->velocity().x, -1000);
    s.te->Advance(0.5);
    EXPECT_LT(s.x(), atRelease - 100);  // still gliding
    s.te->Advance(5);
    EXPECT_EQ(s.scroll->velocity().x, 0);
    EXPECT_GE(s.x(), -2000 - 0.5f);
    EXPECT_LE(s.x(), 0.5f);

    // A hard fling towards the end overshoots elastically and springs back to the edge.
    s.Swipe(-1500, 4);
    s.te->Advance(5);
    EXPECT_NEAR(s.x(), -2000, 0.5f);
    EXPECT_EQ(s.scroll->velocity().x, 0);
    EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 1, 1e-3);
}

TEST(ScrollRect, ElasticEdgesGiveWayAndClampedEdgesHold) {
    Strip s;
    Vec2 c = UiScene::ScreenCenter(s.view);
    // Dragging the first page to the right stretches less than the finger moves.
    s.te->injector().Drag(c, c + Vec2{300, 0}, 10);
    s.te->RunFrames(10);
    EXPECT_GT(s.x(), 10);
    EXPECT_LT(s.x(), 290);
    s.te->RunFrames(2);
    s.te->Advance(2);
    EXPECT_NEAR(s.x(), 0, 0.5f);

    s.scroll->movementType = ScrollRect::MovementType::Clamped;
    s.te->injector().Drag(c, c + Vec2{300, 0}, 10);
    for (int i = 0; i < 12; ++i) {
        s.te->RunFrames(1);
        EXPECT_LE(s.x(), 1e-3);
    }
}

TEST(ScrollRect, PagingSnapsToWholePages) {
    Strip s;
    EXPECT_EQ(s.scroll->pageCount(), 3);
    s.scroll->SnapToPage(2, 0.3f);
    s.te->Advance(0.15);
    EXPECT_TRUE(s.scroll->isSnapping());
    EXPECT_LT(s.x(), -1000);  // eased: more than half way after half the time
    s.te->Advance(0.3);
    EXPECT_FLOAT_EQ(s.x(), -2000);
    EXPECT_EQ(s.scroll->currentPage(), 2);
    s.scroll->SnapToPage(7, 0);  // clamped to the last page
    EXPECT_FLOAT_EQ(s.x(), -2000);

    // With snapping on release, a quick short swipe turns exactly one page.
    s.scroll->snapOnRelease = true;
    s.scroll->SnapToPage(0, 0);
    s.Swipe(-200, 4);
    s.te->Advance(1);
    EXPECT_FLOAT_EQ(s.x(), -1000);
    // A slow drag of less than half a page falls back to the page it started from.
    s.Swipe(-300, 120);
    s.te->Advance(1);
    EXPECT_FLOAT_EQ(s.x(), -1000);
}

TEST(ScrollRect, DragCallbacksAndTheDragThresholdSpareTapsOnItems) {
    Strip s;
    int begins = 0, ends = 0;
    s.scroll->onBeginDrag.AddListener([&](engine::PointerEventData&) { ++begins; });
    s.scroll->onEndDrag.AddListener([&](engine::PointerEventData& e) {
        ++ends;
        EXPECT_FALSE(e.pressPosition == e.position);
    });
    s.Swipe(-8, 2);  // below the threshold: no drag, no movement
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(s.x(), 0);
    s.Swipe(-100, 5);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
