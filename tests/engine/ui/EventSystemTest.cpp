#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

// Records the pointer events it receives, with the data they carried.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    PointerEventData lastClick;
    Vec2 dragTotal;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        lastClick = e;
    }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override { dragTotal += e.delta; }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Only clicks, so that a drag handler elsewhere can take the gesture away.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Only drags.
class DragCounter : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    int begins = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override {}
};

TEST(EventSystem, TappingTheCentreOfAButtonClicksIt) {
    UiScene ui;
    auto* image = ui.ImageNode("Play", nullptr, {100, -300}, {300, 120});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.te->injector().Tap(UiScene::ScreenCenter(image->gameObject()));
    ui.te->RunFrames(3);
    EXPECT_EQ(clicks, 1);
    // Just outside its edge nothing happens.
    ui.te->injector().Tap(UiScene::ScreenPoint(image->gameObject(), {151, 0}));
    ui.te->RunFrames(3);
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable takes the tap but does not click.
    button->interactable = false;
    ui.te->injector().Tap(UiScene::ScreenCenter(image->gameObject()));
    ui.te->RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TheTopmostGraphicAcrossCanvasesTakesTheTapAndChildrenBubbleUp) {
    UiScene ui;
    auto* below = ui.ImageNode("Below", nullptr, {}, {600, 600})->gameObject()->AddComponent<ClickCounter>();
    // A dialog canvas above the screen canvas, with a button whose label is a child graphic.
    auto* dialogNode = GameObject::Create("Dialog");
    dialogNode->AddComponent<engine::Canvas>()->sortLayer = engine::SortLayer::Dialog;
    auto* buttonNode = ui.Node("Button", dialogNode, {}, {200, 200});
    buttonNode->AddComponent<engine::Image>();
    auto* top = buttonNode->AddComponent<ClickCounter>();
    auto* label = ui.Node("Label", buttonNode, {}, {100, 50});
    label->AddComponent<engine::Image>();

    ui.te->injector().Tap(UiScene::ScreenCenter(label));
    ui.te->RunFrames(3);
    EXPECT_EQ(top->clicks, 1);
    EXPECT_EQ(below->clicks, 0);

    // A group that lets the pointer through makes the dialog transparent to taps.
    auto* group = dialogNode->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    ui.te->injector().Tap(UiScene::ScreenCenter(label));
    ui.te->RunFrames(3);
    EXPECT_EQ(top->clicks, 1);
    EXPECT_EQ(below->clicks, 1);

    // So does an inactive node; a graphic that is no raycast target is ignored too.
    group->blocksRaycasts = true;
    buttonNode->SetActive(false);
    ui.te->injector().Tap(UiScene::ScreenCenter(label));
    ui.te->RunFrames(3);
    EXPECT_EQ(below->clicks, 2);
    buttonNode->SetActive(true);
    buttonNode->GetComponent<engine::Image>()->raycastTarget = false;
    label->GetComponent<engine::Image>()->raycastTarget = false;
    ui.te->injector().Tap(UiScene::ScreenCenter(label));
    ui.te->RunFrames(3);
    EXPECT_EQ(below->clicks, 3);
}

TEST(EventSystem, ClickDataCarriesPressAndReleasePositions) {
    UiScene ui;
    auto* node = ui.Node("Picture", nullptr, {}, {800, 800});
    node->AddComponent<engine::Image>();
    auto* rec = node->AddComponent<Recorder>();
    Vec2 from = UiScene::ScreenCenter(node);
    // The node handles both drag and click, so it still gets the click after dragging;
    // the data says so, and where the finger went down and up.
    ui.te->injector().Drag(from, from + Vec2{40, 0}, 4);
    ui.te->RunFrames(8);
    std::vector<std::string> expected{"down", "begin", "up", "click", "end"};
    EXPECT_EQ(rec->events, expected);
    EXPECT_TRUE(rec->lastClick.dragging);
    EXPECT_EQ(rec->lastClick.pressPosition, from);
    EXPECT_EQ(rec->lastClick.position, (from + Vec2{40, 0}));
    // Movement before the threshold was crossed (the first 10-pixel step) is not part of the drag.
    EXPECT_NEAR(rec->dragTotal.x, 30, 1e-3);
}

TEST(EventSystem, ADragHandlerAboveTakesTheGestureOnlyPastTheThreshold) {
    UiScene ui;
    auto* list = ui.Node("List", nullptr, {}, {800, 800});
    list->AddComponent<engine::Image>();
    auto* drags = list->AddComponent<DragCounter>();
    auto* item = ui.Node("Item", list, {}, {200, 200});
    item->AddComponent<engine::Image>();
    auto* clicks = item->AddComponent<ClickCounter>();
    Vec2 c = UiScene::ScreenCenter(item);

    // 9 pixels: still a click, no drag.
    ui.te->injector().Drag(c, c + Vec2{9, 0}, 3);
    ui.te->RunFrames(6);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(drags->begins, 0);
    // 11 pixels: the list takes the drag and the item never gets its click, even
    // though the finger comes back up over it.
    ui.te->injector().Drag(c, c + Vec2{11, 0}, 3);
    ui.te->RunFrames(6);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(drags->begins, 1);
}

