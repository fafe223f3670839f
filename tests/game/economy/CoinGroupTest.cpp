/*
 * Drives the coin counter, the heart counter, the next-heart label and the breaking heart against
 * a real wallet, then reads back the text, icons and positions a player would see. The fixture
 * starts an engine on an empty data folder, so a test begins with 200 coins and five hearts.
 * Wallet calls change the numbers and the widgets react, partly at once and partly as the world's
 * manual clock is moved on. Countdown texts therefore come out the same on every run.
 */
#include "game/economy/CoinGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/EnergyCountDown.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/HeartItem.h"
#include "game/economy/WalletManager.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::EconomyWorld;
using game::WalletManager;

constexpr int T = 1700000000;

class CounterTest : public ::testing::Test {
protected:
    CounterTest() {
        game::RegisterGameComponents();
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::Canvas>();
    }
    // The component is looked up on the root of the new instance, so callers assert the result
    // before using it.
    template <class T>
    T* Make(const char* prefab) {
        auto* p = world->Get<engine::Resources>().LoadPrefab(prefab);
        EXPECT_NE(p, nullptr) << prefab;
        return engine::GameObject::Instantiate(*p, screen)->GetComponent<T>();
    }

    // Declaration order matters: the folder has to exist before the world opens it and outlive it,
    // and the wallet is fetched once the engine runs.
    casebook::test::TempDir data;
    EconomyWorld world{data.path(), T};
    WalletManager& wallet = WalletManager::Instance();  // 200 coins
    engine::GameObject* screen = nullptr;
};

TEST_F(CounterTest, TheCoinCounterRollsUpOverHalfASecondAndDropsAtOnce) {
    auto* coins = Make<game::CoinGroup>("Prefabs/Economy/CoinGroup");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->coinText->text, "200");
    wallet.ConsumeCoins(100);
    EXPECT_EQ(coins->coinText->text, "100");
    // The roll goes from 100 to 300. An even pace would show 200 after 0.25 s and 280 after 0.45
    // s; the bounds are loose enough for an eased curve too.
    wallet.AddCoins(200);
    world->time().timeScale = 0;  // counted on real time
    world->Advance(0.25);
    const int midway = coins->shownCoins();
    EXPECT_GT(midway, 150);
    EXPECT_LT(midway, 270);
    world->Advance(0.2);
    EXPECT_LT(coins->shownCoins(), 300);
    EXPECT_GT(coins->shownCoins(), midway);
    world->Advance(0.1);
    EXPECT_EQ(coins->coinText->text, "300");
    wallet.ConsumeCoins(200);  // a drop during nothing shows at once
    EXPECT_EQ(coins->coinText->text, "100");
}

TEST_F(CounterTest, TheHeartCounterShowsFullTheNextHeartOrTheUnlimitedLook) {
    auto* hearts = Make<game::EnergyGroup>("Prefabs/Economy/EnergyGroup");
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->countText->text, "5");
    EXPECT_EQ(hearts->statusText->text, "Full");
    EXPECT_FALSE(hearts->unlimitedIcon->activeSelf());
    wallet.ConsumeHeart();
    EXPECT_EQ(hearts->countText->text, "4");
    EXPECT_EQ(hearts->statusText->text, "10:00");
    // Just over one refresh period, so 599 of the 600 seconds are left.
    world->Advance(1.05);  // refreshed once a second
    EXPECT_EQ(hearts->statusText->text, "09:59");

    game::UserStrategy::AddInfiniteLifeEndTime();
    EXPECT_EQ(hearts->countText->text, "");
    // The text now counts the 600 s unlimited window instead of the heart's own countdown, which
    // stood at 09:59.
    EXPECT_EQ(hearts->statusText->text, "10:00");
    EXPECT_TRUE(hearts->unlimitedIcon->activeSelf());
    EXPECT_EQ(hearts->background->sprite, hearts->unlimitedSprite);
    EXPECT_NEAR(hearts->statusText->color.g, 0x2B / 255.0, 1e-3);

    // The timed window is still open here, so this also shows that the permanent state wins over
    // it.
    wallet.SetHeartsInfinite();
    EXPECT_EQ(hearts->statusText->text, "");
    EXPECT_EQ(hearts->statusText->fontSize, 20);
    EXPECT_EQ(hearts->statusText->color, engine::Color::White());
}

TEST_F(CounterTest, TheNextHeartLabelFollowsTheRegenerationCountdown) {
    auto* node = engine::GameObject::Create("Next", screen);
    auto* text = node->AddComponent<engine::Text>();
    text->SetText("stale");
    auto* label = node->AddComponent<game::EnergyCountDown>();
    label->label = text;
    // Components added in code are awake already; hearts are full, so the label empties.
    EXPECT_EQ(text->text, "stale");
    wallet.ConsumeHeart();
    world->RunFrames(1);
    EXPECT_EQ(text->text, "NEXT IN 10:00");
    // 600 - 61 = 539 seconds, shown as 08:59; idling those 539 brings the heart back and empties
    // the label.
    world.Idle(61);
    EXPECT_EQ(text->text, "NEXT IN 08:59");
    world.Idle(539);
    EXPECT_EQ(text->text, "");
}

TEST_F(CounterTest, AHeartItemShakesFiveRoundsAndBreaksOnce) {
    auto* item = screen->AddComponent<game::HeartItem>();
    auto* heart = engine::GameObject::Create("Heart", screen);
    auto* left = engine::GameObject::Create("Left", screen);
    auto* right = engine::GameObject::Create("Right", screen);
    left->SetActive(false);
    right->SetActive(false);
    item->heart = heart;
    item->leftHalf = left;
    item->rightHalf = right;
    item->Wrong();
    float widest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world->RunFrames(1);
        widest = std::max(widest, std::abs(heart->transform().anchoredPosition.x));
    }
    EXPECT_TRUE(item->isBroken());
    EXPECT_FALSE(heart->activeSelf());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    // Positions are sampled once per frame, so the peak may fall between two samples; hence a
    // range and not an exact 10.
    EXPECT_GT(widest, 6);   // the later rounds are wider
    EXPECT_LE(widest, 10);  // the fifth round's offset is 10
    heart->SetActive(true);
    // The heart is visible again, so a second shake could move it; x is still 0 after 20 frames.
    item->Wrong();  // broken once for good
    world->RunFrames(20);
    EXPECT_EQ(heart->transform().anchoredPosition.x, 0);
}

}  // namespace
