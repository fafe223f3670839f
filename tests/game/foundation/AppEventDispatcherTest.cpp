/*
 * Checks the event bus: who receives an event, in which order, and what happens when the listeners
 * change. A listener is added under an event name with an owner and a handler, and a dispatch
 * calls the handlers of that name before it returns, provided that the record type matches. The
 * fixture's two screens write into one shared log, so the content and order of that log show which
 * handlers ran. Further tests change the listeners in the middle of a dispatch, destroy a
 * listening component and dispose a separate bus.
 */
#include "game/foundation/AppEventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"
#include "tests/support/TestEngine.h"

using game::AppEvent;
using game::AppEventDispatcher;

namespace {

// A listener object with member handlers, writing what it received into a shared log.
struct Screen {
    std::string name;
    // Not owned; both screens of the fixture point to the same log, which makes the order between
    // them visible.
    std::vector<std::string>* log;
    void OnPlain(const AppEvent<>& e) { log->push_back(name + ":" + e.type()); }
    void OnText(const AppEvent<std::string>& e) { log->push_back(name + ":" + e.type() + "=" + e.data()); }
    // Has the same signature as OnText but writes a fixed word, so the log tells which of two
    // handlers on one object was called.
    void OnOther(const AppEvent<std::string>& e) { log->push_back(name + ":other=" + e.data()); }
};

// A listener whose lifetime the engine controls, for the test that destroys it while it is still
// registered.
class ListeningComponent : public engine::Component {
public:
    int calls = 0;
    void OnPlain(const AppEvent<>&) { ++calls; }
};

class AppEventDispatcherTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    // This is the dispatcher that belongs to the engine above, so the engine must be constructed
    // first.
    AppEventDispatcher& bus = game::Reg::EventDispatcher();
    std::vector<std::string> log;
    Screen a{"a", &log};
    Screen b{"b", &log};
};

TEST_F(AppEventDispatcherTest, ListenersRunInTheOrderOfAddingAndReceiveTheSameRecord) {
    bus.AddEventListener(game::EventName::HINT_VIDEO_REWARDED, &a, &Screen::OnText);
    bus.AddEventListener(game::EventName::HINT_VIDEO_REWARDED, &b, &Screen::OnText);
    bus.DispatchEventWith(game::EventName::HINT_VIDEO_REWARDED, "");
    EXPECT_EQ(log, (std::vector<std::string>{"a:hintVideoRewarded=", "b:hintVideoRewarded="}));

    const AppEvent<std::string>* seenByA = nullptr;
    const AppEvent<std::string>* seenByB = nullptr;
    // Equal addresses prove that one record is passed by reference to both listeners instead of a
    // copy for each. The pointers are only compared after the dispatch, never read through.
    bus.AddEventListener<AppEvent<std::string>>("same", &a, [&](const auto& e) { seenByA = &e; });
    bus.AddEventListener<AppEvent<std::string>>("same", &b, [&](const auto& e) { seenByB = &e; });
    bus.DispatchEventWith("same", std::string("x"));
    EXPECT_NE(seenByA, nullptr);
    EXPECT_EQ(seenByA, seenByB);
}

TEST_F(AppEventDispatcherTest, RecordTypesMustMatchInBothDirections) {
    bus.AddEventListener("text", &a, &Screen::OnText);
    bus.AddEventListener("plain", &b, &Screen::OnPlain);
    bus.DispatchEvent("text");                         // payload-less record, text listeners
    bus.DispatchEventWith("plain", std::string("x"));  // text record, payload-less listeners
    bus.DispatchEventWith("text", 5);                  // int record, text listeners
    // A record of the wrong type is passed over without calling the handler. The two matching
    // dispatches that follow show that the listeners were still registered all along.
    EXPECT_TRUE(log.empty());
    // The literal arrives as a std::string record, so it matches OnText.
    bus.DispatchEventWith("text", "ok");
    bus.DispatchEvent("plain");
    EXPECT_EQ(log, (std::vector<std::string>{"a:text=ok", "b:plain"}));
}

