/*
 * Checks which object a finger press reaches. The dispatcher turns injected touches into handler
 * calls on scene objects, and Recorders write those calls into one shared log, whose order the
 * tests compare. A press picks one object, which then also gets the drags and the release, while
 * onScenePress and onSceneRelease report to a listener outside the objects.
 */
#include "game/levelplay/MouseDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/levelplay/ClickInterface.h"
#include "tests/game/christmas/ChristmasWorld.h"

using casebook::test::ChristmasWorld;

namespace {

// Records which of its handlers ran, in order, into a shared log.
class Recorder : public engine::Component,
                 public game::IMouseDownHandler,
                 public game::IMouseDragHandler,
                 public game::IMouseUpHandler {
public:
    // Not owned, and used unchecked by the handlers, so it must be set before the first tap.
    std::vector<std::string>* log = nullptr;
    void OnMouseDownHandler() override { log->push_back(gameObject()->name() + " down"); }
    // Counted and not logged, since the number of calls depends on the frames a drag takes.
    void OnMouseDragHandler() override { drags++; }
    void OnMouseUpHandler() override { log->push_back(gameObject()->name() + " up"); }
    int drags = 0;
};

TEST(MouseDispatcher, ThePressGoesToTheObjectDrawnOnTop) {
    ChristmasWorld w;
    std::vector<std::string> log;
    struct Obj {
        const char* name;
        engine::Vec2 at;
        int order;
    } objects[] = {
        {"Low", {0, 0}, 1}, {"FirstHigh", {0.3f, 0}, 5}, {"SecondHigh", {-0.3f, 0}, 5}, {"Alone", {4, 4}, 0}};
    // The three near the origin are 1 wide and so all cover x = 0.1: Low from -0.5, FirstHigh from
    // -0.2, SecondHigh up to 0.2.
    for (const Obj& o : objects) w.Add<Recorder>(o.name, o.at, o.order)->log = &log;
    w.TapWorld({0.1f, 0.1f});  // under all three overlapping ones: the higher order, the first of equals
    w.TapWorld({4, 4});
    w.TapWorld({-6, -6});  // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"FirstHigh down", "FirstHigh up", "Alone down", "Alone up"}));
}

TEST(MouseDispatcher, TheReleaseReachesThePressedObjectAfterThePointerLeftIt) {
    ChristmasWorld w;
    std::vector<std::string> log;
    Recorder* sled = w.Add<Recorder>("Sled", {0, 0});
    sled->log = &log;
    std::vector<bool> taps;
    w.dispatcher->onSceneRelease = [&](const game::MouseDispatcher::Release& r) { taps.push_back(r.wasTap); };
    w.te->injector().Drag(w.Screen({0, 0}), w.Screen({5, 5}), 10);
    w.te->RunFrames(14);
    EXPECT_EQ(log, (std::vector<std::string>{"Sled down", "Sled up"}));
    // Ten frames of movement give at least nine drag calls; the exact number is left open.
    EXPECT_GE(sled->drags, 9);
    w.TapWorld({0, 0});
    EXPECT_EQ(taps, (std::vector<bool>{false, true}));  // the drag is no tap, the tap is
}

TEST(MouseDispatcher, APressOnTheInterfaceNeverReachesTheSceneBelow) {
    ChristmasWorld w;
    std::vector<std::string> log;
    w.Add<Recorder>("Tree", {0, 0})->log = &log;
    int scenePresses = 0;
    w.dispatcher->onScenePress = [&](engine::Vec3, bool) { scenePresses++; };
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Button", canvas);
    button->transform().sizeDelta = {300, 300};
    button->AddComponent<engine::Image>();
    w.te->RunFrames(1);
    w.TapWorld({0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scenePresses, 0);
    // The same tap now reaches the tree, which shows that the button, and not the place tapped,
    // held the first one back.
    button->SetActive(false);
    w.TapWorld({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Tree down", "Tree up"}));
    EXPECT_EQ(scenePresses, 1);
}

}  // namespace
