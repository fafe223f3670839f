/*
 * Checks how a level id maps to its picture pack and how packs are loaded. Loading runs in the
 * background, so the tests run frames until the callbacks arrive. A loaded pack stays available,
 * while a failed one is reported only by LoadBundle.
 */
#include "game/levelplay/BundleAssetsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/res/AssetBundle.h"
#include "game/foundation/Reg.h"
#include "tests/support/TestEngine.h"

using game::BundleAssetsManager;

// Packs hold ten levels and ids start at 1, so the pack is (id - 1) / 10 and the picture (id - 1)
// % 10 + 1. Level 30 gives pack 2, picture 10; level 31 gives pack 3, picture 1.
TEST(BundleAssetsManager, PackAndPictureOfALevel) {
    struct Case {
        int levelId;
        const char* pack;
        const char* picture;
    } cases[] = {
        {1, "pictures/pack_000", "Level_001a"},  {10, "pictures/pack_000", "Level_010a"},
        {23, "pictures/pack_002", "Level_003a"}, {30, "pictures/pack_002", "Level_010a"},
        {31, "pictures/pack_003", "Level_001a"}, {1234, "pictures/pack_123", "Level_004a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BundleAssetsManager::PackName(c.levelId), c.pack) << c.levelId;
        EXPECT_EQ(BundleAssetsManager::PictureAssetName(c.levelId), c.picture) << c.levelId;
    }
}

TEST(BundleAssetsManager, BundlesLoadInTheBackgroundAndStayForTheRun) {
    casebook::test::TestEngine te;
    int completed = 0;
    BundleAssetsManager::LoadAssetsBundle("pictures/pack_002", [&] { ++completed; });
    // The second request comes while the first is still loading; both callbacks must run.
    BundleAssetsManager::LoadAssetsBundle("pictures/pack_002", [&] { ++completed; });
    EXPECT_EQ(BundleAssetsManager::GetAssetBundle("pictures/pack_002"), nullptr);
    EXPECT_TRUE(BundleAssetsManager::IsLoading("pictures/pack_002"));
    // The archive opens on a worker: give it real time, frame by frame.
    for (int i = 0; i < 2000 && completed < 2; ++i) {
        te->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(completed, 2);
    auto bundle = BundleAssetsManager::GetAssetBundle("pictures/pack_002");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->Contains("Level_003a"));
    BundleAssetsManager::LoadAssetsBundle("pictures/pack_002", [&] { ++completed; });
    EXPECT_EQ(completed, 3);  // already loaded: at once
}

TEST(BundleAssetsManager, AMissingBundleStaysUnavailableAndOnlyTheFailureAwareCallSeesIt) {
    casebook::test::TestEngine te;
    int completed = 0, answered = 0;
    bool gotNull = false;
    BundleAssetsManager::LoadAssetsBundle("no_such_bundle", [&] { ++completed; });
    BundleAssetsManager::LoadBundle("no_such_bundle", [&](std::shared_ptr<engine::AssetBundle> b) {
        ++answered;
        gotNull = b == nullptr;
    });
    // A name that leads out of the folder is answered with null. A real bundle would add 10, so
    // the total of 2 below means that both LoadBundle calls answered once, each with null.
    BundleAssetsManager::LoadBundle("../outside",
                                    [&](std::shared_ptr<engine::AssetBundle> b) { answered += b ? 10 : 1; });
    te->RunFrames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(answered, 2);
    EXPECT_TRUE(gotNull);
    EXPECT_FALSE(BundleAssetsManager::IsLoading("no_such_bundle"));
    EXPECT_EQ(BundleAssetsManager::GetAssetBundle("no_such_bundle"), nullptr);
}
