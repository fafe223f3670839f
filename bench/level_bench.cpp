// Opening a story level against decoding its photo alone, in the same run: the load is
// the catalogue lookup, the template, the photo and patch decodes (on background threads)
// and the scene build, with the level's pack open already or opened by the load; then
// one frame of the level screen with every effect running.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/christmas/BaseClue.h"
#include "game/christmas/ChristmasController.h"
#include "game/christmas/ChristmasGameArea.h"
#include "game/christmas/ChristmasLevelInfo.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/GameSession.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelPictureLoader.h"
#include "game/levelplay/LevelQuery.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/navigation/TransitionHelper.h"
#include "game/ui/screens/HomeController.h"
#include "GameWorld.h"

namespace {

namespace fs = std::filesystem;

class World : public GameWorld {
public:
    World() : GameWorld("casebook-level-bench") {}

    // Frames until the level screen's pictures are built (the decodes run on the worker).
    void WaitUntilBuilt() {
        for (;;) {
            engine().Frame();
            auto* screen = game::GameController::Current();
            if (screen && screen->isBuilt()) return;
            std::this_thread::yield();
        }
    }

    // Frames of the manual clock (1/60 s each, run back to back) until the level screen's
    // pictures are built: the transition's fade plays in them as in the game.
    void PlayUntilBuilt() {
        for (;;) {
            engine().RunFrames(1);
            auto* screen = game::GameController::Current();
            if (screen && screen->isBuilt()) return;
        }
    }

    // Frames until no transition is under way and the scene `name` is up.
    void PlayUntilSettledAt(const std::string& name) {
        while (game::TransitionHelper::IsTransitioning() || engine().scenes().isLoading() ||
               engine().scenes().activeName() != name)
            engine().RunFrames(1);
    }
};

// The middle value (of a copy, sorted in place).
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

constexpr int CHAPTER = 1;
constexpr int LEVEL = 2;

int LevelId(World& world) {
    auto& levels = game::LevelManager::Instance();
    return game::LevelManager::GetLevelInfo(*levels.GetChapter(CHAPTER), LEVEL)->Id;
}

// The level these benchmarks open (CHAPTER, LEVEL), its pack's name and a copy of the pack
// of its own, to decode the photo from as a yardstick.
struct LevelPhoto {
    int id;
    std::string pack;
    std::shared_ptr<engine::AssetBundle> bundle;

    // One decode of the photo from the pack's bytes: the yardstick of each round.
    void Decode(std::vector<uint8_t>& bytes) const {
        bundle->ReadBytes(game::BundleAssetsManager::PictureAssetName(id), bytes);
        benchmark::DoNotOptimize(engine::Texture::Decode(bytes));
    }

