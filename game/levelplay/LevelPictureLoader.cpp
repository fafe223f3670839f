#include "game/levelplay/LevelPictureLoader.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameLevel.h"

namespace game {

namespace {
struct Job {
    LevelPictureLoader::Pictures pictures;
    int waiting = 0;
    engine::Ref<engine::Component> owner;
    std::function<void(LevelPictureLoader::Pictures)> done;

    void Answered() {
        if (--waiting > 0) return;
        if (owner && done) done(std::move(pictures));
    }
};
}  // namespace

void LevelPictureLoader::Load(int levelId, int patchCount, engine::Component& owner,
                              std::function<void(Pictures)> done) {
    auto job = std::make_shared<Job>();
    job->owner = &owner;
    job->done = std::move(done);
    job->pictures.patches.resize(static_cast<size_t>(std::max(0, patchCount)));
    job->waiting = 1 + patchCount;
    engine::Engine& engine = owner.engine();
    auto& resources = engine.Get<engine::Resources>();

    const std::string pack = BundleAssetsManager::PackName(levelId);
    const std::string asset = BundleAssetsManager::PictureAssetName(levelId);
    BundleAssetsManager::LoadBundle(pack, [job, asset, &engine](std::shared_ptr<engine::AssetBundle> bundle) {
        if (!bundle || !bundle->Contains(asset)) {
            job->Answered();
            return;
        }
        engine.Get<engine::Resources>().LoadTextureAsync(bundle, asset, [job](std::shared_ptr<engine::Texture> t) {
            job->pictures.photo = std::move(t);
            job->Answered();
        });
    });

    for (int n = 1; n <= patchCount; ++n) {
        const std::string path = GameLevel::PatchPath(levelId, n);
        auto bytes = resources.LoadTextAsset(path);
        if (!bytes) {
            engine.mainThread().Post([job] { job->Answered(); });
            continue;
        }
        resources.DecodeTextureAsync(bytes->bytes(), path, [job, n](std::shared_ptr<engine::Texture> t) {
            job->pictures.patches[static_cast<size_t>(n - 1)] = std::move(t);
            job->Answered();
        });
    }
}

}  // namespace game
