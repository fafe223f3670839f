/*
 * Tests the rating dialog from the choice of stars to the call it makes on the host activity.
 * Every test starts with the dialog open over the Home scene and no star chosen. A choice fills
 * the stars, expands the panel and shows one of two sub-panels: five stars lead to the store page,
 * fewer to the feedback call.
 */
#include "game/ui/RateUsDialog.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;

class RateUsDialogTest : public ::testing::Test {
protected:
    RateUsDialogTest() {
        world.Load("Home");
        game::DialogUtil::ShowDialog("RateUsDialog");
        world.Run(0.7);
    }
    // Draws the row as text, so four chosen stars read "****.". A star counts as full when its
    // image holds the very sprite loaded here, so the comparison relies on equal paths giving the
    // same sprite.
    std::string Stars() {
        auto full = world.engine().Get<engine::Resources>().LoadSprite("UI/Icons/star");
        std::string out;
        for (int i = 1; i <= 5; ++i)
            out +=
                world.Find("RateUsDialog/panel/Top/Star" + std::to_string(i))->GetComponent<engine::Image>()->sprite ==
                        full
                    ? '*'
                    : '.';
        return out;
    }
    bool Shown(const char* path) { return world.Find(path)->activeSelf(); }

    FrontEnd world;
};

// A lower second choice must empty the stars above it, not just add to the first.
TEST_F(RateUsDialogTest, ChoosingFourThenTwoStarsLeavesTwoFull) {
    EXPECT_EQ(Stars(), ".....");
    world.Click("RateUsDialog/panel/Top/Star4");
    EXPECT_EQ(Stars(), "****.");
    world.Click("RateUsDialog/panel/Top/Star2");
    EXPECT_EQ(Stars(), "**...");
    EXPECT_TRUE(Shown("RateUsDialog/panel/FourPanel"));
    EXPECT_FALSE(Shown("RateUsDialog/panel/FivePanel"));
}

TEST_F(RateUsDialogTest, TheFirstStarExpandsThePanelOnce) {
    auto* frame = world.Find("RateUsDialog/panel/Frame");
    auto* star = world.Find("RateUsDialog/panel/Top/Star3");
    // The sizes are taken before the first click, because that click changes them.
    const float height = frame->transform().sizeDelta.y;
    // The frame's position is its centre, so the top lies half a height above. With height 100 at
    // y 0 the top is 50; at double height the centre must sink to -50, as -50 + 100 is again 50.
    const float frameTop = frame->transform().anchoredPosition.y + height / 2;
    const engine::Vec3 starAt = star->transform().position();
    world.Click("RateUsDialog/panel/Top/Star3");
    world.Run(0.3);
    EXPECT_FLOAT_EQ(frame->transform().sizeDelta.y, 2 * height);
    // It grows downward: its top edge and the stars stay put.
    EXPECT_FLOAT_EQ(frame->transform().anchoredPosition.y + height, frameTop);
    EXPECT_FLOAT_EQ(star->transform().position().y, starAt.y);
    // A second choice must leave the height at twice the original, not double it to four times.
    world.Click("RateUsDialog/panel/Top/Star5");
    world.Run(0.3);
    EXPECT_FLOAT_EQ(frame->transform().sizeDelta.y, 2 * height);
}

TEST_F(RateUsDialogTest, FiveStarsLeadToTheStorePageAndFewerToContact) {
    world.Click("RateUsDialog/panel/Top/Star5");
    EXPECT_EQ(Stars(), "*****");
    EXPECT_TRUE(Shown("RateUsDialog/panel/FivePanel"));
    EXPECT_FALSE(Shown("RateUsDialog/panel/FourPanel"));
    // Lets the panel finish expanding before its button is clicked.
    world.Run(0.7);
    world.Click("RateUsDialog/panel/FivePanel/Rate");
    world.Run(0.7);
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "gotoGooglePlayPage").size(), 1u);
    EXPECT_TRUE(world.Calls(FrontEnd::ACTIVITY, "sendFeedback").empty());
    EXPECT_EQ(world.Behaviour("Rate_us_submit"), 1);
    EXPECT_TRUE(world.Dialogs().empty());
}

TEST_F(RateUsDialogTest, SubmitWritesToUs) {
    world.Click("RateUsDialog/panel/Top/Star3");
    world.Run(0.7);
    world.Click("RateUsDialog/panel/FourPanel/Submit");
    world.Run(0.7);
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "sendFeedback").size(), 1u);
    // The two exits exclude each other: writing to us must not open the store page as well.
    EXPECT_TRUE(world.Calls(FrontEnd::ACTIVITY, "gotoGooglePlayPage").empty());
    EXPECT_TRUE(world.Dialogs().empty());
}

}  // namespace
