/*
 * Checks how tappable clues step through their states, when a find is announced and how one object
 * sets off another's animation. The stepping rule is tested first as a plain function, then
 * through taps in a small world where a tap changes the clue's status, its animator and, for
 * targets, the list of finds. The last test covers the shake that a decoration adds at its end.
 * Status and animator are separate state, and several checks rely on one moving without the other.
 */
#include "game/christmas/BaseClue.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenManager.h"
#include "game/christmas/DecorationClue.h"
#include "game/christmas/FencesClue.h"
#include "game/christmas/FreakClue.h"
#include "game/christmas/TreeTargetClue.h"
#include "game/foundation/GameEvents.h"
#include "tests/game/christmas/ChristmasWorld.h"

using casebook::test::ChristmasWorld;
using game::BaseClue;

namespace {

// Counts the finds announced while it lives.
struct Finds {
    // The object's address is the key for removal. The handler captures it, so the destructor has
    // to unsubscribe before the address becomes invalid. The tests declare this after the world,
    // so it is also destroyed first.
    Finds() {
        game::GameEvents::FindClueEvent().Add(this, std::function<void(int)>([this](int id) { ids.push_back(id); }));
    }
    ~Finds() { game::GameEvents::FindClueEvent().RemoveAll(this); }
    std::vector<int> ids;
};

// A step adds one. Without a loop the status stops at the end and isEnd is set; with a loop it
// goes from the end back to 0 and isEnd stays false. A find needs a target that lands on its end:
// 1 of 2 gives 2 and is found, with or without the loop. An end of 0 is reached by the first tap,
// with the status still 0.
TEST(BaseClue, EachTapStepsTheStateUpToTheEndOrRoundTheLoop) {
    struct Case {
        int current, end;
        bool loop, target;
        BaseClue::Step expected;
    } cases[] = {
        {0, 2, false, true, {1, false, false}},
        {1, 2, false, true, {2, true, true}},
        {2, 2, false, false, {2, true, false}},  // a decoy at its end stays there and never counts
        {0, 1, false, false, {1, true, false}},
        {1, 2, true, true, {2, false, true}},    // a looping target is found on reaching its end
        {2, 2, true, false, {0, false, false}},  // and a looping decoy wraps to 0
        {0, 0, false, true, {0, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.end << (c.loop ? " loop" : "")
                                        << (c.target ? " target" : ""));
        const BaseClue::Step s = BaseClue::NextStep(c.current, c.end, c.loop, c.target);
        EXPECT_EQ(s.status, c.expected.status);
        EXPECT_EQ(s.isEnd, c.expected.isEnd);
        EXPECT_EQ(s.found, c.expected.found);
    }
}

TEST(BaseClue, ADecoyNeverCountsHoweverOftenItIsTapped) {
    ChristmasWorld w;
    Finds finds;
    auto* decoy = w.Add<BaseClue>("Decoy", {0, 0});
    decoy->isTarget = false;
    decoy->clueId = 3;
    decoy->endStatus = 2;
    // An end status of 2 needs three states, 0 to 2.
    w.AddStates(*decoy->gameObject(), 3);
    // Two taps reach the end and the other four land on a clue that is already there, which must
    // neither announce it nor lock it.
    for (int i = 0; i < 6; ++i) w.TapWorld({0, 0});
    EXPECT_TRUE(finds.ids.empty());
    EXPECT_TRUE(decoy->isClickable);
    EXPECT_EQ(decoy->currentStatus, 2);
}

TEST(BaseClue, ATargetCountsOnceAtItsEndAndThenTakesNoTaps) {
    ChristmasWorld w;
    Finds finds;
    auto* door = w.Add<BaseClue>("Door", {0, 0});
    door->clueId = 4;
    door->endStatus = 2;
    engine::Animator* anim = w.AddStates(*door->gameObject(), 3);
    w.TapWorld({0, 0});
    EXPECT_EQ(anim->GetInteger("ClueStatus"), 1);
    EXPECT_EQ(anim->currentStateName(), "s1");
    EXPECT_TRUE(finds.ids.empty());
    w.TapWorld({0, 0});
    // The end state fires the trigger instead of the state number.
    EXPECT_EQ(anim->GetInteger("ClueStatus"), 1);
    EXPECT_TRUE(anim->GetBool("isEnd"));
    EXPECT_EQ(finds.ids, std::vector<int>{4});
    // The find switches off tapping, which is what keeps the third tap from announcing the clue
    // again.
    EXPECT_FALSE(door->isClickable);
    w.TapWorld({0, 0});
    EXPECT_EQ(finds.ids, std::vector<int>{4});
    EXPECT_EQ(door->currentStatus, 2);
}

TEST(BaseClue, ALoopingTargetIsFoundOnReachingItsEndAndKeepsTheStateParameter) {
    ChristmasWorld w;
    Finds finds;
    auto* lamp = w.Add<BaseClue>("Lamp", {0, 0});
    lamp->clueId = 2;
    lamp->endStatus = 2;
    lamp->isStatusLoop = true;
    engine::Animator* anim = w.AddStates(*lamp->gameObject(), 3);
    w.TapWorld({0, 0});
    EXPECT_TRUE(finds.ids.empty());
    w.TapWorld({0, 0});
    EXPECT_EQ(finds.ids, std::vector<int>{2});
    // Unlike a clue that stops at its end, a looping one gets the state number 2 and no isEnd
    // trigger, so its animator can go on round the loop.
    EXPECT_EQ(anim->GetInteger("ClueStatus"), 2);
    EXPECT_FALSE(anim->GetBool("isEnd"));
    EXPECT_EQ(anim->currentStateName(), "s2");
}

TEST(BaseClue, ALinkedObjectIsStartedByTheOtherObjectsAnimation) {
    ChristmasWorld w;
    Finds finds;
    // Tapping the lever plays its "pulled" state, whose first frame asks for the gate's animation.
    auto* lever = w.Add<BaseClue>("Lever", {-3, 0});
    lever->isTarget = false;
    lever->endStatus = 2;
    engine::Animator* leverAnim = w.AddStates(*lever->gameObject(), 3);
    // The event sits at time 0 of state s1, so entering that state is enough to send the request.
    leverAnim->states[1].events = {{0, "RequestOtherClueAnim"}};
    struct Kind {
        const char* name;
        BaseClue* clue;
    } kinds[] = {{"fence", w.Add<game::FencesClue>("Gate", {3, 0})},
                 {"freak", w.Add<game::FreakClue>("Snowman", {3, 3})},
                 {"tree", w.Add<game::TreeTargetClue>("Tree", {3, -3})}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        engine::Animator* anim = w.AddStates(*k.clue->gameObject(), 2);
        w.te->RunFrames(1);
        lever->otherClue = engine::Ref<BaseClue>(k.clue);
        // Both the status and the animator parameter go back to 0, so that the next tap enters s1
        // again and its event fires. Left at 1, the lever would step to its end at 2 and never
        // replay the state that carries the event.
        lever->currentStatus = 0;
        leverAnim->SetInteger("ClueStatus", 0);
        // Lets the lever's animator return to its first state; the check below then shows that the
        // linked object has not moved before the tap.
        w.te->RunFrames(2);
        EXPECT_EQ(anim->GetInteger("ClueStatus"), 0);
        w.TapWorld({-3, 0});
        EXPECT_EQ(anim->GetInteger("ClueStatus"), 1);
        EXPECT_EQ(anim->currentStateName(), "s1");
        // Only its animation moves: its own state and the list stay as they were.
        EXPECT_EQ(k.clue->currentStatus, 0);
        EXPECT_TRUE(finds.ids.empty());
    }
    // A plain clue ignores the request.
    auto* plain = w.Add<BaseClue>("Plain", {0, 4});
    engine::Animator* plainAnim = w.AddStates(*plain->gameObject(), 2);
    lever->otherClue = engine::Ref<BaseClue>(plain);
    // Calls the request directly instead of tapping, because the lever is still at status 1 from
    // the last round and a tap would take it to its end.
    lever->RequestOtherClueAnim();
    EXPECT_EQ(plainAnim->GetInteger("ClueStatus"), 0);
}

TEST(DecorationClue, ShakesOnceAtItsEndAndSettlesWhereItWas) {
    ChristmasWorld w;
    auto* bauble = w.Add<game::DecorationClue>("Bauble", {1, 1});
    bauble->isTarget = false;  // stays tappable, so a second tap can come while it shakes
    // With an end status of 1, the first tap already reaches the end and starts the shake.
    bauble->endStatus = 1;
    EXPECT_FALSE(bauble->isShaking());
    w.TapWorld({1, 1});
    EXPECT_TRUE(bauble->isShaking());
    auto& tweens = w.te->Get<engine::TweenManager>();
    // Taken while the first shake runs, so an equal count after the second tap means that no tween
    // was added.
    const size_t running = tweens.ActiveCount();
    w.te->Advance(0.3);
    EXPECT_NE(bauble->transform().anchoredPosition.x, 1.0f);
    w.TapWorld({1, 1});
    EXPECT_EQ(tweens.ActiveCount(), running);  // no second shake
    // 1.3 s after the first tap the shake is over, and the position must be back at the starting
    // point, without a leftover offset.
    w.te->Advance(1.0);
    EXPECT_FALSE(bauble->isShaking());
    EXPECT_FLOAT_EQ(bauble->transform().anchoredPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(bauble->transform().anchoredPosition.y, 1.0f);
    // Not at its end (a longer chain), a decoration does not shake.
    auto* star = w.Add<game::DecorationClue>("Star", {-2, -2});
    star->endStatus = 3;
    // One tap takes the star to 1 of 3, which is short of its end.
    w.TapWorld({-2, -2});
    EXPECT_FALSE(star->isShaking());
}

}  // namespace
