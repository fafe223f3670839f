/*
 * Checks the verdict question by itself, on a bare canvas with no dialog around it. The hit test
 * is tried first on plain boxes; the fixture then builds a question from JSON, taps it and records
 * the two events it raises. A right tap must raise one effect per clue at once and the answer
 * event once, after a delay that grows with the number of clues. The fixture tests repeat for
 * three pivots, since taps, marks and targets must all be measured from the question's centre
 * wherever its pivot lies.
 */
#include "game/story/ChoiceAnswer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/res/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelInfo.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::TestEngine;
using engine::Vec2;

TEST(ChoiceAnswerMatch, TheFirstBoxThatHoldsThePointStrictlyDecides) {
    const std::vector<game::ChoiceAnswer::Box> boxes = {
        {{-200, 0}, {300, 300}},   // 1: x -350..-50
        {{50, 0}, {300, 300}},     // 2: x -100..200, overlapping 1
        {{300, 400}, {200, 200}},  // 3
    };
    struct Case {
        Vec2 point;
        int expected;
    };
    // The result is the box's number counted from 1, or 0 for no box. Box 2 spans x -100..200 and
    // y -150..150, so (199, 149) is inside while (200, 0) and (0, -150) lie on its edge and miss.
    // (-75, 0) is in boxes 1 and 2, and the earlier one wins.
    const Case cases[] = {
        {{-200, 0}, 1}, {{-75, 0}, 1},   {{-20, 0}, 2},   {{199, 149}, 2}, {{200, 0}, 0},
        {{250, 0}, 0},  {{300, 400}, 3}, {{300, 500}, 0}, {{-350, 0}, 0},  {{0, -150}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ChoiceAnswer::Match(boxes, c.point), c.expected) << c.point.x << "," << c.point.y;
    EXPECT_EQ(game::ChoiceAnswer::Match({}, {0, 0}), 0);
}

// A question with two overlapping candidates and a third one, in a canvas on a
// 1080 x 1920 screen, so canvas units are screen pixels measured from the centre.
std::string Question(Vec2 pivot, bool withTargets) {
    // Without targets the member is left out of the JSON altogether. With them, the first two
    // point at nodes inside c2 and the third at c3 itself, so nested paths and plain names are
    // both covered.
    std::string targets = withTargets ? R"("cluesTarget": ["c2/t0", "c2/t1", "c3"],)" : "";
    return std::string(R"({ "format": 1, "name": "Q", "rect": { "size": [960, 1290], "pivot": [)") +
           std::to_string(pivot.x) + ", " + std::to_string(pivot.y) + R"(] },
      "components": [ { "type": "Image" }, { "type": "ChoiceAnswer", "choices": ["c1", "c2", "c3"], )" +
           targets + R"(
          "wrongMarkPrefab": "Prefabs/Effects/ChoiceWrongMark", "correctMarkPrefab": "Prefabs/Effects/ChoiceCorrectMark",
          "answerOrder": 2 } ],
      "children": [
        { "name": "c1", "rect": { "pos": [-200, 0], "size": [300, 300] } },
        { "name": "c2", "rect": { "pos": [50, 0], "size": [300, 300] },
          "children": [ { "name": "t0", "rect": { "pos": [0, 100] } }, { "name": "t1", "rect": { "pos": [0, -100] } } ] },
        { "name": "c3", "rect": { "pos": [300, 400], "size": [200, 200] } } ] })";
}

std::shared_ptr<game::ChapterInfo> ThreeClueChapter() {
    auto chapter = std::make_shared<game::ChapterInfo>();
    // The empty middle level and the double last one make clue index and level differ: clues 0, 1
    // and 2 belong to levels 20, 22 and 22. Ids start at 20 so that they can't be mistaken for an
    // order or an index.
    const std::vector<std::vector<std::string>> clues = {{"button"}, {}, {"candle", "glove"}};
    for (size_t i = 0; i < clues.size(); ++i) {
        auto level = std::make_shared<game::LevelInfo>();
        level->Id = 20 + static_cast<int>(i);
        level->Order = static_cast<int>(i) + 1;
        for (const auto& key : clues[i]) level->Clues.push_back({1, key});
        chapter->LevelList.push_back(level);
    }
    return chapter;
}