TEST_F(AppEventDispatcherTest, AListenerOfAnotherRecordTypeIsNotAddedToAChain) {
    bus.AddEventListener("x", &a, &Screen::OnText);
    bus.AddEventListener("x", &b, &Screen::OnPlain);
    // The first listener fixed the record type of this name, so the second was refused and the
    // count stays at 1.
    EXPECT_EQ(bus.ListenerCount("x"), 1u);
    bus.DispatchEventWith("x", "v");
    EXPECT_EQ(log, (std::vector<std::string>{"a:x=v"}));

    // Once the chain is empty again, a listener of another type starts it anew.
    bus.RemoveEventListener("x", &a, &Screen::OnText);
    bus.AddEventListener("x", &b, &Screen::OnPlain);
    bus.DispatchEvent("x");
    // Looks at the last entry only, because the log still holds "a:x=v" from the first half.
    EXPECT_EQ(log.back(), "b:x");
}

// Neither call has an effect: no handler runs, and no chain comes into being under the empty name.
TEST_F(AppEventDispatcherTest, EmptyNamesAreIgnored) {
    bus.AddEventListener("", &a, &Screen::OnPlain);
    bus.DispatchEvent("");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.ListenerCount(""), 0u);
}

TEST_F(AppEventDispatcherTest, RemovalTakesOffTheSameHandlerOfTheSameObjectOnly) {
    bus.AddEventListener("t", &a, &Screen::OnText);
    bus.AddEventListener("t", &a, &Screen::OnOther);
    bus.AddEventListener("t", &b, &Screen::OnText);
    // Screen b does listen to "t", but with OnText. Owner and handler must both match, so this
    // removes nothing, and neither does the next call, whose name has no listeners.
    bus.RemoveEventListener("t", &b, &Screen::OnOther);  // never added
    bus.RemoveEventListener("never", &a, &Screen::OnText);
    bus.RemoveEventListener("t", &a, &Screen::OnText);
    bus.DispatchEventWith("t", "1");
    EXPECT_EQ(log, (std::vector<std::string>{"a:other=1", "b:t=1"}));
}

TEST_F(AppEventDispatcherTest, RemovingTheLastListenerSilencesTheNameUntilOneIsAddedAgain) {
    bus.AddEventListener("p", &a, &Screen::OnPlain);
    bus.RemoveEventListener("p", &a, &Screen::OnPlain);
    bus.DispatchEvent("p");
    EXPECT_TRUE(log.empty());
    bus.AddEventListener("p", &a, &Screen::OnPlain);
    bus.DispatchEvent("p");
    EXPECT_EQ(log, (std::vector<std::string>{"a:p"}));
}

// Lambdas cannot be named again for removal, so this form goes by owner alone. It takes off one
// registration, the latest: the second counter stays at 0, while the first lambda and screen b
// still run.
TEST_F(AppEventDispatcherTest, RemovalByOwnerTakesTheOwnersLastRegistration) {
    int first = 0, second = 0;
    bus.AddEventListener<AppEvent<>>("p", &a, [&](const AppEvent<>&) { ++first; });
    bus.AddEventListener<AppEvent<>>("p", &a, [&](const AppEvent<>&) { ++second; });
    bus.AddEventListener("p", &b, &Screen::OnPlain);
    bus.RemoveEventListener("p", &a);
    bus.DispatchEvent("p");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AppEventDispatcherTest, AListenerRemovedDuringADispatchIsNotCalledByIt) {
    bus.AddEventListener<AppEvent<>>("p", &a, [&](const AppEvent<>&) {
        log.push_back("remover");
        // Screen b was added after this lambda and would be next in turn, so the removal has to
        // take effect within the running dispatch.
        bus.RemoveEventListener("p", &b, &Screen::OnPlain);
        bus.RemoveEventListener("p", &a);  // itself, while running
    });
    bus.AddEventListener("p", &b, &Screen::OnPlain);
    bus.DispatchEvent("p");
    // Both listeners are gone by now, so this dispatch writes nothing and the log keeps its single
    // entry.
    bus.DispatchEvent("p");
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
}

TEST_F(AppEventDispatcherTest, AListenerAddedDuringADispatchRunsFromTheNextOne) {
    bus.AddEventListener<AppEvent<>>("p", &a, [&](const AppEvent<>&) {
        log.push_back("adder");
        // The size is 1 only in the first run, so b is added once. In the second dispatch the
        // adder makes it 2 and skips the call, and then b runs for the first time.
        if (log.size() == 1) bus.AddEventListener("p", &b, &Screen::OnPlain);
    });
    bus.DispatchEvent("p");
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    bus.DispatchEvent("p");
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "adder", "b:p"}));
}

