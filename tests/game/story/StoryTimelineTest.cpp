/*
 * Plays small scenes built from JSON and checks that timeline steps take effect at their times.
 * The tests share one scene text and insert extra members into it where they need a variant, then
 * step the clock and look at the nodes. They also cover the end of a timeline: the node removes
 * itself unless a component with a Destroy handler is there to take over. Malformed steps must be
 * refused while the scene is being made, with a message that points to the mistake.
 */
#include "game/story/StoryTimeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/story/UiParticles.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::TestEngine;

// Counts the calls that the timeline hands over with.
class EndProbe : public engine::Component {
public:
    // Static because the timeline's own copy of the component does the counting. The value
    // outlives a test, so a test that reads it must first set it to 0.
    static inline int destroyed = 0;
    void Destroy() { ++destroyed; }
};

// The steps end at 1, 1, 2, 2.5 and 1.5 s, so the whole runs for 2.5 s. They aren't listed in
// order of time: the last one starts before the one above it.
const char* SCENE = R"({
  "format": 1, "name": "Scene",
  "components": [ { "type": "Canvas", "sortLayer": "overlay" },
                  { "type": "StoryTimeline", "steps": [
      { "node": "Card", "action": "fade", "from": 0, "to": 1, "at": 0.5, "duration": 0.5, "ease": "Linear" },
      { "node": "Card", "action": "move", "from": [0, -300], "to": [0, 0], "at": 0, "duration": 1, "ease": "OutCubic" },
      { "node": "Line", "action": "type", "text": "The locket was in his hat.", "at": 1, "duration": 1 },
      { "node": "Card", "action": "hide", "at": 2.5 },
      { "node": "Sparks", "action": "play", "at": 1.5 } ] } ],
  "children": [
    { "name": "Card", "components": [ { "type": "Image", "color": "#FFFFFF" } ] },
    { "name": "Line", "components": [ { "type": "Text", "text": "placeholder" } ] },
    { "name": "Sparks", "components": [ { "type": "UiParticles", "burstCount": 5, "lifetime": 5 } ] }
  ] })";

class StoryTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterGameComponents();
        // The registry is shared by the whole process while SetUp runs before each test, so the
        // probe is added only the first time. Registering it by name is what lets the JSON mention
        // it.
        if (!engine::ComponentRegistry::Global().Has("EndProbe"))
            engine::ComponentRegistry::Global().Add<EndProbe>("EndProbe").Method("Destroy", &EndProbe::Destroy);
    }

    // Throws engine::TemplateError for a bad scene, which the test of bad steps depends on. The
    // loaded original stays in dormant, and a second call replaces it.
    engine::GameObject* Make(const std::string& json) {
        auto& resources = test->Get<engine::Resources>();
        dormant = engine::TemplateLoader::Load(json, "Scene.json", resources);
        return engine::GameObject::Instantiate(*dormant);
    }

    TestEngine test;
    std::unique_ptr<engine::GameObject> dormant;
};

TEST_F(StoryTimelineTest, StepsRunAtTheirTimesAndTheNodeGoesAtTheEnd) {
    engine::GameObject* scene = Make(SCENE);
    engine::Ref<engine::GameObject> alive = scene;
    auto* card = scene->Find("Card")->GetComponent<engine::Image>();
    auto* line = scene->Find("Line")->GetComponent<engine::Text>();
    auto* sparks = scene->Find("Sparks")->GetComponent<game::UiParticles>();
    auto* timeline = scene->GetComponent<game::StoryTimeline>();
    EXPECT_FLOAT_EQ(timeline->TotalLength(), 2.5f);

    test->RunFrames(1);
    EXPECT_FLOAT_EQ(card->color.a, 0);  // the start values are set before anything plays
    EXPECT_EQ(line->text, "");
    test->Advance(0.75);
    // At about 0.75 s the fade, which runs from 0.5 to 1 s, is half done. The tolerance leaves
    // room for the frame already run.
    EXPECT_NEAR(card->color.a, 0.5f, 0.05f);
    EXPECT_GT(card->transform().anchoredPosition.y, -300);
    EXPECT_FALSE(sparks->isPlaying());
    test->Advance(0.75);
    EXPECT_NEAR(card->color.a, 1, 1e-4);
    EXPECT_EQ(card->transform().anchoredPosition, (engine::Vec2{0, 0}));
    // At about 1.5 s the typing step, from 1 to 2 s, is under way, so the line must hold some of
    // the text but not all of it.
    EXPECT_FALSE(line->text.empty());
    EXPECT_LT(line->text.size(), std::string("The locket was in his hat.").size());
    test->Advance(0.6);
    EXPECT_EQ(line->text, "The locket was in his hat.");
    // The burst came at 1.5 s and its five sparks live for 5 s, so all of them are still there at
    // about 2.1 s.
    EXPECT_EQ(sparks->sparks().size(), 5u);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(alive.IsAlive());
    test->Advance(0.5);
    EXPECT_FALSE(alive.IsAlive());
}

