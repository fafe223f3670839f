/*
 * Registers named commands with the engine's Automation and runs them with lists of words,
 * checking the JSON they return. A command may be given a usage text and an owning GameObject; an
 * owned one goes when its owner is destroyed, one without an owner when Unregister is called.
 * Running a name that is not registered throws AutomationError.
 */
#include "engine/core/Automation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Automation;
using engine::AutomationError;
using nlohmann::json;

TEST(Automation, CommandsRunWithTheirWordsAndReplaceEarlierOnes) {
    casebook::test::TestEngine te;
    Automation& automation = te->Get<Automation>();
    automation.Register(
        "sum",
        [](const Automation::Args& args) {
            int total = 0;
            for (const auto& a : args) total += std::stoi(a);
            return json{{"sum", total}};
        },
        "sum N...");
    EXPECT_EQ(automation.Run("sum", {"2", "3"})["sum"], 5);
    EXPECT_EQ(automation.Usage("sum"), "sum N...");
    // Registering the name again replaces the usage as well as the handler, so the old text does
    // not linger.
    automation.Register("sum", [](const Automation::Args&) { return json(0); });
    EXPECT_EQ(automation.Run("sum", {"2", "3"}), 0);
    EXPECT_EQ(automation.Usage("sum"), "sum");  // the name when no usage is given
    EXPECT_THROW(automation.Run("product", {}), AutomationError);
}

TEST(Automation, AnOwnedCommandLivesAsLongAsItsOwner) {
    casebook::test::TestEngine te;
    Automation& automation = te->Get<Automation>();
    engine::GameObject* level = engine::GameObject::Create("Level");
    automation.Register(
        "level", [](const Automation::Args&) { return json::object(); }, "level", level);
    automation.Register("about", [](const Automation::Args&) { return json("demo"); });
    // Sorted by name, not by order of registration: "level" was registered first.
    EXPECT_EQ(automation.Names(), (std::vector<std::string>{"about", "level"}));

    automation.Unregister("level");  // not the owner: stays
    EXPECT_TRUE(automation.Has("level"));
    engine::GameObject::Destroy(level);
    // The command is looked for after a frame has run, not straight after Destroy.
    te->RunFrames(1);
    EXPECT_FALSE(automation.Has("level"));
    EXPECT_EQ(automation.Names(), (std::vector<std::string>{"about"}));
    EXPECT_THROW(automation.Run("level", {}), AutomationError);

    automation.Unregister("about");
    EXPECT_FALSE(automation.Has("about"));
}

TEST(Automation, AHandlerMayRemoveItselfWhileRunning) {
    casebook::test::TestEngine te;
    Automation& automation = te->Get<Automation>();
    // Unregister drops the command while its handler is still running, so Run has to keep the
    // handler alive until it returns and still hand back its result.
    automation.Register("once", [&automation](const Automation::Args&) {
        automation.Unregister("once");
        return json("done");
    });
    EXPECT_EQ(automation.Run("once", {}), "done");
    EXPECT_FALSE(automation.Has("once"));
}

}  // namespace
