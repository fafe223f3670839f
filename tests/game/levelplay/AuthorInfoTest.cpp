/*
 * Compares the shipped authors.json with the credits in the level manifests. The manifests are
 * first gathered into a map by level id, then each shipped credit is looked up in it and the
 * matches are counted.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// Parsing is told not to throw. Broken JSON gives a discarded value, which holds no keys and is no
// array, so the assertions in the test report it.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return nlohmann::json::parse(in, nullptr, false);
}

// The shipped picture credits are what the level manifests say (the level generator
// copies them), and they credit people, not the tools that drew the pictures.
TEST(AuthorInfoCredits, TheShippedCreditsMatchTheManifestsAndNameNoTool) {
    std::map<int, nlohmann::json> manifests;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CASEBOOK_SOURCE_DIR) / "content" / "levels")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || (!name.starts_with("level_") && !name.starts_with("photo_")))
            continue;
        nlohmann::json manifest = ReadJson(entry.path());
        ASSERT_TRUE(manifest.contains("credit")) << name;
        manifests[manifest.at("id").get<int>()] = manifest.at("credit");
    }
    ASSERT_FALSE(manifests.empty());

    const nlohmann::json authors = ReadJson(std::filesystem::path(CASEBOOK_ASSETS_DIR) / "authors.json");
    ASSERT_TRUE(authors.is_array());
    int matched = 0;
    for (const nlohmann::json& credit : authors) {
        const int level = credit.at("level").get<int>();
        const std::string author = credit.at("author").get<std::string>();
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(author.find("levelgen"), std::string::npos) << author;
        auto it = manifests.find(level);
        // A shipped credit without a manifest is allowed and is not counted.
        if (it == manifests.end()) continue;
        ++matched;
        EXPECT_EQ(author, it->second.at("author").get<std::string>());
        EXPECT_EQ(credit.at("url"), it->second.at("url"));
    }
    // The reverse is not allowed: with ten manifests and nine matches this fails. A level credited
    // twice would also upset the count.
    EXPECT_EQ(matched, static_cast<int>(manifests.size())) << "a manifest's level has no shipped credit";
}

}  // namespace