TEST_F(StoryTimelineTest, HandsOverToADestroyHandlerInsteadOfRemovingItself) {
    std::string json = SCENE;
    // A length of 0 makes replace insert without removing anything. The searched text must match
    // the scene exactly: if it isn't found, replace throws std::out_of_range.
    json.replace(json.find("{ \"type\": \"Canvas\""), 0, "{ \"type\": \"EndProbe\" }, ");
    EndProbe::destroyed = 0;
    engine::GameObject* scene = Make(json);
    engine::Ref<engine::GameObject> alive = scene;
    test->Advance(3);
    // The clock runs half a second past the end, so a handler called again on later frames would
    // push the count above 1.
    EXPECT_EQ(EndProbe::destroyed, 1);
    EXPECT_TRUE(alive.IsAlive());
}

TEST_F(StoryTimelineTest, FrozenGameTimeHoldsAGameTimeTimelineButNotARealTimeOne) {
    for (bool unscaled : {false, true}) {
        std::string json = SCENE;
        json.replace(json.find("\"steps\""), 0, unscaled ? "\"unscaledTime\": true, " : "\"unscaledTime\": false, ");
        engine::GameObject* scene = Make(json);
        engine::Ref<engine::GameObject> alive = scene;
        test->time().timeScale = 0;
        test->Advance(3);
        // With the scale at 0, three seconds pass in real time and none in game time. The
        // game-time scene hasn't moved and still lives; the real-time one is past its 2.5 s and
        // gone.
        EXPECT_EQ(alive.IsAlive(), !unscaled) << "unscaled " << unscaled;
        // Lets the held scene finish, and also gives the next pass a running clock to build its
        // scene under.
        test->time().timeScale = 1;
        test->Advance(3);
        EXPECT_FALSE(alive.IsAlive());
    }
}

TEST_F(StoryTimelineTest, BadStepsNameTheirField) {
    struct Case {
        const char* step;
        const char* message;
    };
    const Case cases[] = {
        {R"({ "node": "Card", "action": "spin", "to": 1 })", "unknown step action \"spin\""},
        {R"({ "node": "Card", "action": "fade" })", "needs a \"to\" value"},
        {R"({ "node": "Nowhere", "action": "show" })", "no node at path \"Nowhere\""},
        {R"({ "node": "Card", "action": "fade", "to": 1, "ease": "Wobbly" })", "unknown ease \"Wobbly\""},
        {R"({ "node": "Card", "action": "fade", "to": 1, "speed": 2 })", "unknown step member \"speed\""},
    };
    for (const Case& c : cases) {
        std::string json =
            std::string(R"({ "format": 1, "name": "Scene", "components": [ { "type": "StoryTimeline", "steps": [ )") +
            c.step + R"( ] } ], "children": [ { "name": "Card", "components": [ { "type": "Image" } ] } ] })";
        try {
            Make(json);
            // Reached only if the scene was built without an exception, which means that the bad
            // step was let through.
            ADD_FAILURE() << "accepted " << c.step;
        } catch (const engine::TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The message must also name the member that holds the step, so that a mistake can be
            // found in a large template.
            EXPECT_NE(std::string(e.what()).find("steps"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
