#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* PANEL = "Demo/Panel";
constexpr const char* BUTTON = "Demo/Panel/Button";
constexpr const char* COUNTER = "Demo/Panel/Counter";
constexpr const char* LIST = "Demo/Panel/List";

std::string Item(int n) { return std::string(LIST) + "/Content/Item" + std::to_string(n); }

engine::GameObject* Node(Game& game, const char* path) {
    engine::GameObject* node = game.engine().scenes().active().FindByPath(path);
    EXPECT_TRUE(node) << path;
    return node;
}

TEST(DemoFlow, ThePanelFadesInAndItsButtonCountsTaps) {
    Game game = Game::FreshPlayer();
    EXPECT_EQ(game.SceneName(), "Demo");
    EXPECT_LT(game.Query(PANEL)["alpha"].get<double>(), 0.2);
    EXPECT_EQ(game.Text(COUNTER), "Taps: 0");

    // The button takes taps while the panel is still fading in.
    game.Tap(BUTTON);
    game.Advance(1);
    EXPECT_EQ(game.Query(PANEL)["alpha"], 1.0);
    EXPECT_EQ(game.Query(BUTTON)["alpha"], 1.0);
    game.Tap(BUTTON);
    game.Tap(BUTTON);
    EXPECT_EQ(game.Text(COUNTER), "Taps: 3");
}

TEST(DemoFlow, ATapReportsWhatItPressed) {
    Game game = Game::FreshPlayer();
    game.Advance(1);
    Game::Answer tap = game.Tap(BUTTON);
    EXPECT_EQ(tap["path"], BUTTON);
    EXPECT_EQ(tap["x"], 540.0);  // the centre of the 400 x 120 button, 250 units below the panel's top
    EXPECT_EQ(tap["y"], 610.0);
    EXPECT_EQ(tap["hit"], BUTTON);
    EXPECT_EQ(tap["receiver"], BUTTON);
    EXPECT_EQ(tap["covered"], false);

    // The label draws over the button but lets the finger through to it: not covered.
    Game::Answer label = game.Tap(std::string(BUTTON) + "/Label");
    EXPECT_EQ(label["hit"], BUTTON);
    EXPECT_EQ(label["receiver"], BUTTON);
    EXPECT_EQ(label["covered"], false);
    EXPECT_EQ(game.Text(COUNTER), "Taps: 2");

    Game::Answer outside = game.TapAt(540, 100);
    EXPECT_EQ(outside["hit"], "Demo/Background");
    EXPECT_TRUE(outside["receiver"].is_null());
    EXPECT_EQ(game.Text(COUNTER), "Taps: 2");
}

TEST(DemoFlow, ACoveredButtonIsNotPressedAndTheAnswerSaysWhatWas) {
    Game game = Game::FreshPlayer();
    // Something drawn over the whole screen, as an opening dialog's veil would be.
    engine::GameObject* veil = engine::GameObject::Create("Veil", Node(game, "Demo"));
    veil->transform().Stretch();
    veil->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};

    Game::Answer covered = game.Tap(BUTTON);
    EXPECT_EQ(covered["ok"], true);
    EXPECT_EQ(covered["covered"], true);
    EXPECT_EQ(covered["hit"], "Demo/Veil");
    EXPECT_EQ(game.Text(COUNTER), "Taps: 0");

    engine::GameObject::Destroy(veil);
    game.Frames(1);
    EXPECT_EQ(game.Tap(BUTTON)["covered"], false);
    EXPECT_EQ(game.Text(COUNTER), "Taps: 1");
}

TEST(DemoFlow, AnInactiveButtonCannotBeTapped) {
    Game game = Game::FreshPlayer();
    Node(game, BUTTON)->SetActive(false);
    Game::Answer query = game.Query(BUTTON);
    EXPECT_EQ(query["exists"], true);
    EXPECT_EQ(query["active"], false);
    EXPECT_EQ(query["activeSelf"], false);
    EXPECT_EQ(query["visible"], false);
    EXPECT_EQ(game.Query(std::string(BUTTON) + "/Label")["activeSelf"], true);

    Game::Answer tap = game.Try(std::string("tap ") + BUTTON + "/Label");
    EXPECT_EQ(tap["ok"], false);
    EXPECT_EQ(tap["error"], "tap: not visible: 'Demo/Panel/Button/Label' is inactive");
}

