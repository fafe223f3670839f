/*
 * Checks the clue picture cache by comparing returned sprites for identity and by reading its
 * decode counter, so a hit can be told from a fresh decode. The tests set up a TestEngine before
 * they touch the shared cache instance, and their exact counts hold just when that cache starts
 * empty with its counter at zero. Keys come from the real asset folder, so the last test doubles
 * as a check of the shipped pictures.
 */
#include "game/levelplay/ClueCacheManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "game/levelplay/Clue.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::ClueCacheManager;

namespace {

std::vector<std::string> ShippedClueKeys() {
    std::vector<std::string> keys;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "Clues"))
        if (e.path().extension() == ".png" && !e.path().stem().string().ends_with("_shape"))
            keys.push_back(e.path().stem().string());
    // Directory iteration has no fixed order, so without the sort keys[0] or front() could name a
    // different clue on another machine.
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(ClueCacheManager, KeepsTheTenMostRecentPictures) {
    casebook::test::TestEngine te;
    auto keys = ShippedClueKeys();
    // Index 10 is used below, so a smaller asset folder has to stop the test here.
    ASSERT_GE(keys.size(), 11u);
    ClueCacheManager& cache = ClueCacheManager::Instance();
    auto first = cache.GetSprite(keys[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(cache.GetSprite(keys[0]), first);  // cached: same picture, no decode
    EXPECT_EQ(cache.decodeCount(), 1);
    // Nine more decodes join keys[0], which makes ten entries and ten decodes.
    for (size_t i = 1; i <= 9; ++i) cache.GetSprite(keys[i]);
    EXPECT_EQ(cache.GetSprite(keys[0]), first);  // ten entries: still there
    cache.GetSprite(keys[10]);                   // the eleventh drops the oldest
    EXPECT_EQ(cache.decodeCount(), 11);
    // The hit on keys[0] just before keys[10] did not save it, so entries leave in the order they
    // were decoded, not by last use.
    EXPECT_NE(cache.GetSprite(keys[0]), first);
    EXPECT_EQ(cache.decodeCount(), 12);
    const game::Clue clue{1, keys[3]};
    // Decoding keys[0] again pushed out keys[1], so keys[3] is still held and both calls return
    // the same sprite.
    EXPECT_EQ(clue.GetSprite(), cache.GetSprite(keys[3]));
}

TEST(ClueCacheManager, MissingOrBrokenPicturesGiveNothing) {
    casebook::test::TestEngine te;
    casebook::test::LogLines log;
    EXPECT_EQ(ClueCacheManager::Instance().GetSprite("no_such_clue"), nullptr);
    EXPECT_EQ(ClueCacheManager::Instance().GetSprite("../levels"), nullptr);
    EXPECT_EQ(log.Count("no_such_clue"), 1);
}

TEST(ClueCacheManager, AShapeIsThePictureOfItsOwnAndAMissingOneIsNoFault) {
    casebook::test::TestEngine te;
    casebook::test::LogLines log;
    ClueCacheManager& cache = ClueCacheManager::Instance();
    const game::Clue clue{1, ShippedClueKeys().front()};
    auto shape = clue.GetShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_NE(shape, clue.GetSprite());
    EXPECT_EQ(shape->name, clue.Key + "_shape");
    EXPECT_EQ(shape->texture()->width(), clue.GetSprite()->texture()->width());
    EXPECT_EQ(shape->texture()->height(), clue.GetSprite()->texture()->height());
    EXPECT_EQ(cache.GetShape(clue.Key), shape);
    // One decode for the shape and one for the card; the repeated requests above were hits.
    EXPECT_EQ(cache.decodeCount(), 2);
    // A clue without a shape (or a key that names none) gives nothing and logs nothing.
    EXPECT_EQ(cache.GetShape("no_such_clue"), nullptr);
    EXPECT_EQ(cache.GetShape("../levels"), nullptr);
    EXPECT_EQ(log.Count("no_such_clue"), 0);
    // Failed lookups leave the counter alone.
    EXPECT_EQ(cache.decodeCount(), 2);
}

// Every shipped clue comes with its shape, written by the level tool beside the card: the
// same canvas, opaque over part of the card only, its corners clear (the card's own alpha
// would make the silhouette a square again).
TEST(ClueCacheManager, EveryShippedClueHasAShapeOnItsCardsCanvas) {
    casebook::test::TestEngine te;
    ClueCacheManager& cache = ClueCacheManager::Instance();
    for (const std::string& key : ShippedClueKeys()) {
        auto card = cache.GetSprite(key);
        auto shape = cache.GetShape(key);
        ASSERT_NE(card, nullptr) << key;
        ASSERT_NE(shape, nullptr) << key << ": build the level with levelgen, which writes Clues/" << key
                                  << "_shape.png";
        const engine::Texture& t = *shape->texture();
        ASSERT_EQ(t.width(), card->texture()->width()) << key;
        ASSERT_EQ(t.height(), card->texture()->height()) << key;
        int opaque = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) opaque += (t.GetPixel(x, y) & 0xFF) > 127 ? 1 : 0;
        // The cast comes before the division, because two ints would give 0 for any partly covered
        // canvas.
        const double share = static_cast<double>(opaque) / (t.width() * t.height());
        // The lower bound catches an empty shape, the upper one a shape that covers the whole
        // card.
        EXPECT_GT(share, 0.01) << key;
        EXPECT_LT(share, 0.6) << key;
        // Samples four points a twelfth in from the edges: on a 120 wide canvas x is 10 and 110.
        // Multiplying by 11 before dividing keeps the second one from rounding down early.
        for (int x : {t.width() / 12, t.width() * 11 / 12})
            for (int y : {t.height() / 12, t.height() * 11 / 12}) EXPECT_EQ(t.GetPixel(x, y) & 0xFF, 0u) << key;
    }
}

}  // namespace
