#include "game/levelplay/LevelPictureLoader.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "engine/res/WorkerThread.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameLevel.h"

namespace game {

namespace {
// A background thread of its own for the difference patches, so they decode while the
// resources' worker decodes the photo (together they take as long as the photo alone).
class PatchDecoder final : public engine::EngineModule {
public:
    explicit PatchDecoder(engine::Engine& engine) : engine_(engine) {}

    // Decodes the encoded bytes off the main thread; `done` runs on the main thread with
    // the texture, or with null (logged) when the bytes are not a picture.
    void Decode(std::shared_ptr<engine::TextAsset> bytes, std::string name,
                std::function<void(std::shared_ptr<engine::Texture>)> done) {
        engine::MainThreadQueue& main = engine_.mainThread();
        std::weak_ptr<int> alive = alive_;
        worker_.Post(
            [&main, alive, bytes = std::move(bytes), name = std::move(name), done = std::move(done)]() mutable {
                std::string error;
                auto texture = engine::Texture::Decode(bytes->bytes(), &error);
                if (texture) texture->name = name;
                main.Post([alive, texture = std::move(texture), name = std::move(name), error = std::move(error),
                           done = std::move(done)]() mutable {
                    if (alive.expired()) return;
                    if (!texture) engine::log::Error("{}: {}", name, error);
                    done(std::move(texture));
                });
            });
    }

private:
    engine::Engine& engine_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    engine::WorkerThread worker_;  // last, so it is joined before the rest goes
};

// The loads that have not answered yet; jobs may end on a worker thread.
class PendingJobs final : public engine::EngineModule {
public:
    explicit PendingJobs(engine::Engine&) {}
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
};

struct Job {
    explicit Job(std::shared_ptr<std::atomic<int>> pending) : pending(std::move(pending)) { ++*this->pending; }
    ~Job() { --*pending; }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    std::shared_ptr<std::atomic<int>> pending;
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
    engine::Engine& engine = owner.engine();
    auto job = std::make_shared<Job>(engine.Get<PendingJobs>().count);
    job->owner = &owner;
    job->done = std::move(done);
    job->pictures.patches.resize(static_cast<size_t>(std::max(0, patchCount)));
    job->waiting = 1 + patchCount;
    auto& resources = engine.Get<engine::Resources>();
    auto& patches = engine.Get<PatchDecoder>();

    const std::string pack = BundleAssetsManager::PackName(levelId);
    const std::string asset = BundleAssetsManager::PictureAssetName(levelId);
    BundleAssetsManager::LoadBundle(pack, [job, asset, &engine](const std::shared_ptr<engine::AssetBundle>& bundle) {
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
        auto bytes = resources.ReadTextAsset(path);
        if (!bytes) {
            engine.mainThread().Post([job] { job->Answered(); });
            continue;
        }
        patches.Decode(std::move(bytes), path, [job, n](std::shared_ptr<engine::Texture> t) {
            job->pictures.patches[static_cast<size_t>(n - 1)] = std::move(t);
            job->Answered();
        });
    }
}

int LevelPictureLoader::PendingCount() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Get<PendingJobs>().count->load() : 0;
}

}  // namespace game