TEST_F(AppEventDispatcherTest, PublishingFromAListenerNestsSynchronously) {
    bus.AddEventListener<AppEvent<int>>("matched", &a, [&](const AppEvent<int>& e) {
        log.push_back("matched " + std::to_string(e.data()));
        // The inner dispatch finishes before this line returns, which is why "b:win" stands
        // between the two "matched" entries.
        bus.DispatchEvent("win");
        log.push_back("matched done");
    });
    bus.AddEventListener("win", &b, &Screen::OnPlain);
    bus.DispatchEventWith("matched", 3);
    EXPECT_EQ(log, (std::vector<std::string>{"matched 3", "b:win", "matched done"}));
}

TEST_F(AppEventDispatcherTest, ADestroyedComponentIsNeverCalled) {
    auto* listener = engine::GameObject::Create("Screen")->AddComponent<ListeningComponent>();
    bus.AddEventListener("p", listener, &ListeningComponent::OnPlain);
    bus.DispatchEvent("p");
    EXPECT_EQ(listener->calls, 1);
    engine::GameObject::Destroy(listener->gameObject());
    // Lets the engine carry out the destruction before the next dispatch. From here on the
    // listener pointer must not be read.
    te->RunFrames(1);
    bus.DispatchEvent("p");  // must not touch the freed component
    // The test never removes the listener itself, so a count of 0 means the bus let go of it
    // because its owner was destroyed.
    EXPECT_EQ(bus.ListenerCount("p"), 0u);
}

TEST_F(AppEventDispatcherTest, PayloadRecordsCarryTheirValues) {
    std::vector<int> array, list;
    std::pair<int, std::string> pair;
    bus.AddEventListener<game::AppArrayEvent<int>>("arr", &a, [&](const auto& e) { array = e.data(); });
    bus.AddEventListener<game::AppListEvent<int>>("list", &a, [&](const auto& e) { list = e.data(); });
    bus.AddEventListener<AppEvent<int, std::string>>("two", &a, [&](const auto& e) { pair = {e.first(), e.second()}; });
    bus.DispatchEventWithArray("arr", std::vector<int>{1, 2});
    // Both payloads are a std::vector<int>, yet the record types differ. The array listener is
    // passed over and keeps {1, 2} instead of taking {9}.
    bus.DispatchEventWithList("arr", std::vector<int>{9});  // a list is not an array
    bus.DispatchEventWithList("list", std::vector<int>{3});
    bus.DispatchEventWith("two", 7, "seven");
    EXPECT_EQ(array, (std::vector<int>{1, 2}));
    EXPECT_EQ(list, (std::vector<int>{3}));
    EXPECT_EQ(pair, (std::pair<int, std::string>{7, "seven"}));
}

TEST_F(AppEventDispatcherTest, DisposeEmptiesTheBusOnceAndLeavesItInert) {
    // A separate bus on the same engine, so that disposing it leaves the shared one alone.
    AppEventDispatcher own(te.engine());
    own.AddEventListener("p", &a, &Screen::OnPlain);
    own.Dispose();
    // A second Dispose must do no harm. After it, adding a listener is ignored too, as the count
    // of 0 below shows.
    own.Dispose();
    own.AddEventListener("p", &a, &Screen::OnPlain);
    own.DispatchEvent("p");
    EXPECT_TRUE(own.disposed());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(own.ListenerCount("p"), 0u);
}

TEST(RegTest, RunFlagsStartAsTheRunExpects) {
    casebook::test::TestEngine te;
    auto& reg = game::Reg::Instance();
    EXPECT_TRUE(reg.isNewModePlayFirstFail);
    // The flags are joined with "or", so a single one that starts as true fails the check, though
    // the message will not tell which.
    EXPECT_FALSE(reg.isHintNotifyHandled || reg.isUnlimitedEnergyNotifyHandled || reg.isNewChapterNotifyHandled ||
                 reg.isClueNotifyHandled || reg.isWelcomeRewardClaimed || reg.isLoadAssetsBundle);
    // Compares addresses: Reg hands out the engine's own dispatcher, not a second one that would
    // miss its listeners.
    EXPECT_EQ(&game::Reg::EventDispatcher(), &te->Get<AppEventDispatcher>());
}

}  // namespace
