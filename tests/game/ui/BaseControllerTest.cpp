#include "game/ui/dialogs/BaseController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/ui/UiTestAssets.h"

namespace {

// Counts the back presses that reach the screen.
class CountingController : public game::BaseController {
public:
    int handled = 0;
    bool HandleBackEvent() override {
        ++handled;
        return true;
    }
};

TEST(BaseControllerTest, TheBackKeyGoesToTheDialogsFirstAndThenToTheScreen) {
    casebook::test::UiAssets assets;
    auto* controller = engine::GameObject::Create("Controller")->AddComponent<CountingController>();

    assets->injector().Key(engine::Key::Back);
    assets->RunFrames(2);
    EXPECT_EQ(controller->handled, 1);

    game::Dialog* d = game::DialogUtil::ShowDialog("Plain");
    assets->RunFrames(1);
    assets->injector().Key(engine::Key::Back);
    assets->RunFrames(2);
    EXPECT_EQ(controller->handled, 1);
    EXPECT_TRUE(d->isClosing());

    // The dialog left the stack when the key closed it, so the next press is the screen's.
    assets->injector().Key(engine::Key::Back);
    assets->RunFrames(2);
    EXPECT_EQ(controller->handled, 2);

    game::DialogUtil::ShowDialog("Keeper");
    assets->injector().Key(engine::Key::Back);
    assets->RunFrames(2);
    EXPECT_EQ(controller->handled, 2);
    EXPECT_TRUE(game::Dialog::HasDialogShowing());

    // No key, no handling.
    assets->RunFrames(10);
    EXPECT_EQ(controller->handled, 2);
}

}  // namespace
