/*
 * Plays reward animations on a controlled clock and checks when the wallet gets the reward.
 * Starting one stores the amount as pending, and the end of the flight, a scene change or the next
 * start of the game turns it into the real balance, once. The tests advance time to just before
 * and just after a landing, then compare the balance, the change events and the stored values.
 * Without an overlay the reward is credited at once.
 */
#include "game/economy/AddCoinsAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/AddHeartsAnimation.h"
#include "game/economy/AddHintsAnimation.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::AddCoinsAnimation;
using game::WalletManager;

// The clock time at which a world starts. It is fixed, so the restart test can begin its second
// run exactly five seconds later.
constexpr int T = 1700000000;

class RewardFlightTest : public ::testing::Test {
protected:
    RewardFlightTest() {
        game::RegisterGameComponents();
        // Two hearts are used up to make room below the starting five, so that added hearts can be
        // seen.
        wallet.ConsumeHeart();
        wallet.ConsumeHeart();
        game::GameEvents::CoinChangeEvent().Add(&world,
                                                std::function<void(int)>([this](int c) { coinEvents.push_back(c); }));
    }
    // Removes the listener before the members go, as it captures this object and writes to
    // coinEvents.
    ~RewardFlightTest() override { game::GameEvents::CoinChangeEvent().RemoveAll(&world); }

    // Seconds until a flight of n icons has landed.
    static double FlightSeconds(int icons) { return 0.01 + 0.05 * (icons - 1) + 0.8; }
    size_t IconsIn(AddCoinsAnimation* anim) { return anim->coinAnimContainer->childCount(); }

    casebook::test::TempDir data;
    // Comes after the folder it stores to and before the wallet, which is fetched while this
    // world's engine is running.
    EconomyWorld world{data.path(), T};
    WalletManager& wallet = WalletManager::Instance();  // a fresh install: 200 coins, 5 hearts (3 after the fixture)
    std::vector<int> coinEvents;
};

TEST_F(RewardFlightTest, TheNumberOfIconsFollowsTheAmount) {
    struct Case {
        int amount;
        bool calculate;
        // Calculated counts grow slowly with the amount and stop at 20. Without calculation the
        // amount itself is the count, under the same limit: 2 gives 2, and 400 gives 20.
        int icons;
    } cases[] = {{24, true, 3}, {240, true, 4}, {1000, true, 20}, {5000, true, 20}, {2, false, 2}, {400, false, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::RewardFlight::IconCount(c.amount, c.calculate), c.icons) << c.amount;
        AddCoinsAnimation* anim = AddCoinsAnimation::AddCoins(c.amount, {0, -3, 0}, c.calculate);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(IconsIn(anim), static_cast<size_t>(c.icons)) << c.amount;
    }
}

TEST_F(RewardFlightTest, CoinsAreCreditedWhenTheLastIconLandsAndTheOverlayGoes) {
    AddCoinsAnimation* anim = AddCoinsAnimation::AddCoins(240, {0, -3, 0}, true);
    ASSERT_NE(anim, nullptr);
    // A Ref can be asked whether its object still lives, which a plain pointer couldn't tell once
    // the overlay is gone.
    engine::Ref<engine::GameObject> overlay(anim->gameObject());
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins), 240);
    EXPECT_EQ(world.StoredInt("wm_pending_coins"), 240);
    world->time().timeScale = 0;  // a frozen level does not hold the flight
    // Four icons land after 0.01 + 0.15 + 0.8 = 0.96 seconds. This stops at 0.91, and the next
    // step goes on to 1.01.
    world->Advance(FlightSeconds(4) - 0.05);
    EXPECT_EQ(wallet.Coins(), 200);
    EXPECT_TRUE(coinEvents.empty());
    world->Advance(0.1);
    EXPECT_EQ(wallet.Coins(), 440);
    EXPECT_EQ(coinEvents, (std::vector<int>{440}));
    // The new balance is stored and the pending sum cleared together, so a later start has nothing
    // left to credit again.
    EXPECT_EQ(world.StoredInt("wm_coins"), 440);
    EXPECT_EQ(world.StoredInt("wm_pending_coins"), -1);
    EXPECT_FALSE(overlay.IsAlive());
    // Time well past the landing must not bring a second credit.
    world->Advance(2);
    EXPECT_EQ(coinEvents.size(), 1u);
}

TEST_F(RewardFlightTest, IconsFlyFromTheStartToTheCounterShownOnScreen) {
    // A screen with a coin counter somewhere else than the overlay's default place.
    auto* prefab = world->Get<engine::Resources>().LoadPrefab("Prefabs/Economy/CoinGroup");
    ASSERT_NE(prefab, nullptr);
    auto* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::Canvas>();
    screen->transform().Stretch();
    auto* counter = engine::GameObject::Instantiate(*prefab, screen);
    counter->transform().anchoredPosition = {300, 700};
    // One frame lets the layout settle before the icon's position is read as the target.
    world->RunFrames(1);
    const engine::Vec3 icon = counter->GetComponent<game::CoinGroup>()->coinIcon->transform().position();

    AddCoinsAnimation* anim = AddCoinsAnimation::AddCoins(100, {1, -4, 0}, true);
    ASSERT_NE(anim, nullptr);
    EXPECT_NEAR(anim->coinGroupImage->transform().position().x, icon.x, 1e-3);
    EXPECT_NEAR(anim->coinGroupImage->transform().position().y, icon.y, 1e-3);
    // Collected while all icons still exist. Children leave the container as they land, so an
    // index into it would later mean another icon.
    std::vector<engine::Ref<engine::GameObject>> icons;
    for (size_t i = 0; i < IconsIn(anim); ++i) icons.emplace_back(anim->coinAnimContainer->GetChild(i));
    world->RunFrames(1);
    for (auto& i : icons) {
        // The icons start scattered around the given point, so the tolerances are as wide as the
        // scatter. They also start small, close to a twentieth of full size.
        EXPECT_NEAR(i->transform().position().x, 1, 0.61);
        EXPECT_NEAR(i->transform().position().y, -4, 0.3);
        EXPECT_NEAR(i->transform().localScale.x, 0.05f, 0.05f);
    }
    // The second icon sets off at 0.06 and lands at 0.86 seconds. This step ends shortly before
    // that, with the icon almost at the counter and at full size.
    world->Advance(0.01 + 0.05 + 0.76);  // the second icon is about to land
    ASSERT_TRUE(icons[1].IsAlive());
    EXPECT_NEAR(icons[1]->transform().position().x, icon.x, 0.1);
    EXPECT_NEAR(icons[1]->transform().position().y, icon.y, 0.1);
    EXPECT_FLOAT_EQ(icons[1]->transform().localScale.x, 1);
    world->Advance(0.1);
    EXPECT_FALSE(icons[1].IsAlive());
}

