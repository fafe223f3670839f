#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/res/TemplateScenes.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/crosspromo/CrossPromoComponents.h"
#include "game/economy/WalletManager.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/SaveStatusBanner.h"
#include "game/ui/navigation/LevelHooks.h"

namespace game {

namespace {
// The player's standing for user-behaviour events, read from progress and wallet at each event.
UserBehaviorInfo ReadStanding(engine::Engine& engine) {
    const LevelManager& levels = engine.Get<LevelManager>();
    const WalletManager& wallet = engine.Get<WalletManager>();
    return {levels.GetPassedDisplayLevel(), wallet.Coins(), wallet.IsHeartsInfinite() ? -1 : wallet.Hearts()};
}
}  // namespace

void SetupGame(engine::Engine& engine) {
    RegisterGameComponents();
    engine::InstallTemplateScenes(engine);
    InstallCrossPromotion(engine);
    engine.Get<FirebaseAnalyticsUtil>().SetInfoSource([&engine] { return ReadStanding(engine); });
    // Made now so a store that cannot save is reported before the first scene shows.
    engine.Get<SaveStatusBanner>();
    // Every launch counts, whether or not the player goes on to open a level.
    engine.Get<UserStrategy::RunState>();
    // Navigation records the Christmas level and mode, and the level card shows the
    // Christmas chapter and level between Christmas levels.
    LevelHooks& hooks = engine.Get<LevelHooks>();
    hooks.setChristmasLevel = [&engine](int chapter, int level) {
        engine.Get<ChristmasLevelManager>().SetCurrentLevel(chapter, level);
    };
    hooks.setPlayMode = [&engine](GamePlayMode mode) {
        engine.Get<ChristmasLevelManager>().playMode = static_cast<int>(mode);
    };
    hooks.christmasCard = [&engine]() -> std::pair<std::string, int> {
        ChristmasLevelManager& levels = engine.Get<ChristmasLevelManager>();
        auto chapter = levels.GetChapter(levels.CurrentChapter());
        return {chapter ? chapter->Title : std::string(), levels.CurrentLevel()};
    };
}

}  // namespace game
