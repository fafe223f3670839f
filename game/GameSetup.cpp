#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/res/TemplateScenes.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FirebaseAnalyticsUtil.h"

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
    engine.Get<FirebaseAnalyticsUtil>().SetInfoSource([&engine] { return ReadStanding(engine); });
    // Every launch counts, whether or not the player goes on to open a level.
    engine.Get<UserStrategy::RunState>();
}

}  // namespace game