    static LevelPhoto OfCurrentLevel(World& world) {
        game::LevelManager::Instance().SetCurrentLevel(CHAPTER, LEVEL);
        const int id = LevelId(world);
        std::string pack = game::BundleAssetsManager::PackName(id);
        auto bundle =
            engine::AssetBundle::Open(fs::path(CASEBOOK_ASSETS_DIR) / "StreamingAssets/AssetBundles" / pack, pack);
        return {id, std::move(pack), std::move(bundle)};
    }
};

// The floor: the level's photo read from its pack and decoded.
void DecodeLevelPhoto(benchmark::State& state) {
    World world;
    const LevelPhoto photo = LevelPhoto::OfCurrentLevel(world);
    std::vector<uint8_t> bytes;
    for (auto _ : state) photo.Decode(bytes);
}
BENCHMARK(DecodeLevelPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole load, from the level being made current to its pictures built on screen.
// The pack is loaded (the home screen loads the packs at start) and the templates cached;
// each round decodes the photo and the patches again, as a new level would.
void OpenLevel(benchmark::State& state) {
    World world;
    auto& levels = game::LevelManager::Instance();
    levels.SetCurrentLevel(CHAPTER, LEVEL);
    game::BundleAssetsManager::LoadAllBundles();
    world.engine().scenes().LoadSceneNow("Game");
    world.WaitUntilBuilt();
    const std::string pack = game::BundleAssetsManager::PackName(LevelId(world));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy of the pack, so the photo is not already decoded in it.
        game::BundleAssetsManager::UnLoadBundle(pack, true);
        bool loaded = false;
        game::BundleAssetsManager::LoadAssetsBundle(pack, [&] { loaded = true; });
        while (!loaded) world.engine().Frame();
        state.ResumeTiming();
        world.engine().scenes().LoadSceneNow("Game");
        world.WaitUntilBuilt();
    }
}
BENCHMARK(OpenLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The photo's decode and the whole load with the level's pack not yet open (the level
// screen opens it itself), in turn in each round so a busy machine slows both alike. The
// counters are medians over the rounds, so a round the scheduler stalled does not count:
// "load_per_decode" is the load's time over the decode's (the aim: at most 1.5).
void OpenLevelPerPhotoDecode(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    World world;
    const LevelPhoto photo = LevelPhoto::OfCurrentLevel(world);
    const std::string& pack = photo.pack;
    world.engine().scenes().LoadSceneNow("Game");
    world.WaitUntilBuilt();
    std::vector<uint8_t> bytes;
    std::vector<double> decodes, loads, ratios;
    for (auto _ : state) {
        auto t0 = Clock::now();
        photo.Decode(bytes);
        auto t1 = Clock::now();
        game::BundleAssetsManager::UnLoadBundle(pack, true);
        auto t2 = Clock::now();
        world.engine().scenes().LoadSceneNow("Game");
        world.WaitUntilBuilt();
        auto t3 = Clock::now();
        decodes.push_back(Ms(t1 - t0).count());
        loads.push_back(Ms(t3 - t2).count());
        ratios.push_back(loads.back() / decodes.back());
    }
    state.counters["decode_ms"] = Median(decodes);
    state.counters["load_ms"] = Median(loads);
    state.counters["load_per_decode"] = Median(ratios);
}
BENCHMARK(OpenLevelPerPhotoDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a player waits for: from choosing the level on the home screen (what its play button
// does) to the level screen built with its pictures, with the transition's fade played on
// the manual clock as the game plays it (its frames run back to back, so only their work
// counts, not the fade's 0.3 s), against the photo's decode alone, in turn in each round.
// With argument 0 the level's pack is open, as the home screen leaves it (it opens the packs
// at start), with its photo not decoded yet; with 1 the pack is closed and the open opens it
// too, as in OpenLevelPerPhotoDecode. In both the tap comes before the home screen decodes the
// play button's level itself. With 2 the player first looks at the home screen for
// HomeController::PLAY_LEVEL_PREFETCH_DELAY (not timed), so that the home screen has decoded
// the level: what is left after the tap is the fade, the clone and the build. The counters are
// medians over the rounds: "open_per_decode" is the open's time over the decode's (the aim: at
// most 1.05), "frames" the frames the open took (they run back to back while the decodes finish).
void OpenLevelFromChoicePerPhotoDecode(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    World world;
    const LevelPhoto photo = LevelPhoto::OfCurrentLevel(world);
    const int id = photo.id;
    const std::string& pack = photo.pack;
    const bool packOpen = state.range(0) != 1;
    const bool looksFirst = state.range(0) == 2;
    world.engine().scenes().LoadSceneNow(game::SceneNavigator::HOME);
    world.engine().RunFrames(2);
    if (!game::TransitionHelper::Instance()) {
        state.SkipWithError("the home screen has no transition helper");
        return;
    }
    std::vector<uint8_t> bytes;
    std::vector<double> decodes, opens, ratios, frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        photo.Decode(bytes);
        auto t1 = Clock::now();
        state.PauseTiming();
        // A fresh copy of the pack, so the photo is not already decoded in it.
        game::BundleAssetsManager::UnLoadBundle(pack, true);
        if (packOpen) {
            bool loaded = false;
            game::BundleAssetsManager::LoadAssetsBundle(pack, [&] { loaded = true; });
            while (!loaded) world.engine().RunFrames(1);
        }
        if (looksFirst) {
            world.engine().Advance(game::HomeController::PLAY_LEVEL_PREFETCH_DELAY);
            while (game::LevelPictureLoader::PrefetchedLevel(world.engine()) != id ||
                   game::LevelPictureLoader::PendingCount() > 0)
                world.engine().RunFrames(1);
        } else {
            // The tap comes first: what the home screen may have started is let go and ended.
            game::LevelPictureLoader::DropPrefetch(world.engine());
            while (game::LevelPictureLoader::PendingCount() > 0) world.engine().RunFrames(1);
        }
        state.ResumeTiming();
        const auto firstFrame = world.engine().time().frameCount();
        auto t2 = Clock::now();
        game::SceneNavigator::GotoLevel(CHAPTER, LEVEL);
        world.PlayUntilBuilt();
        auto t3 = Clock::now();
        frames.push_back(static_cast<double>(world.engine().time().frameCount() - firstFrame));
        decodes.push_back(Ms(t1 - t0).count());
        opens.push_back(Ms(t3 - t2).count());
        ratios.push_back(opens.back() / decodes.back());
        state.PauseTiming();
        world.PlayUntilSettledAt(game::SceneNavigator::GAME);
        game::SceneNavigator::GoHome();
        world.PlayUntilSettledAt(game::SceneNavigator::HOME);
        state.ResumeTiming();
    }
    state.counters["decode_ms"] = Median(decodes);
    state.counters["open_ms"] = Median(opens);
    state.counters["frames"] = Median(frames);
    state.counters["open_per_decode"] = Median(ratios);
}
BENCHMARK(OpenLevelFromChoicePerPhotoDecode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the level screen while everything moves: found rings filling, stars
// growing with sparkles, a wrong mark wobbling, the penalty flight, the add-time flight,
// the hint's magnifier and flying token, the guide pulsing, the warning glow and the
// countdown.
void LevelFrameWithEffects(benchmark::State& state) {
    World world;
    game::LevelManager::Instance().SetCurrentLevel(1, 1);  // the guide shows on the first level
    world.engine().scenes().LoadSceneNow("Game");
    world.WaitUntilBuilt();
    auto* screen = game::GameController::Current();
    auto& injector = world.engine().injector();
    const float height = 1920;
    auto tapTopLeft = [&](engine::Vec2 p) {
        injector.Tap({p.x, height - p.y});
        world.engine().RunFrames(injector.PendingFrames() + 1);
    };
    game::LevelSnapshot snap = game::LevelQuery::Take(world.engine());
    tapTopLeft(snap.differences[0].screen);
    tapTopLeft(snap.differences[1].screen);
    screen->bottomBar->OnAddTime(-70);  // into the warning look
    world.engine().RunFrames(2);
    for (auto _ : state) {
        state.PauseTiming();
        // Keep fresh effects on screen: a miss (mark and penalty flight) and more time,
        // and a free hint once the last one has landed.
        const auto frame = world.engine().time().frameCount();
        if (frame % 30 == 0) {
            injector.Tap({snap.MissPoint().x, height - snap.MissPoint().y});
            screen->bottomBar->OnAddTime(30);
            game::GameEvents::GameAddTimeEvent().Invoke(1);
        }
        if (frame % 150 == 0) {
            game::UserStrategy::AddFreeHint(1);
            screen->OnHintClick();
        }
        state.ResumeTiming();
        world.engine().RunFrames(1);
    }
}
BENCHMARK(LevelFrameWithEffects)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Tap matching: the frame that takes a tap on the upper picture through the event system,
// turns it into picture units and matches it against the differences (here one already
// found, so the level does not change between rounds), against an idle frame of the same
// level in the same rounds. "tap_frame_per_idle" is the median ratio of the two.
void TapMatchFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Us = std::chrono::duration<double, std::micro>;
    World world;
    game::LevelManager::Instance().SetCurrentLevel(CHAPTER, LEVEL);
    world.engine().scenes().LoadSceneNow("Game");
    world.WaitUntilBuilt();
    auto& injector = world.engine().injector();
    const float height = 1920;
    const game::LevelSnapshot snap = game::LevelQuery::Take(world.engine());
    const engine::Vec2 found = snap.differences[0].screen;
    injector.Tap({found.x, height - found.y});
    world.engine().RunFrames(injector.PendingFrames() + 120);  // its ring and flights done
    if (!game::LevelQuery::Take(world.engine()).differences[0].found) {
        state.SkipWithError("the tap did not reach the difference");
        return;
    }
    std::vector<double> taps, idles, ratios;
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.engine().RunFrames(1);
        auto t1 = Clock::now();
        state.PauseTiming();
        injector.Tap({found.x, height - found.y});
        const int pending = injector.PendingFrames();
        if (pending > 1) world.engine().RunFrames(pending - 1);  // the press; the release comes next
        state.ResumeTiming();
        auto t2 = Clock::now();
        world.engine().RunFrames(1);
        auto t3 = Clock::now();
        idles.push_back(Us(t1 - t0).count());
        taps.push_back(Us(t3 - t2).count());
        ratios.push_back(taps.back() / idles.back());
    }
    const game::LevelSnapshot after = game::LevelQuery::Take(world.engine());
    if (after.wrongCount != snap.wrongCount)
        state.SkipWithError("a repeated tap on a found difference counted as a miss");
    state.counters["idle_frame_us"] = Median(idles);
    state.counters["tap_frame_us"] = Median(taps);
    state.counters["tap_frame_per_idle"] = Median(ratios);
}
BENCHMARK(TapMatchFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One frame of the largest Christmas level (every object of its scene live, the clue list
// and the touch camera running) against one idle frame of a story level, each in an engine
// of its own, in turn in each round. "christmas_per_story" is the median ratio of the two
// frames (update, layout and draw list alike); the aim: at most 1.1.
void ChristmasFramePerStoryFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Us = std::chrono::duration<double, std::micro>;
    World story;
    game::LevelManager::Instance().SetCurrentLevel(CHAPTER, LEVEL);
    story.engine().scenes().LoadSceneNow("Game");
    story.WaitUntilBuilt();
    story.engine().RunFrames(120);  // the level's opening animations are over
    World christmas;
    auto& levels = christmas.engine().Get<game::ChristmasLevelManager>();
    int largestChapter = 1, largestLevel = 1, mostObjects = -1;
    for (int c = 1; c <= levels.ChapterCount(); ++c) {
        auto chapter = levels.GetChapter(c);
        for (const auto& level : chapter->LevelList) {
            int objects = 0;
            for (const auto& clue : level->Clues) objects += clue.Count;
            if (objects > mostObjects) {
                mostObjects = objects;
                largestChapter = c;
                largestLevel = level->Order;
            }
        }
    }
    levels.SetCurrentLevel(largestChapter, largestLevel);
    christmas.engine().scenes().LoadSceneNow("ChristmasGame");
    christmas.engine().RunFrames(120);
    if (!game::ChristmasController::Current() || !game::ChristmasController::Current()->levelScene()) {
        state.SkipWithError("the Christmas level did not come up");
        return;
    }
    std::vector<double> stories, christmases, ratios;
    for (auto _ : state) {
        auto t0 = Clock::now();
        story.engine().RunFrames(1);
        auto t1 = Clock::now();
        christmas.engine().RunFrames(1);
        auto t2 = Clock::now();
        stories.push_back(Us(t1 - t0).count());
        christmases.push_back(Us(t2 - t1).count());
        ratios.push_back(christmases.back() / stories.back());
    }
    state.counters["story_frame_us"] = Median(stories);
    state.counters["christmas_frame_us"] = Median(christmases);
    state.counters["christmas_objects"] = static_cast<double>(game::ChristmasController::Current()
                                                                  ->levelScene()
                                                                  ->gameObject()
                                                                  ->GetComponentsInChildren<game::BaseClue>()
                                                                  .size());
    state.counters["christmas_per_story"] = Median(ratios);
}
BENCHMARK(ChristmasFramePerStoryFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
