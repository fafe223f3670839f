#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/SceneInstances.h"

namespace engine {
class AssetBundle;
class Texture;
}  // namespace engine

namespace game {

// The asset bundles of the story (picture packs, synopses, verdict questions), loaded in
// the background and kept for the run. Operations are static and work on the run's one
// map, so they serve with or without the scene object; the scene object starts the
// loads of every bundle the game uses once per run.
class BundleAssetsManager final : public SceneSingleton<BundleAssetsManager> {
public:
    static constexpr const char* SYNOPSES = "synopses";
    static constexpr const char* CHOICE_ANSWER = "choiceanswer";

    using Done = std::function<void()>;
    using BundleDone = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

    // Runs `onComplete` at once when the bundle is loaded, else after a load that yields it.
    static void LoadAssetsBundle(const std::string& name, Done onComplete = {});
    // Like LoadAssetsBundle, but `done` also runs (with null) when the load fails.
    static void LoadBundle(const std::string& name, BundleDone done);
    // The loaded bundle, or null when it is not loaded (yet).
    static std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name);
    static void UnLoadBundle(const std::string& name, bool unloadAllLoadedObjects);
    // Whether a load of the bundle is under way.
    static bool IsLoading(const std::string& name);
    // How many bundle loads are under way.
    static int LoadingCount();

    // "pictures/pack_NNN" with NNN = (levelId - 1) / 10: ten levels per pack.
    static std::string PackName(int levelId);
    // "Level_kkka" with kkk = (levelId - 1) % 10 + 1: the photo's name inside its pack.
    static std::string PictureAssetName(int levelId);
    // Starts loading every bundle the story uses (each picture pack, the synopses and the
    // verdict questions) once per run.
    static void LoadAllBundles();

protected:
    void Start() override;
};

}  // namespace game