TEST(DemoFlow, DraggingTheListScrollsItAndItsEdgesSpringBack) {
    Game game = Game::FreshPlayer();
    game.Advance(1);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(game.Text(Item(n) + "/Label"), "Item " + std::to_string(n));
    const engine::Rect list = game.Rect(LIST);
    EXPECT_EQ(list.y, 860);  // 700 x 400, its bottom 300 units above the panel's
    EXPECT_EQ(game.Rect(Item(1)).y, 860);
    const float x = list.x + list.width / 2;

    // Pulling the first row down stretches the list a little; it springs back on release.
    game.Drag({x, list.y + 50}, {x, list.y + 250}, 0.3);
    EXPECT_GT(game.Rect(Item(1)).y, 870);
    EXPECT_LT(game.Rect(Item(1)).y, 1050);
    game.Advance(2);
    EXPECT_NEAR(game.Rect(Item(1)).y, 860, 0.5);

    // Pushing up moves the rows with the finger from where the drag began, past the threshold.
    Game::Answer drag = game.Drag({x, list.y + 350}, {x, list.y + 50}, 1.0 / 3);
    EXPECT_EQ(drag["frames"], 22);  // down, 20 moves, up
    EXPECT_EQ(drag["hit"].get<std::string>().rfind(std::string(LIST) + "/Content/Item", 0), 0u) << drag.dump();
    const float moved = 860 - game.Rect(Item(1)).y;
    EXPECT_GT(moved, 270);
    EXPECT_LE(moved, 300);
    // The fling glides on and stops inside the list: the last row's bottom at most at the list's.
    game.Advance(3);
    const engine::Rect last = game.Rect(Item(8));
    EXPECT_GE(last.y + last.height, list.y + list.height - 0.5f);
    EXPECT_NEAR(game.Rect(Item(1)).y, 860 - 470, 0.5);  // 870 units of rows in a 400-unit view

    // A row that scrolled into view is where the list shows it.
    const engine::Rect sixth = game.Rect(Item(6));
    EXPECT_EQ(game.TapAt(x, sixth.y + sixth.height / 2)["hit"], Item(6));
}

TEST(DemoFlow, QueriesDescribeTheNodeAsDrawnOnEveryScreen) {
    struct Case {
        engine::Vec2i screen;
        float scale;  // screen pixels per canvas unit
    };
    for (Case c : {Case{{1080, 1920}, 1.0f}, Case{{540, 960}, 0.5f}, Case{{720, 1600}, 2.0f / 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        Game game = Game::FreshPlayer().WithScreen(c.screen);
        game.Advance(1);
        Game::Answer button = game.Query(BUTTON);
        EXPECT_EQ(button["exists"], true);
        EXPECT_EQ(button["scene"], "Demo");
        EXPECT_EQ(button["active"], true);
        EXPECT_EQ(button["visible"], true);
        EXPECT_EQ(button["interactable"], true);
        EXPECT_EQ(button["children"], 1);
        EXPECT_EQ(button["components"], Game::Answer({"Image", "Button"}));
        EXPECT_FALSE(button.contains("text"));
        // The screen is 1080 units wide; the panel is centred vertically.
        const float top = (static_cast<float>(c.screen.y) / c.scale - 1200) / 2;
        const engine::Rect r = game.Rect(BUTTON);
        EXPECT_NEAR(r.width, 400 * c.scale, 0.02);
        EXPECT_NEAR(r.height, 120 * c.scale, 0.02);
        EXPECT_NEAR(r.x, 340 * c.scale, 0.02);
        EXPECT_NEAR(r.y, (top + 190) * c.scale, 0.02);
        EXPECT_EQ(game.Tap(BUTTON)["receiver"], BUTTON);
        EXPECT_EQ(game.Text(COUNTER), "Taps: 1");
        EXPECT_EQ(game.Query("Demo/Panel/Nowhere")["exists"], false);
    }
}

TEST(DemoFlow, GroupsFadeAndLockWhatIsBelowThem) {
    Game game = Game::FreshPlayer();
    game.Advance(1);
    auto* group = Node(game, PANEL)->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    group->alpha = 0.5f;
    Node(game, BUTTON)->GetComponent<engine::Image>()->color.a = 0.5f;
    EXPECT_EQ(game.Query(BUTTON)["alpha"], 0.25);
    EXPECT_EQ(game.Query(COUNTER)["alpha"], 0.5);            // its text is opaque
    EXPECT_EQ(game.Query("Demo/Background")["alpha"], 1.0);  // not under the group

    group->interactable = false;
    EXPECT_EQ(game.Query(BUTTON)["interactable"], false);
    EXPECT_EQ(game.Tap(BUTTON)["receiver"], BUTTON);  // pressed, but a locked button does nothing
    EXPECT_EQ(game.Text(COUNTER), "Taps: 0");

    group->alpha = 0;
    EXPECT_EQ(game.Query(BUTTON)["visible"], false);
}

}  // namespace
