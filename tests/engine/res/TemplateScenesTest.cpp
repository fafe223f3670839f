/*
 * Checks that JSON templates under Scenes/ can serve as scenes once InstallTemplateScenes has
 * hooked them into an engine. The fixture writes one good and one broken template; the tests then
 * load them by bare name through SceneManager, both at once and asynchronously. They look at the
 * live copy, at the dormant template left in the Resources cache, and at which scene stays active
 * after a failure.
 */
#include "engine/res/TemplateScenes.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/res/Resources.h"
#include "tests/engine/res/AssetFolder.h"

using namespace engine;
using casebook::test::AssetFolder;

namespace {

// Points at another node of its scene and counts its lifecycle, to tell a live copy from the template.
class SceneTestLink : public Component {
public:
    Ref<GameObject> target;
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Guarded because the registry lasts for the whole process while SetUp runs once per test.
void RegisterTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::Global().Add<SceneTestLink>("SceneTestLink").Field("target", &SceneTestLink::target);
    });
}

class TemplateScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // The link's target lies under a different child, so the reference can only be resolved
        // against the whole template, not within one root.
        folder.Write("Scenes/Home.json", R"({"format": 1, "name": "Home", "children": [
            {"name": "Canvas", "children": [{"name": "PlayButton"}]},
            {"name": "HomeController", "components": [{"type": "SceneTestLink", "target": "Canvas/PlayButton"}]}]})");
        // Valid JSON with a known component; only the target path leads nowhere.
        folder.Write("Scenes/Broken.json", R"({"name": "Broken", "children": [
            {"name": "Canvas", "components": [{"type": "SceneTestLink", "target": "Canvas/Nowhere"}]}]})");
        InstallTemplateScenes(folder.engine());
    }
    AssetFolder folder;
};

TEST_F(TemplateScenesTest, ATemplatesChildrenBecomeTheScenesRootsWithReferencesIntoTheCopy) {
    SceneManager& scenes = folder->scenes();
    EXPECT_TRUE(scenes.IsKnown("Home"));
    EXPECT_FALSE(scenes.IsKnown("Nowhere"));
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    Scene& scene = scenes.active();
    EXPECT_EQ(scenes.activeName(), "Home");
    // Canvas and HomeController are the two roots. The template's own top node, "Home", does not
    // become a node of the scene.
    ASSERT_EQ(scene.rootCount(), 2u);
    EXPECT_EQ(scene.GetRoot(0)->name(), "Canvas");
    GameObject* controller = scene.FindByPath("HomeController");
    ASSERT_NE(controller, nullptr);
    auto* link = controller->GetComponent<SceneTestLink>();
    ASSERT_NE(link, nullptr);
    // Exactly one Awake: the component woke as part of the live copy, and was not woken twice
    // while its root moved into the scene.
    EXPECT_EQ(link->awakes, 1);
    // The reference crosses from one root to another and lands in the live copy.
    EXPECT_EQ(link->target.Get(), scene.FindByPath("Canvas/PlayButton"));
    EXPECT_TRUE(link->target->isLive());

    // Loading the scene again makes a fresh copy; the cached template stays dormant.
    auto op = scenes.LoadSceneAsync("Home");
    // Asynchronous loading advances with the frames, so the operation is only checked after a few
    // of them. The active scene is asked for anew afterwards, because earlier references belong to
    // the replaced scene.
    folder->RunFrames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_NE(scenes.active().FindByPath("HomeController"), nullptr);
    EXPECT_FALSE(folder->Get<Resources>().LoadPrefab("Scenes/Home")->isLive());
}

TEST_F(TemplateScenesTest, AFailingTemplateFailsTheLoadAndKeepsTheCurrentScene) {
    SceneManager& scenes = folder->scenes();
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    auto op = scenes.LoadSceneAsync("Broken");
    folder->RunFrames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    // The same file, node, component and field details as a direct template load must reach the
    // operation's error text.
    EXPECT_NE(op->error().find("Scenes/Broken.json: node 'Canvas': component 'SceneTestLink': field 'target'"),
              std::string::npos)
        << op->error();
    EXPECT_EQ(scenes.activeName(), "Home");
    // Checks a node as well as the name, since the old scene must still have its contents and not
    // merely its title.
    EXPECT_NE(scenes.active().FindByPath("Canvas/PlayButton"), nullptr);
    EXPECT_FALSE(scenes.LoadSceneNow("Broken"));
    EXPECT_EQ(scenes.activeName(), "Home");
}

TEST_F(TemplateScenesTest, RegisteredBuildersWinAndEscapingNamesAreUnknown) {
    SceneManager& scenes = folder->scenes();
    // Registered after the template scenes were installed and while Home.json exists, yet code
    // takes precedence over the file. The builder hands over dormant roots by unique_ptr, and the
    // scene brings them to life.
    scenes.Register("Home", [](Engine&) {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(GameObject::CreateDormant("BuiltInCode"));
        return roots;
    });
    ASSERT_TRUE(scenes.LoadSceneNow("Home"));
    EXPECT_NE(scenes.active().FindByPath("BuiltInCode"), nullptr);
    // Lies directly in the assets folder, exactly where "../secret" would lead from Scenes/. The
    // file exists, so the name itself must be what gets refused.
    folder.Write("secret.json", R"({"name": "x"})");
    EXPECT_FALSE(scenes.IsKnown("../secret"));
    EXPECT_FALSE(scenes.LoadSceneNow("../secret"));
}

}  // namespace