class ChoiceAnswerTest : public ::testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        game::RegisterGameComponents();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        game::GameEvents::GameAnswerRightEvent().Add(this, std::function<void()>([this] { ++rightEvents; }));
        game::GameEvents::GameAnswerRightEffectEvent().Add(
            this, std::function<void(Vec2, int, const game::LevelInfo&)>(
                      [this](Vec2 at, int index, const game::LevelInfo& level) {
                          effects.push_back({at, index, level.Id});
                      }));
    }

    // The loaded tree stays owned by dormant, and the test works on a copy of it under the canvas.
    // The returned pointer belongs to that copy.
    game::ChoiceAnswer* Make(bool withTargets) {
        dormant =
            engine::TemplateLoader::Load(Question(GetParam(), withTargets), "Q.json", test->Get<engine::Resources>());
        engine::GameObject* q = engine::GameObject::Instantiate(*dormant, canvas);
        auto* answer = q->GetComponent<game::ChoiceAnswer>();
        answer->SetChapterInfo(ThreeClueChapter());
        test->RunFrames(1);
        return answer;
    }

    // A tap at a point measured from the question's centre, which the pivot moves away
    // from the screen's centre.
    void Tap(Vec2 point) {
        // With pivot (0, 0) the centre lies (480, 645) away from the middle of the screen, so
        // Tap({-20, 0}) lands at (1000, 1605); with pivot (0.5, 0.5) the shift is zero.
        Vec2 centre = (Vec2{0.5f, 0.5f} - GetParam()) * Vec2{960, 1290};
        test->injector().Tap({540 + centre.x + point.x, 960 + centre.y + point.y});
        test->RunFrames(3);
    }

    // The marks come back in child order, which the wrong-tap test relies on to match them with
    // its taps.
    static std::vector<engine::GameObject*> Marks(game::ChoiceAnswer& q, const char* name) {
        std::vector<engine::GameObject*> out;
        for (size_t i = 0; i < q.gameObject()->childCount(); ++i)
            if (q.gameObject()->GetChild(i)->name() == name) out.push_back(q.gameObject()->GetChild(i));
        return out;
    }

    struct Effect {
        Vec2 at;
        int index;
        int levelId;
    };
    // Declared first, so it is destroyed last: dormant is released while the engine still exists.
    TestEngine test;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<engine::GameObject> dormant;
    int rightEvents = 0;
    std::vector<Effect> effects;
};

TEST_P(ChoiceAnswerTest, WrongTapsLeaveMarksWhereTheyLandedAndCostNothing) {
    game::ChoiceAnswer* q = Make(true);
    Tap({250, 0});  // between the candidates
    Tap({-75, 0});  // where 1 and 2 overlap: 1 decides, and 1 is wrong
    Tap({300, 400});
    // The three taps match 0, 1 and 3, none of them the right answer 2. Each mark must sit at the
    // tapped point, to within half a pixel.
    auto marks = Marks(*q, "ChoiceWrongMark");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[0]->transform().anchoredPosition.x, 250, 0.5f);
    EXPECT_NEAR(marks[1]->transform().anchoredPosition.x, -75, 0.5f);
    EXPECT_NEAR(marks[2]->transform().anchoredPosition.y, 400, 0.5f);
    EXPECT_FALSE(q->isOver());
    test->Advance(10);
    EXPECT_EQ(rightEvents, 0);
    EXPECT_TRUE(effects.empty());
}

TEST_P(ChoiceAnswerTest, TheRightTapSendsEveryClueAndAnswersAfterTheirFlights) {
    game::ChoiceAnswer* q = Make(true);
    Tap({-20, 0});
    EXPECT_TRUE(q->isOver());
    auto correct = Marks(*q, "ChoiceCorrectMark");
    ASSERT_EQ(correct.size(), 1u);
    // The correct mark sits at the middle of c2, (50, 0), and not at the tapped point (-20, 0).
    EXPECT_EQ(correct[0]->transform().anchoredPosition, (Vec2{50, 0}));
    ASSERT_EQ(effects.size(), 3u);
    const int levels[] = {20, 22, 22};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(effects[i].index, i);
        EXPECT_EQ(effects[i].levelId, levels[i]);
    }
    // Targets are reported as world positions: 100 canvas units are one world unit.
    Vec2 centre = (Vec2{0.5f, 0.5f} - GetParam()) * Vec2{9.6f, 12.9f};
    // Target t0 is 100 above c2, so it lies at (50, 100) from the centre, or (0.5, 1) in world
    // units. With pivot (0, 0) the centre is (4.8, 6.45) and the effect must report (5.3, 7.45).
    EXPECT_NEAR(effects[0].at.x, centre.x + 0.5f, 1e-3);
    EXPECT_NEAR(effects[0].at.y, centre.y + 1.0f, 1e-3);
    EXPECT_NEAR(effects[2].at.x, centre.x + 3.0f, 1e-3);

    Tap({-20, 0});  // a second tap after the answer does nothing
    Tap({250, 0});
    EXPECT_EQ(Marks(*q, "ChoiceCorrectMark").size(), 1u);
    EXPECT_TRUE(Marks(*q, "ChoiceWrongMark").empty());
    EXPECT_EQ(effects.size(), 3u);

    test->Advance(4.4 - 0.3);  // (3 + 1) x 1.1 s after the tap; the taps above took 0.1 s
    EXPECT_EQ(rightEvents, 0);
    test->Advance(0.25);
    EXPECT_EQ(rightEvents, 1);
    test->Advance(5);
    EXPECT_EQ(rightEvents, 1);
}

TEST_P(ChoiceAnswerTest, WithoutTargetsNoClueFliesAndTheAnswerComesAfterOnePause) {
    game::ChoiceAnswer* q = Make(false);
    // Answer takes a point measured from the question's centre, so the pivot needs no correction
    // here. With no clue to fly the delay is (0 + 1) x 1.1 s, which the checks at 1.05 s and 1.15
    // s bracket.
    EXPECT_TRUE(q->Answer({-20, 0}));
    EXPECT_TRUE(effects.empty());
    test->Advance(1.05);
    EXPECT_EQ(rightEvents, 0);
    test->Advance(0.1);
    EXPECT_EQ(rightEvents, 1);
}

INSTANTIATE_TEST_SUITE_P(Pivots, ChoiceAnswerTest, ::testing::Values(Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{0.75f, 0.25f}));

}  // namespace
