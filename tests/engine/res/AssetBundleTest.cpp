/*
 * Writes small zip archives into a temporary assets folder and reads them back as asset bundles,
 * directly through AssetBundle::Open or in the background through Resources. Background results
 * reach their callbacks only while frames run, so those tests step the engine until a condition
 * holds. The tests cover name lookup, damaged archives, sharing of loaded assets, the fallback to
 * the resources, and what happens to bundles and pending work when the engine goes away.
 */
#include "engine/res/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "tests/engine/res/AssetFolder.h"

using namespace engine;
using casebook::test::AssetFolder;

namespace {

// Shows which source a template's sprites came from.
class BundleTestIcons : public Component {
public:
    std::shared_ptr<Sprite> first;
    std::shared_ptr<Sprite> second;
};

// The registry is global and outlives each test, so the type is added only once per process.
// Templates name the type and its fields by these strings; a field not listed here, such as
// "third" below, makes a template fail to load.
void RegisterTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::Global()
            .Add<BundleTestIcons>("BundleTestIcons")
            .Field("first", &BundleTestIcons::first)
            .Field("second", &BundleTestIcons::second);
    });
}

using Entries = std::map<std::string, std::vector<uint8_t>>;

// A literal is taken up to its first zero byte, so binary data with zeros cannot be passed this
// way.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Writes a zip archive with the given entries (deflated, so damage shows in the checksum).
void WriteZip(const std::filesystem::path& file, const Entries& entries) {
    // Bundle names may contain folders, as in "pictures/pack_000".
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    // Truncating drops the entries of an existing archive, which would otherwise be kept.
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // bytes must live until then; they belong to the caller's map.
        zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    // Nothing is written to disk before this call, so write errors show up here.
    ASSERT_EQ(zip_close(zip), 0);
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
    Resources& res() { return folder->Get<Resources>(); }
    // The folder in which Resources looks bundles up by name, so one helper serves both ways of
    // opening them.
    std::filesystem::path BundleFile(const std::string& name) {
        return folder.assets() / "StreamingAssets" / "AssetBundles" / name;
    }
    // Runs frames until `done` holds, for at most about two seconds of real time.
    template <class Pred>
    bool RunUntil(Pred done) {
        // Sleeping gives the worker time, and the frame then delivers what it finished. A
        // condition that already holds runs no frame.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            folder->RunFrames(1);
        }
        // Asked once more, so running out of time returns false and the caller's assertion fails.
        return done();
    }
    AssetFolder folder;
};

TEST_F(AssetBundleTest, EntriesAreFoundByNameWithoutExtension) {
    std::vector<uint8_t> jpeg = [] {
        Texture t(32, 16);
        t.Fill(0x2040C0FF);
        return t.EncodeJpeg(95);
    }();
    // The two entries called Same differ only in their folder, and "empty/" is a folder entry
    // without content.
    WriteZip(BundleFile("pictures/pack_000"), {{"Level_001a.jpg", jpeg},
                                               {"Level_002a.bytes", AssetFolder::SolidPng(4, 4, 0xFF0000FF)},
                                               {"Synopses/Synopsis_081.json", Bytes("{}")},
                                               {"a/Same.txt", Bytes("a")},
                                               {"b/Same.txt", Bytes("b")},
                                               {"empty/", {}}});
    std::string error;
    auto bundle = AssetBundle::Open(BundleFile("pictures/pack_000"), "pictures/pack_000", &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->name(), "pictures/pack_000");
    // Names keep their folder and lose their extension; the folder entry is not an asset and is
    // left out.
    EXPECT_EQ(bundle->AssetNames(),
              (std::vector<std::string>{"Level_001a", "Level_002a", "Synopses/Synopsis_081", "a/Same", "b/Same"}));
    EXPECT_TRUE(bundle->Contains("Level_001a"));
    EXPECT_TRUE(bundle->Contains("Synopses/Synopsis_081"));
    EXPECT_TRUE(bundle->Contains("Synopsis_081"));  // its bare name is unique
    EXPECT_FALSE(bundle->Contains("Same"));         // two entries share it
    EXPECT_FALSE(bundle->Contains("Level_003a"));

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(bundle->ReadBytes("Level_001a", bytes));
    EXPECT_EQ(bytes, jpeg);
    EXPECT_FALSE(bundle->ReadBytes("Level_003a", bytes, &error));
    // The message names the asset that was asked for.
    EXPECT_NE(error.find("Level_003a"), std::string::npos);

    auto photo = bundle->LoadTexture("Level_001a");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 32);
    // The same object, not a second decode, while the first is still held.
    EXPECT_EQ(bundle->LoadTexture("Level_001a"), photo);
    // A data asset holding encoded bytes decodes just the same.
    auto patch = bundle->LoadTexture("Level_002a");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->GetPixel(0, 0), 0xFF0000FFu);
    // The full path still works where the bare name is ambiguous.
    EXPECT_EQ(bundle->LoadTextAsset("a/Same")->text(), "a");
}

