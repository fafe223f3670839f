// The art pool grows with the levels: no object is seen in more than ten levels, and no two levels show the
// same arrangement of things (a level built twice from one scene with other differences, or a copy of
// another level's picture).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelGates.h"
#include "ShippedLevel.h"

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = CASEBOOK_ASSETS_DIR;
const fs::path MANIFESTS = fs::path(CASEBOOK_SOURCE_DIR) / "content/levels";
const fs::path MEASURED = MANIFESTS / "measured.json";

constexpr size_t MOST_LEVELS_PER_OBJECT = 10;

// Every picture of an object a manifest names: in the scene, in its pool of additions and swaps, as an
// added difference or an authored spot of a photograph.
void CollectObjects(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        size_t at = s.find("/stamps/");
        if (at != std::string::npos) {
            out.insert(s.substr(at + 8));
        }
    } else if (node.is_structured()) {
        for (const nlohmann::json& child : node) {
            CollectObjects(child, out);
        }
    }
}

std::map<std::string, std::set<int>> LevelsPerObject() {
    std::map<std::string, std::set<int>> uses;
    for (const fs::directory_entry& e : fs::directory_iterator(MANIFESTS)) {
        std::string name = e.path().filename().string();
        bool manifest =
            (name.rfind("level_", 0) == 0 || name.rfind("photo_", 0) == 0) && e.path().extension() == ".json";
        if (!manifest) {
            continue;
        }
        nlohmann::json m = levelgates::ReadJsonFile(e.path());
        std::set<std::string> objects;
        CollectObjects(m, objects);
        for (const std::string& o : objects) {
            uses[o].insert(m.at("id").get<int>());
        }
    }
    return uses;
}

std::string Levels(const std::set<int>& ids) {
    std::string out;
    for (int id : ids) {
        out += (out.empty() ? "" : ", ") + std::to_string(id);
    }
    return out;
}

TEST(LevelVariety, NoObjectIsSeenInMoreThanTenLevels) {
    std::map<std::string, std::set<int>> uses = LevelsPerObject();
    ASSERT_GE(uses.size(), 100u) << "the manifests in " << MANIFESTS << " name too few objects to be the game's";
    for (const auto& [object, levels] : uses) {
        EXPECT_LE(levels.size(), MOST_LEVELS_PER_OBJECT)
            << object << " is in " << levels.size() << " levels (" << Levels(levels) << ")";
    }
}

// A picture at a quarter of its size in lightness: what it shows, without the finest detail.
constexpr int SHRINK = 4;

struct Small {
    int width = 0, height = 0;
    std::vector<float> light;
};

Small Shrink(const levelgates::Pixels& p) {
    Small s{p.width / SHRINK, p.height / SHRINK, {}};
    s.light.assign(static_cast<size_t>(s.width) * static_cast<size_t>(s.height), 0.0f);
    for (int y = 0; y < s.height * SHRINK; ++y) {
        for (int x = 0; x < s.width * SHRINK; ++x) {
            const uint8_t* px = p.At(x, y);
            int cell = y / SHRINK * s.width + x / SHRINK;
            s.light[static_cast<size_t>(cell)] +=
                static_cast<float>(0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2]) / (SHRINK * SHRINK);
        }
    }
    return s;
}

// Where a picture's things are: the places of its strong lightness edges, the outlines of its objects
// (a plain or blurred backdrop has none).
std::vector<bool> Outlines(const Small& s) {
    std::vector<bool> edge(s.light.size(), false);
    for (int y = 1; y + 1 < s.height; ++y) {
        for (int x = 1; x + 1 < s.width; ++x) {
            int here = y * s.width + x;
            auto at = [&](int offset) {
                int i = here + offset;
                return s.light[static_cast<size_t>(i)];
            };
            float gx = at(1) - at(-1), gy = at(s.width) - at(-s.width);
            edge[static_cast<size_t>(here)] = gx * gx + gy * gy > 30.0f * 30.0f;
        }
    }
    return edge;
}

// The share of two pictures' outlines that lie in the same places (intersection over union): a level's
// two copies differ only where its five changes are; two scenes of their own, even on one backdrop,
// share little more than a shelf's planks.
double Likeness(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

// Above this two pictures are one arrangement. A level and its own second copy measure above 0.8; the closest
// two different shipped levels about 0.35.
constexpr double SAME_ARRANGEMENT = 0.6;

TEST(LevelVariety, NoTwoLevelsShowTheSameArrangement) {
    nlohmann::json measured = levelgates::ReadJsonFile(MEASURED);
    std::vector<std::pair<int, std::vector<bool>>> shown;
    double leastSelfLikeness = 1.0;
    for (const nlohmann::json& record : measured.at("levels")) {
        int id = record.at("id").get<int>();
        levelgates::ShippedLevel level = levelgates::LoadShippedLevel(ASSETS, id, record);
        shown.emplace_back(id, Outlines(Shrink(level.shown)));
        // The measure must see a level's own second copy as its arrangement, or it could not catch a copy.
        leastSelfLikeness = std::min(leastSelfLikeness, Likeness(shown.back().second, Outlines(Shrink(level.copy))));
    }
    ASSERT_GE(shown.size(), 40u);
    EXPECT_GT(leastSelfLikeness, SAME_ARRANGEMENT) << "a level's second copy no longer reads as its own arrangement";
    double closest = -1;
    std::string closestPair;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            double likeness = Likeness(shown[i].second, shown[j].second);
            EXPECT_LT(likeness, SAME_ARRANGEMENT)
                << "levels " << shown[i].first << " and " << shown[j].first << " show one arrangement";
            if (likeness > closest) {
                closest = likeness;
                closestPair = std::to_string(shown[i].first) + " and " + std::to_string(shown[j].first);
            }
        }
    }
    std::cout << "closest two levels: " << closestPair << " at " << closest << ", a level and its copy at least "
              << leastSelfLikeness << "\n";
}

}  // namespace
