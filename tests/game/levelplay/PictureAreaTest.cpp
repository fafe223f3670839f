#include "game/levelplay/PictureArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/RawImage.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameSession.h"
#include "tests/game/levelplay/LevelWorld.h"

using casebook::test::LevelWorld;
using game::MatchResult;
using game::PictureAnswer;

namespace {

TEST(PictureArea, TheFirstDifferenceWithinEightyUnitsDecides) {
    LevelWorld w;
    w.Open(1, 2);
    game::PictureArea& up = w.up();
    auto answers = std::make_shared<std::vector<PictureAnswer>>(2);
    (*answers)[0].Position = {0, 0};
    (*answers)[1].Position = {100, 0};
    up.SetAnswers(10, answers, nullptr);
    std::vector<int> found;
    game::GameEvents::ClickMatchedEvent().Add(&w, std::function<void(int)>([&](int o) { found.push_back(o); }));
    EXPECT_EQ(up.MatchAnswer({80, 0}), MatchResult::Correct);  // 80 from the first is out, 20 from the second in
    EXPECT_EQ(found, std::vector<int>{2});
    EXPECT_EQ(up.MatchAnswer({0, 80}), MatchResult::Wrong);
    EXPECT_EQ(up.MatchAnswer({0, 79.9f}), MatchResult::Correct);
    // Both within 80: the first listed decides, even when it is found and the other is not.
    (*answers)[1].Matched = false;
    EXPECT_EQ(up.MatchAnswer({50, 0}), MatchResult::AlreadyMatched);
    EXPECT_FALSE((*answers)[1].Matched);
    EXPECT_EQ(found, (std::vector<int>{2, 1}));
    game::GameEvents::ClickMatchedEvent().RemoveAll(&w);
}

TEST(PictureArea, TheLastFindAnnouncesItsMarkBeforeTheWin) {
    LevelWorld w;
    w.Open(1, 2);
    std::vector<std::string> order;
    game::GameEvents::ClickMatchedEvent().Add(&w, std::function<void(int)>([&](int) { order.push_back("matched"); }));
    game::GameEvents::ClickMatchedPositionEvent().Add(
        &w, std::function<void(const game::AnswerPosition&)>([&](const game::AnswerPosition& p) {
            order.push_back("position");
            // Announced once, from the tapped (lower) copy, with its mark.
            EXPECT_EQ(p.AnswerTransform->parent(), w.down().gameObject());
            EXPECT_EQ(p.Order, 5);
        }));
    game::GameEvents::GameWinEvent().Add(&w, std::function<void()>([&] { order.push_back("win"); }));
    for (int i = 1; i <= 4; ++i) (*w.controller()->gameSession()->Answers)[static_cast<size_t>(i - 1)].Matched = true;
    w.Tap(w.OnScreen(w.down(), w.Answer(5)));
    // The position is announced by the copies' own find handlers, so it arrives inside the
    // find event, before listeners added later hear the find; both come before the win.
    EXPECT_EQ(order, (std::vector<std::string>{"position", "matched", "win"}));
    game::GameEvents::ClickMatchedEvent().RemoveAll(&w);
    game::GameEvents::ClickMatchedPositionEvent().RemoveAll(&w);
    game::GameEvents::GameWinEvent().RemoveAll(&w);
}

TEST(PictureArea, PairFitsBetweenTheBarsOnAnyPortraitScreen) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {
        {1080, 1920, 1},
        {1080, 2400, 1},
        {540, 960, 1},
        {1080, 1440, (1440 - 412) * 0.73170733f / 1080},
        {1536, 2048, (2048 - 2 * 206 * 1536 / 1080.0f) * 0.73170733f / 1536},
    };
    for (const Case& c : cases) EXPECT_NEAR(game::GameArea::FitScale(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h;
    LevelWorld w({1080, 1440});
    w.Open(1, 2);
    EXPECT_NEAR(w.area().transform().localScale.x, game::GameArea::FitScale(1080, 1440), 1e-5f);
    // Taps still land on the differences of the scaled pair.
    w.TapDifference(1);
    EXPECT_TRUE(w.Snap().differences[0].found);
}

TEST(PictureArea, BothCopiesShowThePackPhotoAndOnlyTheUpperOneThePatches) {
    LevelWorld w;
    w.Open(1, 2);
    EXPECT_TRUE(w.up().showsPackPicture());
    EXPECT_TRUE(w.down().showsPackPicture());
    // One decode, shared by both copies.
    EXPECT_EQ(w.up().GetComponent<engine::RawImage>()->texture, w.down().GetComponent<engine::RawImage>()->texture);
    for (auto& rect : w.up().answerTransforms) EXPECT_TRUE(rect->activeSelf());
    for (auto& rect : w.down().answerTransforms) EXPECT_FALSE(rect->activeSelf());
    EXPECT_NE(w.up().answerTransforms[0]->GetComponent<engine::RawImage>(), nullptr);
}

TEST(PictureArea, WithoutItsPackTheTemplatesOwnPictureStays) {
    LevelWorld w;
    w.Open(1, 2);
    // A copy made while no pack is loaded keeps the template's picture element.
    game::BundleAssetsManager::UnLoadBundle(game::BundleAssetsManager::PackName(10), true);
    auto session = std::make_shared<game::GameSession>(w.controller()->gameSession()->RawLevel);
    w.area().SetGameSession(session);
    EXPECT_FALSE(w.area().upArea()->showsPackPicture());
    EXPECT_TRUE(w.area().upArea()->image);
}

}  // namespace

namespace {

TEST(PictureArea, APatchThatIsNotAPictureLeavesItsDifferencePlayable) {
    LevelWorld w;
    w.Open(1, 2);
    casebook::test::LogLines log;
    auto session = std::make_shared<game::GameSession>(w.controller()->gameSession()->RawLevel);
    game::LevelPictureLoader::Pictures pictures;
    pictures.patches.resize(session->Answers->size());  // every patch failed to decode
    w.area().SetGameSession(session, &pictures);
    game::PictureArea& up = *w.area().upArea();
    EXPECT_FALSE(up.showsPackPicture());  // no photo either: the thumbnail stays
    for (auto& rect : up.answerTransforms) {
        EXPECT_TRUE(rect->activeSelf());
        EXPECT_EQ(rect->GetComponent<engine::RawImage>(), nullptr);
    }
    EXPECT_EQ(log.Count("shows no patch"), static_cast<int>(session->Answers->size()));
    EXPECT_EQ(up.MatchAnswer((*session->Answers)[0].Position), game::MatchResult::Correct);
}

}  // namespace
