/*
 * Runs a small state machine, described in JSON, through the template loader and a test engine
 * with controlled time. Each scene loads the CLUE template, instantiates it, and then sets
 * parameters and advances time. The tests observe the current state, the sprite put on the
 * renderer and the events counted by ClueListener. Sprite names in the JSON resolve through
 * Assets, whose map lets a test compare sprite pointers by name.
 */
#include "engine/sprite/Animator.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetSource.h"
#include "engine/res/TemplateLoader.h"
#include "engine/sprite/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Animator;

// Counts the animation events that reach it.
class ClueListener : public engine::Component {
public:
    int opened = 0;
    int ticks = 0;
    void OnOpened() { ++opened; }
    void OnTick() { ++ticks; }
};

// Serves sprites of a shared texture by name for template loading.
class Assets final : public engine::AssetSource {
public:
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) override {
        // Indexing inserts an empty entry for a new path, which is then filled; later requests
        // return that same sprite. Each path gets its own sprite, so a pointer comparison tells
        // frames apart.
        auto& s = sprites[std::string(path)];
        if (!s) s = engine::Sprite::Create(std::make_shared<engine::Texture>(4, 4));
        return s;
    }
    // The templates here refer to nothing but sprites, so the other loaders can return null.
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::Font> LoadFont(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::TextAsset> LoadTextAsset(std::string_view) override { return nullptr; }
    engine::GameObject* LoadPrefab(std::string_view) override { return nullptr; }
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

// Event frames count from zero: frame 2 of shake is tree_3. At 10 frames per second shake lasts
// 0.3 s and one cycle of open lasts 0.2 s. The exitTime transition waits for the end of its state,
// and the one from "any" can fire in whichever state is current.
constexpr const char* CLUE = R"({
  "format": 1, "name": "Tree",
  "components": [
    { "type": "SpriteRenderer" },
    { "type": "ClueListener" },
    { "type": "Animator",
      "parameters": [ { "name": "ClueStatus", "type": "int" }, { "name": "isEnd", "type": "trigger" } ],
      "states": [
        { "name": "idle", "frames": ["tree_0"], "frameRate": 10 },
        { "name": "shake", "frames": ["tree_1", "tree_2", "tree_3"], "frameRate": 10, "loop": false,
          "events": [ { "frame": 2, "method": "OnOpened" } ] },
        { "name": "open", "frames": ["tree_4", "tree_5"], "frameRate": 10,
          "events": [ { "frame": 1, "method": "OnTick" } ] }
      ],
      "transitions": [
        { "from": "idle", "to": "shake", "conditions": [ { "parameter": "ClueStatus", "mode": "equals", "value": 1 } ] },
        { "from": "shake", "to": "idle", "exitTime": true, "conditions": [ { "parameter": "ClueStatus", "mode": "equals", "value": 0 } ] },
        { "from": "any", "to": "open", "conditions": [ { "parameter": "isEnd", "mode": "if" } ] }
      ] }
  ] })";

struct AnimatorScene {
    AnimatorScene() {
        // Runs once per process, however many scenes are made, because the registry is global. It
        // must precede the load below, which looks up ClueListener and its event methods by name.
        static bool registered = [] {
            engine::ComponentRegistry::Global()
                .Add<ClueListener>("ClueListener")
                .Method("OnOpened", &ClueListener::OnOpened)
                .Method("OnTick", &ClueListener::OnTick);
            return true;
        }();
        (void)registered;
        prefab = engine::TemplateLoader::Load(CLUE, "Tree.json", assets);
        node = engine::GameObject::Instantiate(*prefab);
        animator = node->GetComponent<Animator>();
        listener = node->GetComponent<ClueListener>();
        renderer = node->GetComponent<engine::SpriteRenderer>();
    }
    // Declared first, so the engine exists before the constructor body instantiates the node, and
    // is destroyed after the template and the assets.
    casebook::test::TestEngine te;
    Assets assets;
    std::unique_ptr<engine::GameObject> prefab;
    // This and the component pointers below are plain views into the instantiated node; the struct
    // does not delete them.
    engine::GameObject* node = nullptr;
    Animator* animator = nullptr;
    ClueListener* listener = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST(Animator, ParametersDriveTransitionsAndFramesFireEvents) {
    AnimatorScene s;
    s.te->RunFrames(1);
    EXPECT_EQ(s.animator->currentStateName(), "idle");
    EXPECT_EQ(s.renderer->sprite, s.assets.sprites["tree_0"]);

    s.animator->SetInteger("ClueStatus", 1);
    // A parameter change takes effect on the next frame. The new state starts at its frame 0, so
    // tree_1 shows and the event on frame 2 has not fired yet.
    s.te->RunFrames(1);
    EXPECT_EQ(s.animator->currentStateName(), "shake");
    EXPECT_EQ(s.renderer->sprite, s.assets.sprites["tree_1"]);
    EXPECT_EQ(s.listener->opened, 0);
    s.te->Advance(0.2);  // frames at 10 per second: the third frame shows after 0.2 s
    EXPECT_EQ(s.animator->currentFrame(), 2);
    EXPECT_EQ(s.listener->opened, 1);
    EXPECT_EQ(s.renderer->sprite, s.assets.sprites["tree_3"]);

    // The way back waits for the end of the shake even though its condition holds.
    s.animator->SetInteger("ClueStatus", 0);
    // About 0.2 s of the 0.3 s have passed, so one more frame is not enough to reach the end.
    s.te->RunFrames(1);
    EXPECT_EQ(s.animator->currentStateName(), "shake");
    // Takes the shake past 0.3 s, when the waiting transition may fire. ClueStatus is now 0, so
    // idle does not lead straight back to shake.
    s.te->Advance(0.2);
    EXPECT_EQ(s.animator->currentStateName(), "idle");
    EXPECT_EQ(s.listener->opened, 1);  // a non-looping state fires its events once
}

TEST(Animator, TriggersAreUsedUpAndLoopingStatesRepeatTheirEvents) {
    AnimatorScene s;
    s.te->RunFrames(1);
    s.animator->SetTrigger("isEnd");
    s.te->RunFrames(1);
    EXPECT_EQ(s.animator->currentStateName(), "open");
    // A trigger can be read as an integer, and 0 means not set.
    EXPECT_EQ(s.animator->GetInteger("isEnd"), 0);  // consumed: the any-state transition does not restart it
    // Two frames at 10 per second, looping: "OnTick" on frame 1 once per 0.2 s cycle.
    s.te->Advance(1.0);
    // Frame 1 begins at 0.1, 0.3, 0.5, 0.7 and 0.9 s, which makes five ticks. The next would come
    // at 1.1 s, so small rounding at the 1.0 s mark does not change the count.
    EXPECT_EQ(s.listener->ticks, 5);
    EXPECT_EQ(s.animator->currentStateName(), "open");
}

TEST(Animator, BadStateDescriptionsNameTheField) {
    Assets assets;
    casebook::test::TestEngine te;
    // The state lacks a name and its frame list is empty as well; the error must be about the
    // name.
    const char* bad = R"({ "format": 1, "components": [ { "type": "Animator", "states": [ { "frames": [] } ] } ] })";
    try {
        engine::TemplateLoader::Load(bad, "Bad.json", assets);
        FAIL() << "expected a template error";
    } catch (const engine::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'states'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("needs a \"name\""), std::string::npos) << e.what();
    }
}

}  // namespace