TEST(EventSystem, ReleasingAwayFromThePressedNodeIsNoClick) {
    UiScene ui;
    auto* a = ui.ImageNode("A", nullptr, {-300, 0}, {200, 200})->gameObject();
    auto* b = ui.ImageNode("B", nullptr, {300, 0}, {200, 200})->gameObject();
    auto* ca = a->AddComponent<ClickCounter>();
    auto* cb = b->AddComponent<ClickCounter>();
    ui.te->injector().Drag(UiScene::ScreenCenter(a), UiScene::ScreenCenter(b), 5);
    ui.te->RunFrames(8);
    EXPECT_EQ(ca->clicks, 0);
    EXPECT_EQ(cb->clicks, 0);
}

TEST(EventSystem, EachFingerIsItsOwnPointer) {
    UiScene ui;
    auto* a = ui.ImageNode("A", nullptr, {-300, 0}, {200, 200})->gameObject();
    auto* b = ui.ImageNode("B", nullptr, {300, 0}, {200, 200})->gameObject();
    auto* ca = a->AddComponent<ClickCounter>();
    auto* cb = b->AddComponent<ClickCounter>();
    Vec2 pa = UiScene::ScreenCenter(a), pb = UiScene::ScreenCenter(b);
    auto& backend = ui.te.backend();
    using Type = engine::InputEvent::Type;
    backend.Push({Type::FingerDown, 0, pa});
    backend.Push({Type::FingerDown, 1, pb});
    ui.te->RunFrames(1);
    auto& events = ui.te->Get<engine::EventSystem>();
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_TRUE(events.IsPointerOverGameObject(1));
    EXPECT_EQ(events.GetPointer(1)->pointerPress.Get(), b);
    backend.Push({Type::FingerUp, 1, pb});
    ui.te->RunFrames(1);
    EXPECT_EQ(cb->clicks, 1);
    EXPECT_EQ(ca->clicks, 0);
    backend.Push({Type::FingerUp, 0, pa});
    ui.te->RunFrames(2);
    EXPECT_EQ(ca->clicks, 1);
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
}

TEST(EventSystem, PointerOverUiOnlyAboveARaycastTarget) {
    UiScene ui;
    auto* a = ui.ImageNode("A", nullptr, {0, 500}, {200, 200})->gameObject();
    ui.te->injector().Tap(UiScene::ScreenCenter(a));
    ui.te->RunFrames(1);
    EXPECT_TRUE(ui.te->Get<engine::EventSystem>().IsPointerOverGameObject());
    ui.te->RunFrames(2);
    ui.te->injector().Tap({540, 200});
    ui.te->RunFrames(1);
    EXPECT_FALSE(ui.te->Get<engine::EventSystem>().IsPointerOverGameObject());
}

TEST(EventSystem, AMaskStopsHitsOutsideIt) {
    UiScene ui;
    auto* viewport = ui.Node("Viewport", nullptr, {}, {400, 400});
    viewport->AddComponent<engine::RectMask2D>();
    // A child that reaches far beyond the mask on the right.
    auto* wide = ui.Node("Wide", viewport, {300, 0}, {600, 100});
    wide->AddComponent<engine::Image>();
    auto* clicks = wide->AddComponent<ClickCounter>();
    ui.te->injector().Tap(UiScene::ScreenPoint(viewport, {150, 0}));  // inside both
    ui.te->RunFrames(3);
    EXPECT_EQ(clicks->clicks, 1);
    ui.te->injector().Tap(UiScene::ScreenPoint(viewport, {350, 0}));  // the child, outside the mask
    ui.te->RunFrames(3);
    EXPECT_EQ(clicks->clicks, 1);
}

TEST(EventSystem, ANodeScaledToNothingTakesNoTapAndWhatIsBelowGetsIt) {
    // Popping dialogs start at scale 0; a tap then must reach what is under them.
    UiScene ui;
    auto* below = ui.ImageNode("Below", nullptr, {}, {600, 600})->gameObject()->AddComponent<ClickCounter>();
    auto* popup = ui.Node("Popup", nullptr, {}, {500, 500});
    auto* button = ui.ImageNode("Button", popup, {}, {300, 120})->gameObject()->AddComponent<ClickCounter>();
    const Vec2 centre = UiScene::ScreenCenter(popup);
    for (Vec2 scale : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
        popup->transform().localScale = scale;
        ui.te->injector().Tap(centre);
        ui.te->RunFrames(3);
    }
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(below->clicks, 3);
    EXPECT_FALSE(
        engine::RectTransformUtility::RectangleContainsScreenPoint(button->gameObject()->transform(), centre, nullptr));
    popup->transform().localScale = {1, 1};
    ui.te->injector().Tap(centre);
    ui.te->RunFrames(3);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_TRUE(
        engine::RectTransformUtility::RectangleContainsScreenPoint(button->gameObject()->transform(), centre, nullptr));
}

}  // namespace
