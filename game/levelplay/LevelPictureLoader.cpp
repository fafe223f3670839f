#include "game/levelplay/LevelPictureLoader.h"

#include <atomic>
#include <utility>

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
    int started = 0;  // loads started since the engine began, prefetches included
};

struct Job {
    Job(int levelId, std::shared_ptr<std::atomic<int>> pending) : levelId(levelId), pending(std::move(pending)) {
        ++*this->pending;
    }
    ~Job() {
        if (!complete) --*pending;
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    int levelId;
    std::shared_ptr<std::atomic<int>> pending;
    LevelPictureLoader::Pictures pictures;
    int waiting = 0;
    bool complete = false;  // every decode has answered
    bool claimed = false;   // a level screen waits for it (a prefetch is not claimed until then)
    engine::Ref<engine::Component> owner;
    std::function<void(LevelPictureLoader::Pictures)> done;

    void Answered() {
        if (--waiting > 0) return;
        complete = true;
        --*pending;
        Deliver();
    }
    void Deliver() {
        if (claimed && owner && done) done(std::move(pictures));
    }
};

// The pictures of the level just chosen, decoding (or decoded) before its screen exists.
// At most one: choosing another level or leaving for another screen drops it, and the
// pictures go as soon as the decodes in flight have answered.
class Prefetched final : public engine::EngineModule {
public:
    explicit Prefetched(engine::Engine&) {}
    std::shared_ptr<Job> job;
};

// Starts the decodes of one level's photo and patches into `job`.
void StartDecodes(engine::Engine& engine, const std::shared_ptr<Job>& job, int patchCount) {
    ++engine.Get<PendingJobs>().started;
    const int levelId = job->levelId;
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
}  // namespace

void LevelPictureLoader::Load(int levelId, int patchCount, engine::Component& owner,
                              std::function<void(Pictures)> done) {
    engine::Engine& engine = owner.engine();
    std::shared_ptr<Job> job = std::exchange(engine.Get<Prefetched>().job, nullptr);
    if (!job || job->levelId != levelId ||
        job->pictures.patches.size() != static_cast<size_t>(std::max(0, patchCount))) {
        job = std::make_shared<Job>(levelId, engine.Get<PendingJobs>().count);
        StartDecodes(engine, job, patchCount);
    }
    job->owner = &owner;
    job->done = std::move(done);
    job->claimed = true;
    if (job->complete) job->Deliver();
}

void LevelPictureLoader::Prefetch(engine::Engine& engine, int levelId) {
    std::shared_ptr<Job>& slot = engine.Get<Prefetched>().job;
    if (slot && slot->levelId == levelId) return;
    slot.reset();
    auto& resources = engine.Get<engine::Resources>();
    int patchCount = 0;
    while (resources.Exists(GameLevel::PatchPath(levelId, patchCount + 1))) ++patchCount;
    auto job = std::make_shared<Job>(levelId, engine.Get<PendingJobs>().count);
    slot = job;
    StartDecodes(engine, job, patchCount);
}

void LevelPictureLoader::DropPrefetch(engine::Engine& engine) {
    if (Prefetched* prefetched = engine.Find<Prefetched>()) prefetched->job.reset();
}

std::optional<int> LevelPictureLoader::PrefetchedLevel(engine::Engine& engine) {
    Prefetched* prefetched = engine.Find<Prefetched>();
    if (!prefetched || !prefetched->job) return std::nullopt;
    return prefetched->job->levelId;
}

int LevelPictureLoader::StartedCount(engine::Engine& engine) { return engine.Get<PendingJobs>().started; }

int LevelPictureLoader::PendingCount() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Get<PendingJobs>().count->load() : 0;
}

}  // namespace game
