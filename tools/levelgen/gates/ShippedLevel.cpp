/*
 * Rebuilds a level from the game's assets so that it can be measured like a freshly made one. The
 * photo comes out of an asset bundle and is scaled to the picture area, then each answer in the
 * level's template places one patch file on a second copy. The tool's record supplies the kinds of
 * change and is compared with the template on the way, by count and by centre. The first mismatch
 * or unreadable asset ends the load with an exception.
 */
#include "ShippedLevel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"

namespace levelgates {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector and no error here; the caller learns of it
// from what the decoder makes of the bytes.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Pixels FromTexture(const engine::Texture& texture) {
    Pixels p;
    p.width = texture.width();
    p.height = texture.height();
    // DrawPatch accepts a patch only with 4 channels; ScaleToRgb reads the first three and drops
    // the alpha.
    p.channels = 4;
    p.data = texture.pixels();
    return p;
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// The top-left corner of the patch over an answer rectangle placed at `x`, `y` (from the picture's
// centre, y up), in picture pixels from the top-left, as the game lays it.
std::pair<int, int> PatchCorner(double x, double y) {
    // An answer at 0, 0 gives 540 - 67.5 = 472.5 and 360 - 67.5 = 292.5, which lround takes to 473
    // and 293. Adding PATCH_HALF then yields 540, 360, the picture's centre.
    double left = x + PICTURE_WIDTH / 2.0 - PATCH_SIZE / 2.0;
    double top = PICTURE_HEIGHT / 2.0 - y - PATCH_SIZE / 2.0;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

}  // namespace

nlohmann::json ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return nlohmann::json::parse(in);
}

ShippedLevel LoadShippedLevel(const fs::path& assets, int id, const nlohmann::json& record) {
    ShippedLevel level;
    level.id = id;
    std::string error;
    // Ids start at 1 and packs hold ten levels: level 27 is in pack 26 / 10 = 2, as photo 26 % 10
    // + 1 = 7, so "pack_002" and "Level_007a".
    int pack = (id - 1) / 10;
    auto bundle = engine::AssetBundle::Open(assets / "StreamingAssets/AssetBundles/pictures" / ("pack_" + Number(pack)),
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
    level.shown = ScaleToRgb(FromTexture(*photo), PICTURE_WIDTH, PICTURE_HEIGHT);
    level.copy = level.shown;

    nlohmann::json tmpl = ReadJsonFile(assets / "Levels" / ("Picture_" + Number(id) + ".json"));
    // Stays null, with size 0, when the template has no "Answers" child, so the count check below
    // also catches that case.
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
    // Answers and record entries are paired by position, and patch files are numbered from 1 in
    // the same order. Reordering one of them alone breaks the match.
    for (size_t i = 0; i < answers.size(); ++i) {
        const nlohmann::json& pos = answers[i].at("rect").at("pos");
        auto [left, top] = PatchCorner(pos.at(0).get<double>(), pos.at(1).get<double>());
        fs::path file = assets / "Diffs" / (Number(id) + "_" + Number(static_cast<int>(i) + 1) + ".png");
        auto patch = engine::Texture::Decode(ReadFile(file), &error);
        if (!patch) {
            throw std::runtime_error(file.string() + " does not decode: " + error);
        }
        DrawPatch(level.copy, FromTexture(*patch), left, top);
        DifferenceInput d;
        d.centreX = left + PATCH_HALF;
        d.centreY = top + PATCH_HALF;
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

}  // namespace levelgates
