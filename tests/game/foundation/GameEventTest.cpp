/*
 * Checks an event that calls its listeners in the order they were added and knows each one by its
 * owner together with its method. The tests add and remove such pairs, some of them from inside a
 * running callback, and read the result from a shared log or a component field. The last test
 * covers the events held by the engine, where a listener's lifetime and the current engine also
 * matter.
 */
#include "game/foundation/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/GameEvents.h"
#include "tests/support/TestEngine.h"

namespace {

// The log pointer starts null and must be set before an event calls any of the handlers, since
// they use it unchecked.
struct Base {
    virtual ~Base() = default;
    std::vector<std::string>* log = nullptr;
    void OnBase(int v) { log->push_back("base " + std::to_string(v)); }
};
struct Listener : Base {
    std::string name;
    void OnValue(int v) { log->push_back(name + " " + std::to_string(v)); }
    void OnAgain(int v) { log->push_back(name + " again " + std::to_string(v)); }
};

class CoinCounter : public engine::Component {
public:
    // Starts at -1, which no Invoke in the test sends, so a call that arrives can be told from
    // none.
    int last = -1;
    void OnCoinChange(int coins) { last = coins; }
};

TEST(GameEventTest, ListenersAreIdentifiedByObjectAndMethod) {
    std::vector<std::string> log;
    Listener a, b;
    a.name = "a";
    b.name = "b";
    a.log = b.log = &log;
    game::GameEvent<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnAgain);
    event.Add(&b, &Listener::OnValue);
    event.Add(&b, &Base::OnBase);
    // Takes away one pair only: a stays registered through OnAgain, and b keeps the same method.
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&b, &Listener::OnAgain);  // never added by b
    event.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a again 4", "b 4", "base 4"}));

    log.clear();
    Base* asBase = &b;  // a pointer to a base part names the same owner
    event.Remove(static_cast<Listener*>(asBase), &Base::OnBase);
    event.RemoveAll(&a);
    event.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"b 5"}));
}

TEST(GameEventTest, RemovalDuringInvokeIsSafeAndTakesEffectAtOnce) {
    std::vector<std::string> log;
    Listener later;
    later.name = "later";
    later.log = &log;
    game::GameEvent<int> event;
    int owner = 0;
    // The int serves only as an address to register under. A plain function has no method to name
    // it by, so it is removed through its owner.
    event.Add(&owner, std::function<void(int)>([&](int v) {
        log.push_back("first " + std::to_string(v));
        event.RemoveAll(&owner);
        // The later listener has not had its turn in this Invoke yet, so the removal must keep it
        // from being called even for the value 1.
        event.Remove(&later, &Listener::OnValue);
    }));
    event.Add(&later, &Listener::OnValue);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(GameEventsTest, EachEngineHasItsOwnEventsAndDestroyedListenersAreSkipped) {
    casebook::test::TestEngine te;
    auto* counter = engine::GameObject::Create("Coins")->AddComponent<CoinCounter>();
    game::GameEvents::CoinChangeEvent().Add(counter, &CoinCounter::OnCoinChange);
    game::GameEvents::CoinChangeEvent().Invoke(350);
    EXPECT_EQ(counter->last, 350);
    engine::GameObject::Destroy(counter->gameObject());
    // The frame lets the destruction complete, so the next Invoke meets an entry whose component
    // is gone.
    te->RunFrames(1);
    game::GameEvents::CoinChangeEvent().Invoke(10);
    EXPECT_EQ(game::GameEvents::CoinChangeEvent().ListenerCount(), 0u);
    {
        casebook::test::TestEngine other;
        EXPECT_EQ(game::GameEvents::CoinChangeEvent().ListenerCount(), 0u);
        // While the inner engine lives, Instance() resolves to its events; the outer ones are
        // still reached through te.
        EXPECT_NE(&game::GameEvents::Instance(), &te->Get<game::GameEvents>());
    }
}

}  // namespace
