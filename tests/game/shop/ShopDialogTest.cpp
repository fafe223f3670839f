/*
 * Checks the table that turns a product SKU into the name of its purchase event.
 */
#include "game/shop/ShopDialog.h"

#include <gtest/gtest.h>

namespace {

// Matching is not uniform: xcoin_5 counts as coin_5, but xcoin_1 matches nothing. The
// casebook_coin names must keep their own events, without the _new ending.
TEST(ShopDialogTest, EachCatalogueProductMapsToItsPurchaseEvent) {
    struct Case {
        const char* sku;
        const char* event;
    };
    const Case cases[] = {
        {"casebook_small_hints_pack", "Store_20_hint"},
        {"big_hints_pack", "Store_60_hint"},
        {"casebook_coin_1", "Store_99"},
        {"casebook_coin_5", "Store_499"},
        {"casebook_coin_10", "Store_999"},
        {"casebook_coin_20", "Store_1999"},
        {"coin_1", "Store_99_new"},
        {"coin_5", "Store_499_new"},
        {"xcoin_5", "Store_499_new"},
        {"coin_10", "Store_999_new"},
        {"coin_20", "Store_1999_new"},
        {"xcoin_1", ""},
        {"coin_2", ""},
        {"medium_hints_pack", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ShopDialog::PurchaseBehaviour(c.sku), c.event) << c.sku;
}

}  // namespace
