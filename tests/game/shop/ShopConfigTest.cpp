/*
 * Covers reading the product catalogue: which JSON entries survive parsing, which of two catalogue
 * files is used, and what happens when there is none. Parse is tested directly on text, while
 * DefaultConfig is tested through a temporary asset folder and the coin economy switch. The switch
 * has to be set before the first DefaultConfig call, because the choice then holds.
 */
#include "game/shop/ShopConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/UserStrategy.h"
#include "tests/engine/res/AssetFolder.h"

using game::ShopConfig;
using game::ShopItem;

namespace {

// SKU() yields the sku_gp value in these tests: the first product lists both kinds and is expected
// as "b", not "ib".
std::vector<std::string> Skus(const std::vector<ShopItem>& items) {
    std::vector<std::string> out;
    for (const ShopItem& i : items) out.push_back(i.SKU());
    return out;
}

// A product needs a sku and an amount of zero or more; type and price may be missing, as in "a". A
// bad entry is skipped without losing its neighbours, so "ok" survives after a negative amount and
// a bare 7. Text that is not an object with an "items" array gives an empty list.
TEST(ShopConfigTest, ParseKeepsWellFormedProductsInFileOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> skus;
    };
    const Case cases[] = {
        {R"({"items": [{"type": 1, "sku_gp": "b", "sku_ios": "ib", "price": "$1", "amount": 5},
                       {"sku_gp": "a", "amount": 3}]})",
         {"b", "a"}},
        {R"({"items": [{"amount": 3}, {"sku_gp": "neg", "amount": -1}, 7, {"sku_gp": "ok", "amount": 0}]})", {"ok"}},
        {R"({"items": {}})", {}},
        {R"({"products": []})", {}},
        {R"([1, 2])", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Skus(ShopConfig::Parse(c.text, "test.json")), c.skus);
    }
    const auto items = ShopConfig::Parse(cases[0].text, "test.json");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Type, 1);
    EXPECT_EQ(items[0].AppStoreSKU, "ib");
    EXPECT_EQ(items[0].Price, "$1");
    // The title is the amount as text, so 5 becomes "5".
    EXPECT_EQ(items[0].Title(), "5");
}

TEST(ShopConfigTest, TheEconomyPicksTheCatalogueOnceForTheWholeRun) {
    for (bool coinEconomy : {true, false}) {
        SCOPED_TRACE(coinEconomy);
        // A new folder for each pass also brings a new choice of catalogue: the second pass gets
        // "shop" although the first one had settled on "shop_new".
        casebook::test::AssetFolder assets;
        assets.Write("shop.json",
                     R"({"items": [{"sku_gp": "x_coin_1", "amount": 500}, {"sku_gp": "x_coin_1", "amount": 9}]})");
        assets.Write("shop_new.json", R"({"items": [{"sku_gp": "coin_1", "amount": 400}]})");
        game::UserStrategy::SetHintCostCoinEnable(coinEconomy);
        const ShopConfig& config = ShopConfig::DefaultConfig();
        // Flipping the switch after the first call must change nothing; the same object comes
        // back.
        game::UserStrategy::SetHintCostCoinEnable(!coinEconomy);
        EXPECT_EQ(&ShopConfig::DefaultConfig(), &config);
        EXPECT_EQ(config.resource(), coinEconomy ? "shop_new" : "shop");
        // When a sku is listed twice the first entry wins, so x_coin_1 gives 500 and not 9.
        EXPECT_EQ(config.GetCoins(coinEconomy ? "coin_1" : "x_coin_1"), coinEconomy ? 400 : 500);
        // An unknown sku also gives 0 coins, which is a valid amount for a product, so Contains is
        // what tells the two apart.
        EXPECT_EQ(config.GetCoins("coin_2"), 0);
        EXPECT_FALSE(config.Contains("coin_2"));
    }
}

TEST(ShopConfigTest, AMissingCatalogueSellsNothing) {
    casebook::test::AssetFolder assets;
    EXPECT_TRUE(ShopConfig::DefaultConfig().ShopItems().empty());
    // The missing file is reported once, and the caller still gets a usable, empty catalogue.
    EXPECT_EQ(assets.logged.size(), 1u);
}

}  // namespace
