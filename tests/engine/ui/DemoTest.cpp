#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/demo/DemoController.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::TestEngine;
using casebook::test::UiScene;

struct Demo {
    Demo() {
        engine::GameObject* prefab = te->Get<engine::Resources>().LoadPrefabOrThrow("Demo/Demo");
        root = engine::GameObject::Instantiate(*prefab);
        controller = root->GetComponent<engine::DemoController>();
    }
    const engine::DrawList& list() { return te->Get<engine::RenderSystem>().lastDrawList(); }
    TestEngine te;
    engine::GameObject* root = nullptr;
    engine::DemoController* controller = nullptr;
};

TEST(Demo, RunsHeadlessAndItsDrawListHasThePanelTextsAndClippedList) {
    Demo d;
    ASSERT_NE(d.controller, nullptr);
    d.te->Advance(1.0);  // past the fade-in
    const engine::DrawList& list = d.list();
    // The background fills the screen; the 800 × 1200 panel is centred on 1080 × 1920.
    // Large rectangles go out as several tiles, so compare the bounds of each run of
    // quads drawn in one colour: the background's first, the panel's next.
    struct Run {
        uint32_t color;
        engine::Rect bounds;
    };
    std::vector<Run> runs;
    for (size_t q = 0; q + 3 < list.vertices.size(); q += 4) {
        engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (size_t k = q; k < q + 4; ++k) {
            engine::Vec2 p = list.vertices[k].position;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        uint32_t color = list.vertices[q].color;
        if (runs.empty() || runs.back().color != color) {
            runs.push_back({color, engine::Rect::MinMax(lo, hi)});
        } else {
            engine::Rect& b = runs.back().bounds;
            b = engine::Rect::MinMax({std::min(b.x, lo.x), std::min(b.y, lo.y)},
                                     {std::max(b.x + b.width, hi.x), std::max(b.y + b.height, hi.y)});
        }
    }
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].bounds, (engine::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(runs[1].bounds, (engine::Rect{140, 360, 800, 1200}));
    EXPECT_EQ(runs[1].color & 0xFF, 0xFFu);  // faded in completely

    // Glyph quads: "Casebook", "Tap me", "Taps: 0" and the four list items that reach
    // into the 400-unit viewport ("Item 1".."Item 4"); the rest are culled by the mask.
    const engine::Texture* atlas = d.te->Get<engine::RenderSystem>().glyphs().texture();
    uint32_t glyphIndices = 0;
    bool clippedList = false;
    for (const auto& b : list.batches) {
        if (b.texture == atlas) glyphIndices += b.indexCount;
        if (b.clipped) {
            clippedList = true;
            // The list's viewport: 700 × 400 with its bottom 300 above the panel's bottom.
            EXPECT_EQ(b.clip, (engine::Rect{190, 1560 - 300 - 400, 700, 400}));
        }
    }
    EXPECT_EQ(glyphIndices / 6, 8u + 5u + 6u + 4u * 5u);
    EXPECT_TRUE(clippedList);
}

TEST(Demo, TappingTheButtonCountsAndTheListScrolls) {
    Demo d;
    d.te->Advance(1.0);
    engine::GameObject* button = d.root->Find("Panel/Button");
    d.te->injector().Tap(UiScene::ScreenCenter(button));
    d.te->RunFrames(3);
    EXPECT_EQ(d.controller->taps(), 1);
    EXPECT_EQ(d.root->Find("Panel/Counter")->GetComponent<engine::Text>()->text, "Taps: 1");

    engine::GameObject* content = d.root->Find("Panel/List/Content");
    EXPECT_FLOAT_EQ(content->transform().size().y, 8 * 100 + 7 * 10);
    engine::Vec2 c = UiScene::ScreenCenter(d.root->Find("Panel/List"));
    d.te->injector().Drag(c, c + engine::Vec2{0, 300}, 20);
    d.te->Advance(3);
    EXPECT_GT(content->transform().anchoredPosition.y, 250);
    EXPECT_LE(content->transform().anchoredPosition.y, 870 - 400 + 0.5f);
}

}  // namespace