TEST_F(RewardFlightTest, AFlightCutShortByASceneChangeCreditsOnce) {
    // A scene without objects, so nothing in it can take the flights over.
    world->scenes().Register("Other",
                             [](engine::Engine&) { return std::vector<std::unique_ptr<engine::GameObject>>{}; });
    AddCoinsAnimation::AddCoins(240, {0, 0, 0}, true);
    game::AddHeartsAnimation::AddHearts(2, {0, 0, 0}, false);
    game::AddHintsAnimation::AddHints(3);
    // The earliest coin lands after 0.81 seconds, so all three rewards are still on their way when
    // the scene changes.
    world->Advance(0.3);
    EXPECT_EQ(wallet.Coins(), 200);
    ASSERT_TRUE(world->scenes().LoadSceneNow("Other"));
    world->Advance(0.1);
    EXPECT_EQ(wallet.Coins(), 440);
    EXPECT_EQ(wallet.Hearts(), 5);
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), 3);
    // Long enough for all three animations to have ended, had they gone on.
    world->Advance(3);
    EXPECT_EQ(coinEvents, (std::vector<int>{440}));
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), 3);
    EXPECT_EQ(wallet.PendingCredit(game::RewardKind::Coins) + wallet.PendingCredit(game::RewardKind::Hearts) +
                  wallet.PendingCredit(game::RewardKind::Hints),
              0);
}

TEST_F(RewardFlightTest, HeartsAndHintsAreCreditedWhenTheirAnimationsEnd) {
    auto* hearts = game::AddHeartsAnimation::AddHearts(1, {0, -2, 0}, false);
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->heartAnimContainer->childCount(), 1u);
    auto* hints = game::AddHintsAnimation::AddHints(5);
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->hintCount->text, "+5");
    // A single heart lands after 0.81 seconds and the hints end between 0.9 and 1.1, so the stops
    // at 0.5, 0.9 and 1.1 seconds see the two credits one after the other.
    world->Advance(0.5);
    EXPECT_EQ(wallet.Hearts(), 3);
    // A quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of its way at half time, here 225 of
    // 300.
    EXPECT_NEAR(hints->hintGroup->transform().anchoredPosition.y, 300 * 0.75, 40);  // rising on the default ease
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), 0);
    world->Advance(0.4);
    EXPECT_EQ(wallet.Hearts(), 4);
    world->Advance(0.2);
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), 5);
    EXPECT_EQ(world.StoredInt("free_hint_count"), 5);
}

TEST(RewardFlight, WithoutTheOverlayTheRewardIsCreditedAtOnce) {
    // An empty folder has no prefabs, so the overlays can't be built.
    casebook::test::TempDir emptyAssets;
    auto backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
    casebook::test::TempDir data;
    engine::EngineOptions options;
    options.backend = std::move(backend);
    options.assetsPath = emptyAssets.path();
    options.dataPath = data.path();
    engine::Engine engine(std::move(options));
    game::RegisterGameComponents();
    EXPECT_EQ(AddCoinsAnimation::AddCoins(24, {0, 0, 0}, true), nullptr);
    EXPECT_EQ(game::AddHintsAnimation::AddHints(2), nullptr);
    // The 200 coins of a new player and the 24 that had no animation to wait for.
    EXPECT_EQ(WalletManager::Instance().Coins(), 224);
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), 2);
    // An amount of zero returns null as well but credits nothing, so null alone doesn't tell
    // whether a reward was paid.
    EXPECT_EQ(AddCoinsAnimation::AddCoins(0, {0, 0, 0}, true), nullptr);
    EXPECT_EQ(WalletManager::Instance().Coins(), 224);
}

TEST(RewardFlight, AFlightUnderWayWhenTheGameShutsDownIsCreditedOnceAcrossTheRestart) {
    game::RegisterGameComponents();
    casebook::test::TempDir data;
    {
        EconomyWorld run(data.path(), T);
        AddCoinsAnimation::AddCoins(1000, {0, 0, 0}, true);
        // 20 icons need 0.01 + 0.95 + 0.8 = 1.76 seconds, so the game shuts down early in the
        // flight.
        run->Advance(0.2);
        EXPECT_EQ(WalletManager::Instance().Coins(), 200);
    }
    // Opens the same data folder after the first world is gone, as a restart would.
    EconomyWorld next(data.path(), T + 5);
    // 200 + 1000: the sum is credited once, whether that happens at the shutdown or at this start.
    EXPECT_EQ(WalletManager::Instance().Coins(), 1200);
    EXPECT_EQ(next.StoredInt("wm_pending_coins"), -1);
}

}  // namespace
