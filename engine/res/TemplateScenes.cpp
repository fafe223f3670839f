/*
 * Connects templates to scene loading as a fallback. A scene name becomes a resource path, and if
 * that fits, the scene manager gets a builder that loads and copies the template when it is
 * called.
 */
#include "engine/res/TemplateScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"

namespace engine {

namespace {
constexpr const char* SCENE_FOLDER = "Scenes/";
}

void InstallTemplateScenes(Engine& engine) {
    engine.scenes().SetFallback([&engine](const std::string& name) -> SceneBuilder {
        std::string path = SCENE_FOLDER + name;
        // An empty builder means that this name has no template scene.
        if (!Resources::IsValidPath(path) || engine.Get<Resources>().Resolve(path).extension() != ".json") return {};
        // The path is captured by value because the builder outlives this call.
        return [path](Engine& e) {
            GameObject* scene = e.Get<Resources>().LoadPrefabOrThrow(path);
            if (scene->componentCount() > 0)
                log::Warning("{}.json: the components of a scene template's top node are not used", path);
            // One copy of the whole tree keeps references between the roots pointing into the copy.
            std::unique_ptr<GameObject> copy = GameObject::CloneDormant(*scene);
            std::vector<std::unique_ptr<GameObject>> roots;
            while (copy->childCount() > 0) roots.push_back(copy->ReleaseChild(0));
            // The emptied top node is destroyed with copy; the children now belong to roots.
            return roots;
        };
    });
}

}  // namespace engine