TEST_F(AssetBundleTest, MissingCorruptOrTruncatedArchivesDoNotOpen) {
    std::string error;
    EXPECT_EQ(AssetBundle::Open(BundleFile("pictures/pack_009"), "pictures/pack_009", &error), nullptr);
    EXPECT_NE(error.find("pack_009"), std::string::npos);

    // Starts with the signature of a zip entry, so recognizing those four bytes is not enough to
    // open it.
    folder.WriteBytes("StreamingAssets/AssetBundles/garbage", Bytes("PK\x03\x04 this is not really a zip"));
    EXPECT_EQ(AssetBundle::Open(BundleFile("garbage"), "garbage", &error), nullptr);

    WriteZip(BundleFile("whole"), {{"Level_001a.png", AssetFolder::SolidPng(16, 16, 0xFFFFFFFF)}});
    std::vector<uint8_t> zip = ReadFileBytes(BundleFile("whole"));
    // A zip keeps its directory at the end, so the first half has lost it.
    zip.resize(zip.size() / 2);
    folder.WriteBytes("StreamingAssets/AssetBundles/half", zip);
    EXPECT_EQ(AssetBundle::Open(BundleFile("half"), "half", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// An archive of more tiny entries than any bundle holds would make the index grow without
// bound: it is refused; one at the limit opens.
TEST_F(AssetBundleTest, AnArchiveWithMoreEntriesThanTheLimitDoesNotOpen) {
    // Tries both sides of the limit: exactly MAX_ENTRIES opens, one more does not.
    for (uint64_t count : {AssetBundle::MAX_ENTRIES, AssetBundle::MAX_ENTRIES + 1}) {
        Entries entries;
        // The number makes each name unique; equal names would merge in the map and lower the
        // count.
        for (uint64_t i = 0; i < count; ++i) entries["e" + std::to_string(i) + ".txt"] = Bytes("x");
        const std::string name = "many_" + std::to_string(count);
        WriteZip(BundleFile(name), entries);
        std::string error;
        auto bundle = AssetBundle::Open(BundleFile(name), name, &error);
        if (count <= AssetBundle::MAX_ENTRIES) {
            ASSERT_NE(bundle, nullptr) << error;
            EXPECT_EQ(bundle->AssetNames().size(), count);
        } else {
            EXPECT_EQ(bundle, nullptr);
            EXPECT_NE(error.find("too many entries"), std::string::npos) << error;
        }
    }
}

TEST_F(AssetBundleTest, ADamagedEntryFailsToReadInsteadOfGivingWrongBytes) {
    std::vector<uint8_t> text(4000);
    // The letters run a, h, o, v, c and on: 7 and 26 share no factor, so all 26 appear before the
    // pattern repeats.
    for (size_t i = 0; i < text.size(); ++i) text[i] = uint8_t('a' + i * 7 % 26);
    WriteZip(BundleFile("story"), {{"Choice_knife.txt", text}});
    std::vector<uint8_t> zip = ReadFileBytes(BundleFile("story"));
    // The compressed data follows the 30-byte local header, the entry's name and its extra field.
    size_t data = 30 + size_t(zip[26] | zip[27] << 8) + size_t(zip[28] | zip[29] << 8);
    // The name's length is at bytes 26 and 27 and the extra field's at 28 and 29, low byte first.
    // "Choice_knife.txt" has 16 characters, so without an extra field the data starts at 46 and
    // byte 66 is changed.
    zip[data + 20] ^= 0x55;
    folder.WriteBytes("StreamingAssets/AssetBundles/story", zip);
    auto bundle = AssetBundle::Open(BundleFile("story"), "story");
    // The directory at the end is intact, so the archive opens; the damage shows only when the
    // entry is read.
    ASSERT_NE(bundle, nullptr);
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(bundle->ReadBytes("Choice_knife", bytes, &error));
    // What was unpacked before the error is not handed out.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(bundle->LoadTextAsset("Choice_knife"), nullptr);
    EXPECT_EQ(bundle->LoadTextAsset("Choice_knife"), nullptr);
    // The entry has failed three times by now, but the log holds a single line about it.
    EXPECT_EQ(folder.LoggedContaining("Choice_knife"), 1);
}

TEST_F(AssetBundleTest, BundleTemplatesFindSpritesInTheBundleFirstThenInTheResources) {
    folder.WritePng("icon.png", 2, 2, 0x0000FFFF);
    folder.WritePng("UI/only_here.png", 2, 2, 0x00FF00FF);
    // The two icons differ in colour, red in the bundle and blue in the resources, so a pixel
    // tells which was used. UI/only_here exists in the resources alone.
    WriteZip(
        BundleFile("synopses"),
        {{"icon.png", AssetFolder::SolidPng(2, 2, 0xFF0000FF)},
         {"Synopsis_001.json", Bytes(R"({"name": "Synopsis_001", "components": [
                   {"type": "BundleTestIcons", "first": "icon", "second": "UI/only_here"}]})")},
         {"Broken.json", Bytes(R"({"name": "Broken", "components": [{"type": "BundleTestIcons", "third": 1}]})")}});
    std::shared_ptr<AssetBundle> bundle;
    bool called = false;
    // Loaded through Resources, whose sprites serve as the bundle's fallback.
    res().LoadBundleAsync("synopses", [&](std::shared_ptr<AssetBundle> b) {
        called = true;
        bundle = std::move(b);
    });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    ASSERT_NE(bundle, nullptr);
    GameObject* synopsis = bundle->LoadPrefab("Synopsis_001");
    // On failure this prints the first logged line, if there is one, as the likely cause.
    ASSERT_NE(synopsis, nullptr) << (folder.logged.empty() ? "" : folder.logged[0]);
    // A second load returns the same template object.
    EXPECT_EQ(bundle->LoadPrefab("Synopsis_001"), synopsis);
    auto* icons = synopsis->GetComponent<BundleTestIcons>();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->first->texture()->GetPixel(0, 0), 0xFF0000FFu);
    // The very sprite the resources hand out, not a copy of it.
    EXPECT_EQ(icons->second, res().LoadSprite("UI/only_here"));

    EXPECT_EQ(bundle->LoadPrefab("Broken"), nullptr);
    EXPECT_EQ(bundle->LoadPrefab("Broken"), nullptr);
    // The message leads from bundle and entry through node and component down to the field, and
    // two failed loads log it once.
    EXPECT_EQ(
        folder.LoggedContaining("synopses/Broken.json: node 'Broken': component 'BundleTestIcons': field 'third'"), 1);
}

TEST_F(AssetBundleTest, AsyncLoadsCompleteOnTheMainThreadOnlyWhenFramesRun) {
    WriteZip(BundleFile("pictures/pack_000"), {{"Level_001a.png", AssetFolder::SolidPng(8, 8, 0x123456FF)}});
    folder.WriteBytes("StreamingAssets/AssetBundles/corrupt", Bytes("not a zip at all"));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::map<std::string, std::shared_ptr<AssetBundle>> results;
    std::vector<std::thread::id> threads;
    // One good archive, one that does not exist and one that is not a zip.
    for (std::string name : {"pictures/pack_000", "pictures/pack_001", "corrupt"}) {
        // The name is copied because the loop variable is gone when the callback runs; the
        // containers outlive the wait and can be captured by reference.
        res().LoadBundleAsync(name, [&, name](std::shared_ptr<AssetBundle> b) {
            threads.push_back(std::this_thread::get_id());
            results[name] = std::move(b);
        });
    }
    // Give the worker time to finish; nothing is delivered until a frame drains the queue.
    for (int i = 0; i < 2000 && folder->mainThread().Empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above ends with the first result; this gives the others a chance to arrive too. The
    // check that follows holds however many have.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(results.empty());
    // Failed loads store null under their name, so they count towards the three as well.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    for (auto id : threads) EXPECT_EQ(id, mainThread);
    ASSERT_NE(results["pictures/pack_000"], nullptr);
    EXPECT_TRUE(results["pictures/pack_000"]->Contains("Level_001a"));
    EXPECT_EQ(results["pictures/pack_001"], nullptr);
    EXPECT_EQ(results["corrupt"], nullptr);
    // Each failed load is logged once, under the bundle's name.
    EXPECT_EQ(folder.LoggedContaining("pictures/pack_001"), 1);
    EXPECT_EQ(folder.LoggedContaining("corrupt"), 1);
}

TEST_F(AssetBundleTest, PicturesDecodeOnTheWorkerAndBecomeTheBundlesCopy) {
    WriteZip(BundleFile("pictures/pack_000"), {{"Level_001a.jpg",
                                                [] {
                                                    Texture t(1024, 683);
                                                    t.Fill(0x806040FF);
                                                    return t.EncodeJpeg(90);
                                                }()},
                                               {"Level_002a.jpg", Bytes("damaged")}});
    auto bundle = AssetBundle::Open(BundleFile("pictures/pack_000"), "pictures/pack_000");
    ASSERT_NE(bundle, nullptr);
    std::shared_ptr<Texture> photo, damaged, missing;
    // Counts the callbacks, because a null result looks the same as a callback that has not run
    // yet.
    int calls = 0;
    res().LoadTextureAsync(bundle, "Level_001a", [&](std::shared_ptr<Texture> t) {
        photo = t;
        ++calls;
    });
    res().LoadTextureAsync(bundle, "Level_002a", [&](std::shared_ptr<Texture> t) {
        damaged = t;
        ++calls;
    });
    res().LoadTextureAsync(bundle, "Level_003a", [&](std::shared_ptr<Texture> t) {
        missing = t;
        ++calls;
    });
    // No callback runs inside the request itself, not even for an entry that does not exist.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(RunUntil([&] { return calls == 3; }));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 1024);
    EXPECT_EQ(photo->height(), 683);
    // The background load leaves its texture with the bundle, so a direct load finds the same
    // object.
    EXPECT_EQ(bundle->LoadTexture("Level_001a"), photo);
    // The bundle shares the photo only while it is in use; once let go it is freed, and a
    // later load decodes it again.
    std::weak_ptr<Texture> watched = photo;
    photo.reset();
    // Holds only if neither the bundle nor the finished callbacks keep a strong reference.
    EXPECT_TRUE(watched.expired());
    auto again = bundle->LoadTexture("Level_001a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width(), 1024);
    EXPECT_EQ(bundle->LoadTexture("Level_001a"), again);
    std::shared_ptr<Texture> shared;
    res().LoadTextureAsync(bundle, "Level_001a", [&](std::shared_ptr<Texture> t) { shared = t; });
    ASSERT_TRUE(RunUntil([&] { return shared != nullptr; }));
    // While a copy is in use, the background load returns it instead of a second one.
    EXPECT_EQ(shared, again);
    EXPECT_EQ(damaged, nullptr);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(folder.LoggedContaining("Level_002a"), 1);

    std::shared_ptr<Texture> decoded;
    bool garbageDone = false;
    res().DecodeTextureAsync(AssetFolder::SolidPng(3, 3, 0xABCDEFFF), "patch", [&](auto t) { decoded = t; });
    // The flag is set only by a null result. If the garbage decoded to a texture, it would stay
    // false and the wait below would run out.
    res().DecodeTextureAsync(Bytes("garbage"), "garbage", [&](auto t) { garbageDone = (t == nullptr); });
    ASSERT_TRUE(RunUntil([&] { return decoded && garbageDone; }));
    EXPECT_EQ(decoded->GetPixel(1, 1), 0xABCDEFFFu);
    // Bytes decoded without a bundle take the name given in the request.
    EXPECT_EQ(decoded->name, "patch");
}

TEST_F(AssetBundleTest, WorkStillInFlightWhenTheEngineEndsIsDroppedSafely) {
    WriteZip(BundleFile("big"), {{"Level_001a.png", AssetFolder::SolidPng(512, 512, 0x11223344)}});
    int calls = 0;
    // Forty requests, with pictures large enough to keep the worker busy when the engine is
    // destroyed.
    for (int i = 0; i < 20; ++i) {
        res().LoadBundleAsync("big", [&](std::shared_ptr<AssetBundle>) { ++calls; });
        res().DecodeTextureAsync(AssetFolder::SolidPng(256, 256, 0xFFFFFFFF), "x", [&](auto) { ++calls; });
    }
    folder.DestroyEngine();
    // No frame has run since the requests, so the count could rise only if the shutdown delivered
    // finished work.
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetBundleTest, ABundleOutlivingItsResourcesLosesOnlyTheFallback) {
    folder.WritePng("UI/shared.png", 2, 2, 0xFFFFFFFF);
    WriteZip(BundleFile("choiceanswer"), {{"Choice_knife.txt", Bytes("knife")}});
    std::shared_ptr<AssetBundle> kept;
    res().LoadBundleAsync("choiceanswer", [&](std::shared_ptr<AssetBundle> b) { kept = b; });
    ASSERT_TRUE(RunUntil([&] { return kept != nullptr; }));
    // The bundle has no such sprite, so this one comes from the resources while they exist.
    EXPECT_NE(kept->LoadSprite("UI/shared"), nullptr);
    folder.DestroyEngine();
    // With the resources gone the fallback ends in null rather than in a stale pointer.
    EXPECT_EQ(kept->LoadSprite("UI/shared"), nullptr);
    // The bundle reads its own archive, which does not depend on the engine.
    EXPECT_EQ(kept->LoadTextAsset("Choice_knife")->text(), "knife");
}

}  // namespace
