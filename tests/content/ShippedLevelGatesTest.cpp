// Every level in assets/ rebuilt as the game draws it (the photo from its picture pack scaled to the
// picture area, each difference's patch laid over it) and held to the level gates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "LevelGates.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"

namespace {

namespace fs = std::filesystem;
using levelgates::Pixels;

const fs::path ASSETS = CASEBOOK_ASSETS_DIR;
const fs::path MEASURED = fs::path(CASEBOOK_SOURCE_DIR) / "content/levels/measured.json";
const fs::path KNOWN_FAILURES = fs::path(CASEBOOK_SOURCE_DIR) / "tests/content/known_gate_failures.txt";

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return nlohmann::json::parse(in);
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Pixels FromTexture(const engine::Texture& texture) {
    Pixels p;
    p.width = texture.width();
    p.height = texture.height();
    p.channels = 4;
    p.data = texture.pixels();
    return p;
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// One shipped level decoded: the picture as shown, the second copy and its differences.
struct ShippedLevel {
    int id = 0;
    Pixels shown;
    Pixels copy;
    std::vector<levelgates::DifferenceInput> differences;
};

// The top-left corner of the patch over an answer rectangle placed at `x`, `y` (from the picture's
// centre, y up), in picture pixels from the top-left, as the game lays it.
std::pair<int, int> PatchCorner(double x, double y) {
    double left = x + levelgates::PICTURE_WIDTH / 2.0 - levelgates::PATCH_SIZE / 2.0;
    double top = levelgates::PICTURE_HEIGHT / 2.0 - y - levelgates::PATCH_SIZE / 2.0;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

// Decodes a level with the engine's own decoders; the kinds of change come from the tool's record.
ShippedLevel Load(int id, const nlohmann::json& record) {
    ShippedLevel level;
    level.id = id;
    std::string error;
    int pack = (id - 1) / 10;
    auto bundle = engine::AssetBundle::Open(ASSETS / "StreamingAssets/AssetBundles/pictures" / ("pack_" + Number(pack)),
                                            "pictures/pack_" + Number(pack), &error);
    if (!bundle) {
        throw std::runtime_error("level " + std::to_string(id) + ": picture pack: " + error);
    }
    std::vector<uint8_t> jpeg;
    if (!bundle->ReadBytes("Level_" + Number((id - 1) % 10 + 1) + "a", jpeg, &error)) {
        throw std::runtime_error("level " + std::to_string(id) + ": photo: " + error);
    }
    auto photo = engine::Texture::Decode(jpeg, &error);
    if (!photo) {
        throw std::runtime_error("level " + std::to_string(id) + ": photo does not decode: " + error);
    }
    level.shown = levelgates::ScaleToRgb(FromTexture(*photo), levelgates::PICTURE_WIDTH, levelgates::PICTURE_HEIGHT);
    level.copy = level.shown;

    nlohmann::json tmpl = ReadJson(ASSETS / "Levels" / ("Picture_" + Number(id) + ".json"));
    nlohmann::json answers;
    for (const nlohmann::json& child : tmpl.at("children")) {
        if (child.at("name") == "Answers") {
            answers = child.at("children");
        }
    }
    const nlohmann::json& kinds = record.at("differences");
    if (answers.size() != kinds.size()) {
        throw std::runtime_error("level " + std::to_string(id) + ": the template has " +
                                 std::to_string(answers.size()) + " answers, the tool's record " +
                                 std::to_string(kinds.size()));
    }
    for (size_t i = 0; i < answers.size(); ++i) {
        const nlohmann::json& pos = answers[i].at("rect").at("pos");
        auto [left, top] = PatchCorner(pos.at(0).get<double>(), pos.at(1).get<double>());
        fs::path file = ASSETS / "Diffs" / (Number(id) + "_" + Number(static_cast<int>(i) + 1) + ".png");
        auto patch = engine::Texture::Decode(ReadFile(file), &error);
        if (!patch) {
            throw std::runtime_error(file.string() + " does not decode: " + error);
        }
        levelgates::DrawPatch(level.copy, FromTexture(*patch), left, top);
        levelgates::DifferenceInput d;
        d.centreX = left + levelgates::PATCH_HALF;
        d.centreY = top + levelgates::PATCH_HALF;
        d.kind = kinds[i].at("kind").get<std::string>();
        const nlohmann::json& centre = kinds[i].at("centre");
        if (centre.at(0).get<int>() != d.centreX || centre.at(1).get<int>() != d.centreY) {
            throw std::runtime_error("level " + std::to_string(id) + ", difference " + std::to_string(i + 1) +
                                     ": the tool's record is stale (its centre is not the template's)");
        }
        level.differences.push_back(d);
    }
    return level;
}

// (level, difference, gate); difference 0 names a rule over the whole level.
using Key = std::tuple<int, int, std::string>;

std::set<Key> ReadKnownFailures() {
    std::set<Key> known;
    std::ifstream in(KNOWN_FAILURES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        int level = 0, difference = 0;
        std::string gate;
        if (!(words >> level >> difference >> gate)) {
            throw std::runtime_error("bad line in " + KNOWN_FAILURES.string() + ": " + line);
        }
        known.emplace(level, difference, gate);
    }
    return known;
}

std::string Name(const Key& k) {
    return "level " + std::to_string(std::get<0>(k)) + ", difference " + std::to_string(std::get<1>(k)) + ", " +
           std::get<2>(k);
}

// The patch that would carry difference `index` of `level` if it were only the picture under it turned a
// little round the colour wheel: what a too faint recolour looks like.
void TurnFaintly(ShippedLevel& level, size_t index) {
    const levelgates::DifferenceInput& d = level.differences[index];
    for (int y = d.centreY - levelgates::PATCH_HALF; y <= d.centreY + levelgates::PATCH_HALF; ++y) {
        for (int x = d.centreX - levelgates::PATCH_HALF; x <= d.centreX + levelgates::PATCH_HALF; ++x) {
            const uint8_t* under = level.shown.At(x, y);
            uint8_t* out = level.copy.At(x, y);
            for (int k = 0; k < 3; ++k) {
                out[k] = static_cast<uint8_t>(std::lround(0.9 * under[k] + 0.1 * under[(k + 1) % 3]));
            }
        }
    }
    level.differences[index].kind = "recolour";
}

TEST(ShippedLevelGates, AFaintRecolourInPlaceOfAPatchIsCaught) {
    nlohmann::json measured = ReadJson(MEASURED);
    std::set<int> listed;
    for (const Key& k : ReadKnownFailures()) {
        listed.insert(std::get<0>(k));
    }
    for (const nlohmann::json& record : measured.at("levels")) {
        int id = record.at("id").get<int>();
        if (listed.count(id)) {
            continue;
        }
        ShippedLevel level = Load(id, record);
        ASSERT_TRUE(levelgates::CheckLevel(id, level.shown, level.copy, level.differences).Passed());
        TurnFaintly(level, 0);
        levelgates::Report report = levelgates::CheckLevel(id, level.shown, level.copy, level.differences);
        std::set<std::string> gates;
        for (const levelgates::Failure& f : report.failures) {
            // Nothing else changed: only the new recolour (and the level's count of kinds) can fail.
            EXPECT_TRUE(f.difference == 1 || f.gate == "recolours" || f.gate == "kinds") << f.message;
            gates.insert(f.gate);
        }
        EXPECT_TRUE(gates.count("faint")) << report.Text();
        EXPECT_TRUE(gates.count("recolour-similar")) << report.Text();
        return;
    }
    FAIL() << "no shipped level passes every gate";
}

TEST(ShippedLevelGates, EveryLevelPassesEveryGateOrFailsExactlyAsListed) {
    nlohmann::json catalogue = ReadJson(ASSETS / "levels.json");
    nlohmann::json measured = ReadJson(MEASURED);
    std::map<int, nlohmann::json> records;
    for (const nlohmann::json& r : measured.at("levels")) {
        records[r.at("id").get<int>()] = r;
    }
    std::set<Key> known = ReadKnownFailures();
    std::set<Key> found;
    std::map<Key, std::string> messages;
    size_t levels = 0;
    for (const nlohmann::json& entry : catalogue.at("levels")) {
        int id = entry.at("id").get<int>();
        ASSERT_TRUE(records.count(id)) << "level " << id << " has no record in " << MEASURED;
        ShippedLevel level = Load(id, records[id]);
        levelgates::Report report = levelgates::CheckLevel(id, level.shown, level.copy, level.differences);
        for (const levelgates::Failure& f : report.failures) {
            Key k{id, f.difference, f.gate};
            found.insert(k);
            messages[k] += f.message + "\n";
        }
        ++levels;
    }
    EXPECT_GE(levels, 40u) << "the catalogue lost levels";
    for (const Key& k : found) {
        EXPECT_TRUE(known.count(k)) << messages[k];
    }
    for (const Key& k : known) {
        EXPECT_TRUE(found.count(k)) << Name(k) << " is listed in " << KNOWN_FAILURES.filename()
                                    << " but passes that gate now: take it off the list";
    }
}

}  // namespace
