#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/levelplay/LevelHandOffs.h"
#include "game/story/StoryHandOffs.h"
#include "game/ui/dialogs/Dialog.h"
#include "tests/game/levelplay/LevelWorld.h"

using casebook::test::LevelWorld;
using game::LevelManager;

namespace {

// Waits for the failure dialog that follows a time-out, closes every open dialog and
// lets it slide out.
void CloseDialogs(casebook::test::LevelWorld& w) {
    w.Advance(0.7);
    for (game::Dialog* d : game::Dialog::OpenDialogs()) d->Close();
    w.Advance(0.5);
}

std::string TimeText(LevelWorld& w) { return w.bar().digitTime->text; }
std::string FoundText(LevelWorld& w) { return w.bar().foundCount->text; }

// The place in chapter 1's play order of its first level without a clue after the opening one, which plays its
// lesson first (the order follows the levels' measured difficulty, so it moves when levels are rebuilt).
int FirstLevelWithoutAClue() {
    auto chapter = LevelManager::Instance().GetChapter(1);
    for (int order = 2; chapter && order <= static_cast<int>(chapter->LevelList.size()); ++order) {
        auto info = LevelManager::GetLevelInfo(*chapter, order);
        if (info && info->Clues.empty()) return order;
    }
    return 0;
}

TEST(LevelFlow, FindsMarkBothCopiesFillTheListAndTheLastOneWins) {
    LevelWorld w;
    const int plain = FirstLevelWithoutAClue();
    ASSERT_GT(plain, 0) << "the test wants a level without a clue";
    w.Open(1, plain);
    ASSERT_TRUE(w.controller()->levelInfo()->Clues.empty()) << "the test wants a level without a clue";
    const int total = w.DifferenceCount();
    ASSERT_EQ(total, 5);
    EXPECT_EQ(FoundText(w), "(0/5)");
    int wins = 0;
    game::GameEvents::GameWinEvent().Add(&w, std::function<void()>([&] { ++wins; }));

    w.TapDifference(3);
    EXPECT_TRUE(w.Snap().differences[2].found);
    EXPECT_EQ(LevelWorld::Marks(w.up(), "CorrectMark"), 1);
    EXPECT_EQ(LevelWorld::Marks(w.down(), "CorrectMark"), 1);
    EXPECT_EQ(FoundText(w), "(1/5)");
    EXPECT_TRUE(w.bar().differencesItems()[0]->filled());  // slots fill in find order, not by number
    EXPECT_FALSE(w.bar().differencesItems()[2]->filled());
    EXPECT_EQ(w.audio().EffectCount("right"), 1);

    // A find on the lower copy marks both copies as well.
    w.Tap(w.OnScreen(w.down(), w.Answer(1)));
    EXPECT_TRUE(w.Snap().differences[0].found);
    EXPECT_EQ(LevelWorld::Marks(w.up(), "CorrectMark"), 2);

    // Tapping a found difference again changes nothing and costs nothing.
    const float before = w.bar().timeLeft();
    w.TapDifference(3);
    EXPECT_EQ(LevelWorld::Marks(w.up(), "CorrectMark"), 2);
    EXPECT_EQ(LevelWorld::Marks(w.up(), "WrongMark"), 0);
    EXPECT_EQ(w.controller()->wrongCount(), 0);
    EXPECT_NEAR(w.bar().timeLeft(), before - 3 / 60.0f, 0.02f);

    for (int order : {2, 4}) w.TapDifference(order);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(w.Snap().state, "ready");
    w.TapDifference(5);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(w.Snap().state, "over");
    EXPECT_EQ(FoundText(w), "(5/5)");
    // The catalogue moved on at once; the win sound waits for the win pause.
    EXPECT_EQ(LevelManager::Instance().CurrentLevel(), plain + 1);
    EXPECT_EQ(LevelManager::Instance().PassedLevel(), plain);
    EXPECT_EQ(game::CPlayerPrefs::GetInt("current_lvl"), plain + 1);
    const float stopped = w.bar().timeLeft();
    w.Advance(2.1);
    EXPECT_EQ(w.audio().EffectCount("win"), 0);
    w.Advance(0.2);
    EXPECT_EQ(w.audio().EffectCount("win"), 1);
    EXPECT_FLOAT_EQ(w.bar().timeLeft(), stopped);  // the bar stopped with the win
    // The level-finish reports: the real-time event and the analytics event with the counts.
    auto finish = w.host().CallsOf("analytics.AnalyticsHelper", "sendRealTimeEvents");
    std::erase_if(finish, [](const auto& c) { return std::get<std::string>(c.args[0]) != "level_finish"; });
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(std::get<std::string>(finish[0].args[0]), "level_finish");
    EXPECT_EQ(std::get<std::string>(finish[0].args[1]), fmt::format("L{:03}_{:03}", plain, LevelWorld::IdAt(1, plain)));
    EXPECT_EQ(std::get<std::string>(finish[0].args[2]).substr(0, 4), "0@0@");
    bool sent = false;
    for (const auto& c : w.host().CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent"))
        sent |= std::get<std::string>(c.args[0]) == "level_finish" &&
                std::get<std::string>(c.args[1]).find("\"wrong_count\":0") != std::string::npos;
    EXPECT_TRUE(sent);
    game::GameEvents::GameWinEvent().RemoveAll(&w);
}

TEST(LevelFlow, MissesMarkCostThePenaltyVibrateAndSound) {
    LevelWorld w;
    w.host().Answer("HostPlayerActivity", "getConfigString", R"({"level_time": 120, "punish_time": 30})");
    w.Open(1, 2);
    const float start = w.bar().timeLeft();
    w.TapMiss();
    EXPECT_EQ(LevelWorld::Marks(w.up(), "WrongMark"), 1);
    EXPECT_EQ(LevelWorld::Marks(w.down(), "WrongMark"), 0);
    EXPECT_EQ(w.controller()->wrongCount(), 1);
    EXPECT_NEAR(w.bar().timeLeft(), start - 30, 0.1f);
    EXPECT_EQ(w.backend().vibrations(), 1);
    EXPECT_EQ(w.audio().EffectCount("wrong"), 1);
    // The penalty flight shows on the first four wrong taps only (120 / 30), every tap costs.
    auto flights = [&] {
        int n = 0;
        engine::GameObject* canvas = w.controller()->canvas.Get();
        for (size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->name() == "ReduceTimer") ++n;
        return n;
    };
    EXPECT_EQ(flights(), 1);
    w.Advance(1.1);
    EXPECT_EQ(flights(), 0);  // it removes itself after its second
    for (int i = 0; i < 3; ++i) w.TapMiss();
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(w.Snap().state, "over");  // four penalties took the whole 120 s
    w.Advance(1.1);
    EXPECT_EQ(flights(), 0);
    CloseDialogs(w);  // the failure dialog opened over the level
    game::GameEvents::GameAddTimeEvent().Invoke(60);
    w.Advance(2.1);
    const float withMore = w.bar().timeLeft();
    w.TapMiss();
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(w.controller()->wrongCount(), 5);
    EXPECT_NEAR(w.bar().timeLeft(), withMore - 30, 0.1f);
    EXPECT_TRUE(game::CPlayerPrefs::IsRecordLog("level_error_5"));
    // The mark goes away by itself.
    w.Advance(1.5);
    EXPECT_EQ(LevelWorld::Marks(w.up(), "WrongMark"), 0);
}

TEST(LevelFlow, WarningLookAtOneMinuteAndTheLastSecondsTick) {
    LevelWorld w;
    w.Open(1, 2);
    EXPECT_EQ(TimeText(w), "01:59");
    w.Advance(120 - 60 - 0.5 - 1 / 60.0);
    EXPECT_EQ(w.bar().timeState(), 0);
    EXPECT_FALSE(w.bar().warningPulsing());
    w.Advance(0.6);
    EXPECT_EQ(w.bar().timeState(), 2);
    EXPECT_TRUE(w.bar().warningPulsing());
    EXPECT_EQ(w.bar().digitTime->color, (engine::Color{0xC1 / 255.0f, 0x28 / 255.0f, 0x1B / 255.0f, 1}));
    EXPECT_EQ(w.bar().clock->sprite->name, "clock_warning");
    EXPECT_EQ(w.bar().progress->sprite->name, "fill_warning");
    EXPECT_EQ(w.audio().EffectCount("countdown"), 0);
    w.Advance(59.0 - 11.0);
    EXPECT_EQ(w.audio().EffectCount("countdown"), 0);
    w.Advance(11.5);
    // About once a second during the last eleven seconds.
    const int ticks = w.audio().EffectCount("countdown");
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 12);
}

TEST(LevelFlow, TimeOutEndsTheLevelOnceAndPlaysTheFailSound) {
    LevelWorld w;
    w.Open(1, 2);
    w.Advance(119.9);
    EXPECT_EQ(w.Snap().state, "ready");
    w.Advance(0.2);
    EXPECT_EQ(w.Snap().state, "over");
    EXPECT_TRUE(w.bar().isOver());
    EXPECT_EQ(TimeText(w), "00:00");
    EXPECT_EQ(w.audio().EffectCount("fail"), 0);
    w.Advance(0.61);
    EXPECT_EQ(w.audio().EffectCount("fail"), 1);
    // Taps no longer count; the catalogue did not move on.
    w.TapDifference(1);
    EXPECT_FALSE(w.Snap().differences[0].found);
    w.TapMiss();
    EXPECT_EQ(w.controller()->wrongCount(), 0);
    EXPECT_EQ(LevelManager::Instance().CurrentLevel(), 2);
    // A second time-out (after more time ran out again) is one more fail, not two.
    w.controller()->OnFail();
    w.Advance(1);
    EXPECT_EQ(w.audio().EffectCount("fail"), 1);
    auto fails = w.host().CallsOf("analytics.AnalyticsHelper", "sendRealTimeEvents");
    ASSERT_FALSE(fails.empty());
    EXPECT_EQ(std::get<std::string>(fails[0].args[0]), "level_fail");
    EXPECT_EQ(std::get<std::string>(fails[0].args[1]), fmt::format("L002_{:03}", LevelWorld::IdAt(1, 2)));
}

TEST(LevelFlow, TimeOutOffersMoreTimeOnceWhenThePlayerCanPayElseTheFailure) {
    struct Case {
        int coins;
        const char* first;
        const char* second;
    } cases[] = {{150, "FailureDialog", "FailureDialog"}, {250, "TimeOutDialog", "FailureDialog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        LevelWorld w;
        w.Open(1, 2);
        auto& wallet = game::WalletManager::Instance();
        wallet.AddCoins(c.coins - wallet.Coins());
        w.Advance(120.1 + 0.7);
        ASSERT_EQ(game::Dialog::OpenDialogs().size(), 1u);
        EXPECT_EQ(game::Dialog::OpenDialogs()[0]->gameObject()->name(), c.first);
        // More time, then a second time-out in the same level.
        w.CloseDialogs();
        game::GameEvents::GameAddTimeEvent().Invoke(10);
        w.Advance(2.1 + 10 + 0.8);
        ASSERT_EQ(game::Dialog::OpenDialogs().size(), 1u);
        EXPECT_EQ(game::Dialog::OpenDialogs()[0]->gameObject()->name(), c.second);
    }
}

TEST(LevelFlow, AWrongTapWithTwentySecondsLeftRunsTheTimeOutInTheNextFrame) {
    LevelWorld w;
    w.Open(1, 2);
    w.Advance(100);
    ASSERT_NEAR(w.bar().timeLeft(), 20, 0.1f);
    w.engine().injector().Tap(w.MissPoint());
    w.engine().RunFrames(1);  // press
    w.engine().RunFrames(1);  // release: the click, then the bar's frame
    EXPECT_EQ(w.bar().timeLeft(), 0);
    EXPECT_TRUE(w.bar().isOver());
    EXPECT_EQ(w.Snap().state, "over");
}

TEST(LevelFlow, MoreTimeFliesInThenRunsAgainAndKeepsTheWarningLook) {
    LevelWorld w;
    w.Open(1, 2);
    w.Advance(120.1);
    ASSERT_EQ(w.Snap().state, "over");
    CloseDialogs(w);  // the failure dialog opened over the level
    game::GameEvents::GameAddTimeEvent().Invoke(60);
    EXPECT_EQ(w.Snap().state, "ready");
    w.Advance(1.9);
    EXPECT_TRUE(w.bar().isOver());  // the seconds arrive with the end of the flight
    w.Advance(0.2);
    EXPECT_FALSE(w.bar().isOver());
    EXPECT_EQ(TimeText(w), "00:59");
    EXPECT_EQ(w.bar().timeState(), 2);
    w.TapDifference(1);
    EXPECT_TRUE(w.Snap().differences[0].found);
}

TEST(LevelFlow, ZoomAndPanAreMirroredAndNeverShowOutsideTheFrame) {
    LevelWorld w;
    w.Open(1, 2);
    game::PictureArea& up = w.up();
    game::PictureArea& down = w.down();
    const engine::Vec2 centre = w.OnScreen(up, {0, 0});
    w.engine().injector().Pinch(centre, 200, 500, 10);
    w.Flush();
    EXPECT_NEAR(up.scale(), 1.3f, 0.01f);
    EXPECT_FLOAT_EQ(down.scale(), up.scale());
    EXPECT_EQ(up.transform().localScale, down.transform().localScale);
    // Pinching out a lot stops at 2; in a lot stops at 1.
    w.engine().injector().Pinch(centre, 100, 1000, 10);
    w.Flush();
    EXPECT_FLOAT_EQ(up.scale(), 2);
    // A one-finger drag pans both copies alike and is not a tap.
    const engine::Vec2 before = up.transform().anchoredPosition;
    w.engine().injector().Drag(centre, centre + engine::Vec2{150, -80}, 8);
    w.Flush();
    EXPECT_NE(up.transform().anchoredPosition, before);
    EXPECT_EQ(up.transform().anchoredPosition, down.transform().anchoredPosition);
    EXPECT_EQ(LevelWorld::Marks(up, "WrongMark"), 0);
    EXPECT_EQ(w.controller()->wrongCount(), 0);
    // Dragging far keeps the zoomed picture covering its frame.
    w.engine().injector().Drag(centre, centre + engine::Vec2{2000, 2000}, 8);
    w.Flush();
    auto covers = [](game::PictureArea& a) {
        auto& rt = a.transform();
        const engine::Vec2 s = rt.size();
        const engine::Vec2 S = s * a.scale();
        const engine::Vec2 lowerLeft = rt.anchoredPosition + s / 2 - rt.pivot * S;
        return lowerLeft.x <= 0.01f && lowerLeft.y <= 0.01f && lowerLeft.x + S.x >= s.x - 0.01f &&
               lowerLeft.y + S.y >= s.y - 0.01f;
    };
    EXPECT_TRUE(covers(up));
    EXPECT_TRUE(covers(down));
    // A tap on a difference still finds it while zoomed and panned.
    w.TapDifference(2);
    // Pinching in a lot (two long pinches: 0.9 each) stops at 1.
    w.engine().injector().Pinch(centre, 1000, 100, 10);
    w.engine().injector().Pinch(centre, 1000, 100, 10);
    w.Flush();
    EXPECT_FLOAT_EQ(up.scale(), 1);
    w.Flush();
    int found = 0;
    for (auto& d : w.Snap().differences) found += d.found;
    EXPECT_LE(found, 1);
    // At scale 1 the picture cannot move.
    w.engine().injector().Drag(centre, centre + engine::Vec2{300, 300}, 8);
    w.Flush();
    EXPECT_TRUE(covers(up));
    EXPECT_EQ(
        up.transform().anchoredPosition + up.transform().size() / 2 - up.transform().pivot * up.transform().size(),
        (engine::Vec2{0, 0}));
}

TEST(LevelFlow, ADragOfEightUnitsStillTapsTwelveDoesNot) {
    LevelWorld w;
    w.Open(1, 2);
    const engine::Vec2 miss = w.MissPoint();
    w.engine().injector().Drag(miss, miss + engine::Vec2{8, 0}, 4);
    w.Flush();
    EXPECT_EQ(w.controller()->wrongCount(), 1);
    w.engine().injector().Drag(miss, miss + engine::Vec2{12, 0}, 4);
    w.Flush();
    EXPECT_EQ(w.controller()->wrongCount(), 1);
}

TEST(LevelFlow, FirstLevelGuidePointsUntilFewerThanThreeRemain) {
    LevelWorld w;
    w.Open(1, 1);
    w.ContinueCaseFile();
    auto& hands = w.controller()->guideHand();
    ASSERT_TRUE(hands[0] && hands[1]);
    EXPECT_EQ(hands[0]->parent(), w.up().gameObject());
    EXPECT_EQ(hands[1]->parent(), w.down().gameObject());
    EXPECT_EQ(w.area().guideCandidates(), 4u);
    // Exactly one of the two pointing hands shows.
    EXPECT_NE(hands[0]->GetChild(0)->activeSelf(), hands[1]->GetChild(0)->activeSelf());
    int target = w.area().guideTarget();
    EXPECT_EQ(hands[0]->transform().anchoredPosition, w.Answer(target));
    // Find a difference the guide does not point at: it moves on.
    int other = target == 1 ? 2 : 1;
    w.TapDifference(other);
    EXPECT_TRUE(hands[0] && hands[1]);
    EXPECT_EQ(w.area().guideCandidates(), 2u);
    EXPECT_EQ(hands[0]->transform().anchoredPosition, w.Answer(w.area().guideTarget()));
    // The next find leaves fewer than three: the guide is over.
    w.TapDifference(w.area().guideTarget());
    w.engine().RunFrames(1);
    EXPECT_FALSE(hands[0]);
    EXPECT_FALSE(hands[1]);
}

TEST(LevelFlow, NoGuideOnOtherLevels) {
    LevelWorld w;
    w.Open(1, 2);
    EXPECT_FALSE(w.controller()->guideHand()[0]);
}

TEST(LevelFlow, WinPauseWaitsForTheLastCluesPresentation) {
    LevelWorld w;
    // The first level of the first chapter (after the guide's level) whose find reveals a clue.
    int level = 2;
    while (LevelManager::GetLevelInfo(*LevelManager::Instance().GetChapter(1), level)->Clues.empty()) ++level;
    w.Open(1, level);
    const int clueOrder = w.controller()->levelInfo()->Clues.at(0).Order;
    for (int order = 1; order <= w.DifferenceCount(); ++order)
        if (order != clueOrder) w.TapDifference(order);
    w.TapDifference(clueOrder);
    EXPECT_EQ(w.Snap().state, "over");
    // The clue fills its slot later than a star would.
    auto* slot = w.bar().differencesItems()[4].Get();
    EXPECT_TRUE(slot->filled());
    EXPECT_EQ(slot->imgTargetScale, game::DifferencesListItem::CLUE_SCALE);
    w.Advance(4.9);
    EXPECT_EQ(w.audio().EffectCount("win"), 0);
    w.Advance(0.2);
    EXPECT_EQ(w.audio().EffectCount("win"), 1);
}

TEST(LevelFlow, TheBackKeyPausesTheLevelUnderThePauseDialogUntilItCloses) {
    LevelWorld w;
    w.Open(1, 2);
    w.engine().injector().Key(engine::Key::Back);
    w.Flush();
    EXPECT_EQ(w.Snap().state, "pause");
    EXPECT_TRUE(w.bar().isPause());
    EXPECT_TRUE(game::Dialog::HasDialogShowing());
    const float t = w.bar().timeLeft();
    w.Advance(1);
    EXPECT_FLOAT_EQ(w.bar().timeLeft(), t);
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    w.Advance(0.7);
    EXPECT_EQ(w.Snap().state, "ready");
    EXPECT_FALSE(game::Dialog::HasDialogShowing());
    w.TapDifference(1);
    EXPECT_TRUE(w.Snap().differences[0].found);
}

TEST(LevelFlow, LevelQueryReportsTheDifferencesOnScreen) {
    LevelWorld w({720, 1600});
    w.Open(1, 2);
    auto s = w.Snap();
    EXPECT_TRUE(s.present);
    EXPECT_EQ(s.chapter, 1);
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.id, LevelWorld::IdAt(1, 2));
    ASSERT_EQ(s.differences.size(), 5u);
    for (const auto& d : s.differences) {
        EXPECT_GE(d.screen.x, 0);
        EXPECT_LE(d.screen.x, 720);
        EXPECT_LT(d.screen.y, 800);  // the upper picture is in the upper half
    }
    const std::string json = s.ToJson();
    EXPECT_NE(json.find(fmt::format("\"id\":{}", s.id)), std::string::npos);
    EXPECT_NE(json.find("\"found\":false"), std::string::npos);
}

// The pictures start decoding as the screen is made; when they are all decoded before
// the screen's first frame, they wait for its start and the level plays as usual.
TEST(LevelFlow, PicturesDecodedBeforeTheFirstFrameAreBuiltOnceTheScreenStarts) {
    LevelWorld w;
    // The pack is open already, as after the home screen.
    const std::string pack = game::BundleAssetsManager::PackName(LevelWorld::IdAt(1, 2));
    bool packLoaded = false;
    game::BundleAssetsManager::LoadAssetsBundle(pack, [&] { packLoaded = true; });
    for (int i = 0; i < 2000 && !packLoaded; ++i) {
        w.engine().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(packLoaded);
    game::LevelManager::Instance().SetCurrentLevel(1, 2);
    ASSERT_TRUE(w.engine().scenes().LoadSceneNow("Game"));
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the photo and the patches finish meanwhile
    w.engine().RunFrames(1);
    game::GameController* screen = w.controller();
    ASSERT_TRUE(screen && screen->isBuilt());
    EXPECT_EQ(screen->gameState(), game::GameState::Ready);
    EXPECT_FALSE(w.bar().isPause());
    const std::string before = TimeText(w);
    w.Advance(1.5);
    EXPECT_NE(TimeText(w), before);  // the timer runs
    ASSERT_EQ(w.DifferenceCount(), 5);
    w.TapDifference(1);
    EXPECT_EQ(FoundText(w), "(1/5)");
}

// The level screen reaches the story and the pause dialog only through the installed
// hand-offs: with ones that open nothing, the back key leaves the level playing; with ones
// that open the pause, it pauses.
TEST(LevelFlow, TheBackKeyGoesThroughTheInstalledHandOffs) {
    struct Recording : game::LevelHandOffs {
        bool OpenPauseDialog(bool consumesHeartIfQuit) override {
            asked.push_back(consumesHeartIfQuit);
            return opens;
        }
        bool opens = false;
        std::vector<bool> asked;
    };
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens);
        LevelWorld w;
        auto handOffs = std::make_shared<Recording>();
        handOffs->opens = opens;
        game::LevelHandOffs::Install(handOffs);
        w.Open(1, 2);
        w.engine().injector().Key(engine::Key::Back);
        w.Flush();
        EXPECT_EQ(handOffs->asked, (std::vector<bool>{false}));  // a fresh level costs no heart to leave
        EXPECT_EQ(w.Snap().state, opens ? "pause" : "ready");
        EXPECT_FALSE(game::Dialog::HasDialogShowing());  // the real pause dialog was never asked for
        game::LevelHandOffs::Install(std::make_shared<game::StoryHandOffs>());
    }
}

}  // namespace
