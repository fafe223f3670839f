/*
 * Turns a scene name into a running scene: the two built-in names first, then whatever the scene
 * manager knows. A JSON template is loaded once ahead of its scene, because the scene load answers
 * only yes or no and could not say what is wrong with the file.
 */
#include "app/AppScenes.h"

#include <exception>
#include <memory>

#include "app/TestPattern.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"

namespace app {

namespace {
constexpr const char* DEMO_TEMPLATE = "Demo/Demo";

// Reads the template now, so a bad one is reported with its own message instead of a failed load.
bool CheckTemplate(engine::Engine& engine, const std::string& path, std::string& error) {
    try {
        engine.Get<engine::Resources>().LoadPrefabOrThrow(path);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool LoadNow(engine::Engine& engine, const std::string& name, std::string& error) {
    if (engine.scenes().LoadSceneNow(name)) return true;
    error = "the scene '" + name + "' could not be loaded";
    return false;
}

// The validity test comes first, so Resolve is given only valid paths. The extension is that of
// the resolved file; "Demo/Demo" carries none itself.
bool IsJsonAsset(engine::Engine& engine, const std::string& path) {
    return engine::Resources::IsValidPath(path) && engine.Get<engine::Resources>().Resolve(path).extension() == ".json";
}
}  // namespace

std::vector<std::string> AppScenes::Names() { return {"Demo", "TestPattern", "a template in Scenes/"}; }

bool AppScenes::Start(engine::Engine& engine, const std::string& name, std::string& error) {
    if (name == "TestPattern") return engine.Get<TestPattern>().Start(error);
    if (name == "Demo") {
        // The interface toolkit's demo template when it is shipped, else the renderer's test pattern.
        if (!IsJsonAsset(engine, DEMO_TEMPLATE)) return engine.Get<TestPattern>().Start(error);
        if (!CheckTemplate(engine, DEMO_TEMPLATE, error)) return false;
        // The factory captures nothing and gets its engine as an argument, so it does not depend
        // on this call's locals when it runs.
        engine.scenes().Register(name, [](engine::Engine& e) {
            std::vector<std::unique_ptr<engine::GameObject>> roots;
            roots.push_back(
                engine::GameObject::CloneDormant(*e.Get<engine::Resources>().LoadPrefabOrThrow(DEMO_TEMPLATE)));
            return roots;
        });
        return LoadNow(engine, name, error);
    }
    // A name without a JSON template skips the check, since a scene registered in code needs no
    // file.
    if (IsJsonAsset(engine, "Scenes/" + name) && !CheckTemplate(engine, "Scenes/" + name, error)) return false;
    if (engine.scenes().IsKnown(name)) return LoadNow(engine, name, error);
    // For the name Foo the finished text is: unknown scene 'Foo' (known: Demo TestPattern a
    // template in Scenes/).
    error = "unknown scene '" + name + "' (known:";
    for (const std::string& known : Names()) error += " " + known;
    error += ")";
    return false;
}

}  // namespace app
