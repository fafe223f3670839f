/*
 * Checks that the game keeps working on its built-in defaults when the installed host answers
 * nothing.
 */
#include "host/NoHost.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/SyncTime.h"
#include "game/services/ConfigController.h"
#include "tests/support/TestEngine.h"

namespace {

// Asks for a time sync and an ad, then waits 2 s, long enough for a late callback to show up.
TEST(NoHostTest, TheGameRunsOnDefaultsAndNoCallbackArrives) {
    casebook::test::TestEngine te;
    te->Get<game::HostBridge>().Install(std::make_unique<host::NoHost>());
    auto* services = engine::GameObject::Create("Services");
    auto* sync = services->AddComponent<game::SyncTime>();
    auto* ads = services->AddComponent<game::AndroidAdBridge>();
    int rewarded = 0;
    // The counter is captured by reference and would reveal a reward that nobody earned.
    ads->RegisterAdRewarded(3, [&] { ++rewarded; });
    ads->LoadAd(3);
    te->Advance(2);
    EXPECT_EQ(sync->syncedTimestamp(), 0);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(ads->IsAdLoaded(3));
    EXPECT_FALSE(game::PlatformUtils::ActivityClass());
    EXPECT_TRUE(game::PlatformUtils::IsNotificationOn());
    EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 0);
    // The same default of 120 that the game uses when a configuration file cannot be read.
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
    EXPECT_FALSE(te->Get<game::HostBridge>().HasClass("org.casebook.game.HostPlayerActivity"));
}

}  // namespace
