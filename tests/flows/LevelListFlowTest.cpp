#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "host/ScriptedHost.h"
#include "tests/flows/StoryFlowSupport.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* TITLE = "ListCanvas/TitlePlate/Title";

casebook::test::GameSetup InChapterTwoSetup() {
    return Game::FreshPlayer()
        .AtScene("LevelList")
        .WithPref("current_chapter", 2)
        .WithPref("current_lvl", 4)
        .WithPref("passed_chapter", 1)
        .WithPref("passed_lvl", 3)
        .WithPref("record_version", 2);
}

Game InChapterTwo() { return InChapterTwoSetup(); }

std::string Level(int page, int level) {
    return "ListCanvas/Pages/Content/Page" + std::to_string(page) + "/Grid/Level" + std::to_string(level);
}

TEST(LevelListFlow, ASwipeTurnsThePageOnlyWhenAFrameMovesMoreThanFivePixels) {
    Game game = InChapterTwo();
    const std::string chapterTwo = game.Text(TITLE);
    // 300 pixels over 60 frames: 5 pixels a frame.
    game.Drag({800, 1000}, {500, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_EQ(game.Text(TITLE), chapterTwo);
    // 360 pixels over 60 frames: 6 pixels a frame, towards the next chapter.
    game.Drag({800, 1000}, {440, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_NE(game.Text(TITLE), chapterTwo);
    EXPECT_TRUE(game.Exists(Level(3, 1)));
    // The arrow to a next chapter shows only while one follows.
    EXPECT_EQ(game.IsActive("ListCanvas/ArrowRight"), casebook::test::StoryChapterCount() > 3);
    // And back the other way.
    game.Drag({300, 1000}, {660, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_EQ(game.Text(TITLE), chapterTwo);
}

TEST(LevelListFlow, APassedLevelCanBePlayedAgain) {
    Game game = InChapterTwo();
    game.Tap("ListCanvas/ArrowLeft");
    game.Advance(0.6);
    game.Tap(Level(1, 7));
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_EQ(game.PrefInt("current_chapter"), 1);
    EXPECT_EQ(game.PrefInt("current_lvl"), 7);
    // Progress is where it was.
    EXPECT_EQ(game.PrefInt("passed_chapter"), 1);
    EXPECT_EQ(game.PrefInt("passed_lvl"), 3);
}

TEST(LevelListFlow, ALockedLevelShakesAndNamesTheLevelToFinishAndTheBackKeyGoesHome) {
    Game game = InChapterTwo();
    const engine::Rect still = game.Rect(Level(2, 6));
    game.Host().TakeCalls();
    game.Tap(Level(2, 6));
    const auto toasts = game.Host().CallsOf("HostPlayerActivity", "showToast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].args, (game::HostArgs{"Finish Chapter 2 \u00B7 Level 4 first"}));
    // The button turns to and fro (its screen box grows while it is tilted), then rests.
    float widest = still.width;
    for (int frame = 0; frame < 20; ++frame) {
        game.Frames(1);
        widest = std::max(widest, game.Rect(Level(2, 6)).width);
    }
    EXPECT_GT(widest, still.width + 5);
    game.Advance(1.0);
    EXPECT_NEAR(game.Rect(Level(2, 6)).width, still.width, 0.05);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
    // A tap on a level that is open still plays it.
    game.Tap(Level(2, 4));
    game.Advance(1.0);
    EXPECT_EQ(game.SceneName(), "Game");
}

TEST(LevelListFlow, TheBackKeyGoesHome) {
    Game game = InChapterTwo();
    game.Back();
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Home");
}

// The chapter's name plate, its card and the card's level buttons, in canvas units
// (1080 across) from the screen's top-left corner.
struct ListLayout {
    engine::Rect plate, sheet, buttons, left, right, dots;
    std::vector<engine::Rect> levels;
};

ListLayout LayoutOfChapterTwo(Game& game, float unit) {
    auto units = [unit](engine::Rect r) {
        return engine::Rect{r.x / unit, r.y / unit, r.width / unit, r.height / unit};
    };
    ListLayout l;
    l.plate = units(game.Rect("ListCanvas/TitlePlate"));
    l.sheet = units(game.Rect("ListCanvas/Pages/Content/Page2/Sheet"));
    l.left = units(game.Rect("ListCanvas/ArrowLeft"));
    l.right = units(game.Rect("ListCanvas/ArrowRight"));
    l.dots = units(game.Rect("ListCanvas/Dots"));
    for (int i = 1; game.Exists(Level(2, i)); ++i) l.levels.push_back(units(game.Rect(Level(2, i))));
    if (l.levels.empty()) return l;
    float x0 = l.levels[0].x, y0 = l.levels[0].y, x1 = x0, y1 = y0;
    for (const engine::Rect& r : l.levels) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
    }
    l.buttons = {x0, y0, x1 - x0, y1 - y0};
    return l;
}

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class LevelListLayout : public ::testing::TestWithParam<engine::Vec2i> {};

TEST_P(LevelListLayout, TheTitleSitsOnTheCardWhichFitsItsRows) {
    const engine::Vec2i screen = GetParam();
    Game game = InChapterTwoSetup().WithScreen(screen);
    game.Advance(0.5);
    const ListLayout l = LayoutOfChapterTwo(game, static_cast<float>(screen.x) / 1080);
    ASSERT_EQ(l.levels.size(), 10u);

    // The plate's lower edge is on the card's top edge (the card's paper starts about 15
    // units inside its frame): no band of wall between them, and it stays off the buttons.
    const float plateBottom = l.plate.y + l.plate.height;
    EXPECT_GE(plateBottom, l.sheet.y);
    EXPECT_LE(plateBottom, l.sheet.y + 30);
    EXPECT_LE(plateBottom, l.buttons.y - 20);

    // The card wraps its two rows with margins alike on all four sides.
    const float margins[] = {l.buttons.x - l.sheet.x, l.sheet.x + l.sheet.width - (l.buttons.x + l.buttons.width),
                             l.buttons.y - l.sheet.y, l.sheet.y + l.sheet.height - (l.buttons.y + l.buttons.height)};
    const auto [least, most] = std::minmax_element(std::begin(margins), std::end(margins));
    EXPECT_GE(*least, 40) << "left, right, top, bottom: " << margins[0] << ", " << margins[1] << ", " << margins[2]
                          << ", " << margins[3];
    EXPECT_LE(*most, *least * 1.3f) << "left, right, top, bottom: " << margins[0] << ", " << margins[1] << ", "
                                    << margins[2] << ", " << margins[3];

    // The arrows sit on the card's sides between the rows, on no button; the dots just below.
    for (const engine::Rect& arrow : {l.left, l.right}) {
        EXPECT_NEAR(arrow.y + arrow.height / 2, l.buttons.y + l.buttons.height / 2, 1);
        for (const engine::Rect& level : l.levels) EXPECT_FALSE(Overlap(arrow, level));
    }
    const float cardBottom = l.sheet.y + l.sheet.height;
    EXPECT_GE(l.dots.y, cardBottom);
    EXPECT_LE(l.dots.y, cardBottom + 60);
}

// The card is inside the list's clipping area (the finger's slack of a pixel aside).
bool ShowsWhole(engine::Rect card, engine::Rect clip) {
    return card.x >= clip.x - 1 && card.y >= clip.y - 1 && card.x + card.width <= clip.x + clip.width + 1 &&
           card.y + card.height <= clip.y + clip.height + 1;
}

TEST_P(LevelListLayout, SwipesSlideWholePagesSideways) {
    const engine::Vec2i screen = GetParam();
    Game game = InChapterTwoSetup().WithScreen(screen);
    game.Advance(0.5);
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    const engine::Rect clip = game.Rect("ListCanvas/Pages");
    const engine::Rect shown = game.Rect("ListCanvas/Pages/Content/Page2/Sheet");
    ASSERT_TRUE(ShowsWhole(shown, clip)) << "card " << shown.y << " + " << shown.height << ", clip " << clip.y << " + "
                                         << clip.height;

    // Swipes up and down over the card, each fast enough to turn a page: the page stays put.
    const float midX = w / 2, midY = clip.y + clip.height / 2, reach = h / 5;
    for (const float dy : {-reach, reach, reach, -reach}) {
        game.Drag({midX, midY - dy / 2}, {midX, midY + dy / 2}, 0.3);
        game.Advance(0.6);
        const engine::Rect card = game.Rect("ListCanvas/Pages/Content/Page2/Sheet");
        EXPECT_NEAR(card.y, shown.y, 1) << "after a swipe by " << dy;
        EXPECT_NEAR(card.x, shown.x, 1) << "after a swipe by " << dy;
    }

    // A swipe to the left slides the next chapter's page in, whole, where the last one was.
    game.Drag({w * 0.75f, midY}, {w * 0.25f, midY}, 0.3);
    game.Advance(0.6);
    const engine::Rect next = game.Rect("ListCanvas/Pages/Content/Page3/Sheet");
    EXPECT_TRUE(ShowsWhole(next, clip)) << "card " << next.x << ", " << next.y << ", clip " << clip.x << ", " << clip.y;
    EXPECT_NEAR(next.x, shown.x, 1);
    EXPECT_NEAR(next.y, shown.y, 1);
    EXPECT_FALSE(Overlap(game.Rect("ListCanvas/Pages/Content/Page2/Sheet"), clip));
    EXPECT_TRUE(game.Exists(Level(3, 1)));
}

// Phones of 9:16 and 9:19.5, and tablets of 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, LevelListLayout,
                         ::testing::Values(engine::Vec2i{540, 960}, engine::Vec2i{1080, 1920},
                                           engine::Vec2i{1080, 2340}, engine::Vec2i{768, 1024},
                                           engine::Vec2i{1536, 2048}),
                         [](const ::testing::TestParamInfo<engine::Vec2i>& param) {
                             return std::to_string(param.param.x) + "x" + std::to_string(param.param.y);
                         });

}  // namespace
