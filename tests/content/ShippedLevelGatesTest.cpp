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
#include "ShippedLevel.h"

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = CASEBOOK_ASSETS_DIR;
const fs::path MEASURED = fs::path(CASEBOOK_SOURCE_DIR) / "content/levels/measured.json";
const fs::path KNOWN_FAILURES = fs::path(CASEBOOK_SOURCE_DIR) / "tests/content/known_gate_failures.txt";

using levelgates::ShippedLevel;

ShippedLevel Load(int id, const nlohmann::json& record) { return levelgates::LoadShippedLevel(ASSETS, id, record); }

nlohmann::json ReadJson(const fs::path& path) { return levelgates::ReadJsonFile(path); }

// (level, difference, gate); difference 0 names a rule over the whole level.
using Key = std::tuple<int, int, std::string>;

// One failure a line, as level, difference and gate: "12 3 faint" becomes the key (12, 3,
// "faint"). A file that cannot be opened gives an empty set, so then no failure counts as known.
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
        // Reading stops after the third word, so a note may follow it on the same line. Fewer
        // words, or something other than a number in the first two places, throws rather than
        // dropping the entry.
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
    // Covers a square of 2 * PATCH_HALF + 1 pixels a side round the centre. Nothing is clipped
    // here, so the centre must lie at least PATCH_HALF inside the picture.
    for (int y = d.centreY - levelgates::PATCH_HALF; y <= d.centreY + levelgates::PATCH_HALF; ++y) {
        for (int x = d.centreX - levelgates::PATCH_HALF; x <= d.centreX + levelgates::PATCH_HALF; ++x) {
            const uint8_t* under = level.shown.At(x, y);
            uint8_t* out = level.copy.At(x, y);
            for (int k = 0; k < 3; ++k) {
                // Each channel takes a tenth of the next one, the last from the first: (200, 100,
                // 50) becomes (190, 95, 65). The weights add up to 1, so the result stays within a
                // byte. Reading from shown and not from copy keeps channels already changed out of
                // the mix.
                out[k] = static_cast<uint8_t>(std::lround(0.9 * under[k] + 0.1 * under[(k + 1) % 3]));
            }
        }
    }
    // The gates must judge the patch as a recolour, whatever kind the level gave it.
    level.differences[index].kind = "recolour";
}

TEST(ShippedLevelGates, AFaintRecolourInPlaceOfAPatchIsCaught) {
    nlohmann::json measured = ReadJson(MEASURED);
    // Levels with a known failure are skipped below, since the test needs one that starts with
    // none.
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
        // The untouched level has to pass first, so that a failure reported below comes from the
        // new patch.
        ASSERT_TRUE(levelgates::CheckLevel(id, level.shown, level.copy, level.differences).Passed());
        // Index 0 is difference 1 in the report, where 0 stands for a rule over the whole level.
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
        // One level is enough; the FAIL below is reached only if no measured level got this far.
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
        // Must come before records[id], which would quietly add a null record for an unknown id.
        ASSERT_TRUE(records.count(id)) << "level " << id << " has no record in " << MEASURED;
        ShippedLevel level = Load(id, records[id]);
        levelgates::Report report = levelgates::CheckLevel(id, level.shown, level.copy, level.differences);
        for (const levelgates::Failure& f : report.failures) {
            Key k{id, f.difference, f.gate};
            found.insert(k);
            // Texts are appended, so if a gate reports the same difference twice both messages are
            // shown.
            messages[k] += f.message + "\n";
        }
        ++levels;
    }
    EXPECT_GE(levels, 40u) << "the catalogue lost levels";
    // The two sets must match both ways: a failure that is not listed breaks this loop, and a
    // listed one that no longer occurs breaks the next, so an entry cannot outlive its failure.
    for (const Key& k : found) {
        EXPECT_TRUE(known.count(k)) << messages[k];
    }
    for (const Key& k : known) {
        EXPECT_TRUE(found.count(k)) << Name(k) << " is listed in " << KNOWN_FAILURES.filename()
                                    << " but passes that gate now: take it off the list";
    }
}

}  // namespace
