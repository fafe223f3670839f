/*
 * Loads asset bundles in the background and shares them by name for the whole run. A request is
 * answered at once from the loaded map, joins a load already under way, or starts a new one. When
 * a load ends, its bundle is stored first and then everyone waiting is called. The static methods
 * reach this state through the LoadedBundles module, and Start requests everything the story uses.
 */
#include "game/levelplay/BundleAssetsManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/platform/Platform.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/Reg.h"
#include "game/levelplay/LevelManager.h"

namespace game {

namespace {
// The run's bundles, loaded or on their way, shared by every BundleAssetsManager.
class LoadedBundles final : public engine::EngineModule {
public:
    explicit LoadedBundles(engine::Engine& engine) : engine(engine) {}

    engine::Engine& engine;
    // Holds only loads that succeeded. A failed name stays out, so a later request tries again.
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundleDict;
    // A name is present exactly while its load runs, which is what IsLoading and LoadingCount
    // read.
    std::map<std::string, std::vector<BundleAssetsManager::BundleDone>> pending;
};

LoadedBundles& Bundles() { return CurrentModule<LoadedBundles>(); }
}  // namespace

void BundleAssetsManager::LoadAssetsBundle(const std::string& name, Done onComplete) {
    LoadBundle(name, [onComplete = std::move(onComplete)](const std::shared_ptr<engine::AssetBundle>& bundle) {
        // A failed load ends silently here; callers who must hear of it use LoadBundle.
        if (bundle && onComplete) onComplete();
    });
}

void BundleAssetsManager::LoadBundle(const std::string& name, BundleDone done) {
    LoadedBundles& bundles = Bundles();
    if (auto it = bundles.assetBundleDict.find(name); it != bundles.assetBundleDict.end()) {
        if (done) done(it->second);
        return;
    }
    auto& waiting = bundles.pending[name];
    const bool started = !waiting.empty();
    // An empty `done` becomes a no-op, because a non-empty list is the sign that a load has
    // started.
    waiting.push_back(done ? std::move(done) : BundleDone([](const std::shared_ptr<engine::AssetBundle>&) {}));
    if (started) return;  // one load serves every request made while it runs
    engine::Engine& engine = bundles.engine;
    auto finish = [&engine, name](const std::shared_ptr<engine::AssetBundle>& bundle) {
        LoadedBundles& b = engine.Get<LoadedBundles>();
        if (bundle) b.assetBundleDict[name] = bundle;
        // The callbacks are moved out and the name erased before any of them runs, so one that
        // requests the same bundle again cannot change the list being walked.
        auto callbacks = std::move(b.pending[name]);
        b.pending.erase(name);
        for (auto& cb : callbacks) cb(bundle);
    };
    const auto file = engine.Get<engine::Platform>().streamingAssetsPath() / "AssetBundles" / name;
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing.
    if (!engine::Resources::IsValidPath(name) || !std::filesystem::is_regular_file(file, ec)) {
        // A bundle that is not shipped is simply unavailable; still answered in a later frame.
        engine.mainThread().Post([finish] { finish(nullptr); });
        return;
    }
    engine.Get<engine::Resources>().LoadBundleAsync(name, finish);
}

std::shared_ptr<engine::AssetBundle> BundleAssetsManager::GetAssetBundle(const std::string& name) {
    LoadedBundles& bundles = Bundles();
    auto it = bundles.assetBundleDict.find(name);
    return it != bundles.assetBundleDict.end() ? it->second : nullptr;
}

// Drops only the map's reference. The flag has no effect, and a load still under way is not
// cancelled and will store its bundle when it ends.
void BundleAssetsManager::UnLoadBundle(const std::string& name, bool) {
    // Textures made from the bundle are shared pointers: those in use stay valid either way.
    Bundles().assetBundleDict.erase(name);
}

bool BundleAssetsManager::IsLoading(const std::string& name) { return Bundles().pending.count(name) > 0; }

int BundleAssetsManager::LoadingCount() { return static_cast<int>(Bundles().pending.size()); }

std::string BundleAssetsManager::PackName(int levelId) {
    // Level ids start at 1: 10 gives pack_000 and 11 gives pack_001.
    return fmt::format("pictures/pack_{:03}", (levelId - 1) / 10);
}

std::string BundleAssetsManager::PictureAssetName(int levelId) {
    // The number restarts in each pack: level 10 is Level_010a, level 11 is Level_001a.
    return fmt::format("Level_{:03}a", (levelId - 1) % 10 + 1);
}

void BundleAssetsManager::LoadAllBundles() {
    Reg& reg = Reg::Instance();
    if (reg.isLoadAssetsBundle) return;
    // Set when the loads start, not when they succeed, so calling this again does not repeat a
    // failed one.
    reg.isLoadAssetsBundle = true;
    // Ten levels share a pack, so the set reduces their names to one request per pack.
    std::set<std::string> packs;
    LevelManager& levels = LevelManager::Instance();
    for (int c = 1; c <= levels.ChapterCount(); ++c)
        for (const auto& level : levels.GetChapter(c)->LevelList) packs.insert(PackName(level->Id));
    for (const auto& pack : packs) LoadAssetsBundle(pack);
    LoadAssetsBundle(SYNOPSES);
    LoadAssetsBundle(CHOICE_ANSWER);
}

void BundleAssetsManager::Start() { LoadAllBundles(); }

}  // namespace game
