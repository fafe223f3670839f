/*
 * Turns a finished level into the game's asset files and keeps the shared JSON catalogues in step.
 * Write puts out the picture, thumbnail, patches, clue pictures and template first. It then merges
 * the level into levels.json, authors.json and the measures file by dropping the entry with the
 * same id, appending the new one and sorting, so building a level again replaces it. WriteChapters
 * reads the measures and levels.json back to order and check the story's chapters, so the levels a
 * story lists must have been written before it runs.
 */
#include "LevelWriter.h"

#include "ClueFramer.h"
#include "Imaging.h"
#include "PatchCutter.h"
#include "PicturePack.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace levelgen {

namespace {

using ordered = nlohmann::ordered_json;

// A bare file name has an empty parent path, which create_directories would reject as an error, so
// that case is skipped. Folders that already exist are left as they are.
void MakeParent(const std::filesystem::path& path) {
    if (!path.parent_path().empty()) {
        std::filesystem::create_directories(path.parent_path());
    }
}

// Binary mode keeps JPEG and PNG bytes from being changed by newline translation. A stream that
// could not be opened stays in its failed state through the write, so the one check at the end
// also reports an unopenable path.
void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    MakeParent(path);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw LevelError("cannot write '" + path.string() + "'");
    }
}

// The final newline is added here, so callers pass their text without one.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    MakeParent(path);
    std::ofstream out(path);
    out << text << '\n';
    if (!out) {
        throw LevelError("cannot write '" + path.string() + "'");
    }
}

// A file that cannot be opened gives the fallback, which lets the first level start a catalogue
// from nothing. A file that opens but does not parse throws instead. Falling back there would make
// the caller overwrite a damaged catalogue with one holding a single entry.
ordered ReadJson(const std::filesystem::path& path, ordered fallback) {
    std::ifstream in(path);
    if (!in) {
        return fallback;
    }
    try {
        return ordered::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw LevelError("'" + path.string() + "' is not valid JSON: " + e.what());
    }
}

// Rounds to the nearest multiple of `step`: 12.3456 with step 0.01 becomes 1235 steps, so 12.35.
// This keeps the measures short and stops tiny numeric changes from showing up in the file.
double Round(double v, double step) { return std::round(v / step) * step; }

// One entry per line keeps the catalogues readable and their diffs small.
std::string DumpList(const ordered& list, const std::string& indent) {
    // The opening bracket gets no indent because the caller places it after a key or at the start
    // of the file. Entries sit two spaces deeper than `indent`, the closing bracket exactly at it.
    std::string out = "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
        out += indent + "  " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
    }
    return out + indent + "]";
}

}  // namespace

LevelWriter::LevelWriter(std::filesystem::path assetsFolder, std::filesystem::path measuredFile)
    : assets(std::move(assetsFolder)), measured(std::move(measuredFile)) {}

// Three is a minimum width, not a limit: 7 gives "007" and 1234 gives "1234". Sixteen bytes hold
// any 32-bit int with its sign and terminator.
std::string LevelWriter::Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// The answer paths and the answer nodes are filled in one loop so that path "Answers/3" names the
// third node. Numbering starts at 1 in the order of `differences`, the same order in which Write
// numbers the patch files, so the two must change together.
std::string LevelWriter::TemplateJson(const Level& level) {
    std::string name = "Picture_" + Number(level.id);
    ordered answers = ordered::array();
    ordered answerNodes = ordered::array();
    for (size_t i = 0; i < level.differences.size(); ++i) {
        std::string n = std::to_string(i + 1);
        answers.push_back("Answers/" + n);
        cv::Point2d pos = PatchCutter::AnswerPosition(level.differences[i].centre);
        answerNodes.push_back(
            ordered{{"name", n},
                    {"active", false},
                    {"rect", {{"pos", {pos.x, pos.y}}, {"size", {PATCH_SIZE, PATCH_SIZE}}}},
                    {"components", ordered::array({ordered{{"type", "Image"}, {"color", "#FFFFFF00"}}})}});
    }
    // The ordered JSON type keeps members in the order they are listed here, so the same level
    // always gives the same text. The sprite path at the end has to match the thumbnail name that
    // Write uses.
    ordered doc{
        {"format", 1},
        {"name", name},
        {"rect", {{"size", {PICTURE_WIDTH, PICTURE_HEIGHT}}}},
        {"components", ordered::array({ordered{{"type", "PictureArea"},
                                               {"image", "Image"},
                                               {"correctMarkPrefab", "Prefabs/CorrectMark"},
                                               {"wrongMarkPrefab", "Prefabs/WrongMark"},
                                               {"answerTransforms", answers}}})},
        {"children",
         ordered::array(
             {ordered{{"name", "Image"},
                      {"rect", {{"anchor", "stretch"}}},
                      {"components", ordered::array({ordered{{"type", "Image"},
                                                             {"sprite", "Levels/Thumbs/Level_" + Number(level.id)}}})}},
              ordered{{"name", "Answers"}, {"rect", {{"anchor", "stretch"}}}, {"children", answerNodes}}})}};
    return doc.dump(2);
}

// Files are written one after another, so an exception part way leaves the earlier ones on disk. A
// later successful run for the same id writes over them.
void LevelWriter::Write(const Level& level) const {
    std::string n = Number(level.id);
    PicturePack::Put(PicturePack::PathFor(assets, level.id), PicturePack::EntryFor(level.id), level.shownJpeg);

    cv::Mat thumb;
    // Integer division gives the height: 256 * 720 / 1080 is 170, rounded down. Area interpolation
    // averages the source pixels under each target pixel, which avoids shimmering patterns when
    // shrinking this far.
    cv::resize(level.base, thumb, cv::Size(THUMB_WIDTH, THUMB_WIDTH * PICTURE_HEIGHT / PICTURE_WIDTH), 0, 0,
               cv::INTER_AREA);
    WriteBytes(assets / "Levels" / "Thumbs" / ("Level_" + n + ".jpg"), Imaging::EncodeJpeg(thumb, 85));

    // Clears the patches of an earlier build first. If the level had six differences and now has
    // four, files 005 and 006 would otherwise stay behind. Removing a file that does not exist is
    // not an error.
    for (int i = 1; i <= MAX_DIFFERENCES; ++i) {
        std::filesystem::remove(assets / "Diffs" / (n + "_" + Number(i) + ".png"));
    }
    ordered clues = ordered::array();
    for (size_t i = 0; i < level.differences.size(); ++i) {
        const Difference& d = level.differences[i];
        cv::Mat patch = PatchCutter::Cut(level.edited, d.mask, d.centre);
        WriteBytes(assets / "Diffs" / (n + "_" + Number(static_cast<int>(i) + 1) + ".png"), Imaging::EncodePng(patch));
        if (!d.clueKey.empty()) {
            ClueFramer::Card card = ClueFramer::Frame(d.clueObject, level.edited, d.objectBox, d.mask);
            WriteBytes(assets / "Clues" / (d.clueKey + ".png"), Imaging::EncodePng(card.picture));
            WriteBytes(assets / "Clues" / (d.clueKey + "_shape.png"), Imaging::EncodePng(card.shape));
            // The order is the position among all the level's differences, not among its clues:
            // with keys on the second and fourth only, the orders are 2 and 4.
            clues.push_back(ordered{{"order", i + 1}, {"key", d.clueKey}});
        }
    }
    WriteText(assets / "Levels" / ("Picture_" + n + ".json"), TemplateJson(level));

    ordered levels = ReadJson(assets / "levels.json", ordered{{"levels", ordered::array()}});
    ordered list = ordered::array();
    for (const ordered& e : levels.at("levels")) {
        // Leaving out the old entry is what makes a rebuild replace it rather than add a
        // duplicate.
        if (e.at("id").get<int>() != level.id) {
            list.push_back(e);
        }
    }
    list.push_back(ordered{{"id", level.id}, {"clues", clues}});
    // Sorting by id makes the file independent of the order in which levels are built.
    std::sort(list.begin(), list.end(),
              [](const ordered& a, const ordered& b) { return a.at("id").get<int>() < b.at("id").get<int>(); });
    // The file is rebuilt around the list alone, so `levels` is its only top-level member. The
    // measures file below is treated differently: its other members survive.
    WriteText(assets / "levels.json", "{\n  \"levels\": " + DumpList(list, "  ") + "\n}");

    // This catalogue is a bare array whose entries are keyed by `level`, not `id`, hence the
    // different fallback and comparison.
    ordered authors = ReadJson(assets / "authors.json", ordered::array());
    ordered credits = ordered::array();
    for (const ordered& e : authors) {
        if (e.at("level").get<int>() != level.id) {
            credits.push_back(e);
        }
    }
    credits.push_back(ordered{{"level", level.id}, {"author", level.credit.author}, {"url", level.credit.url}});
    std::sort(credits.begin(), credits.end(),
              [](const ordered& a, const ordered& b) { return a.at("level").get<int>() < b.at("level").get<int>(); });
    WriteText(assets / "authors.json", DumpList(credits, ""));

    // The measures are read back by WriteChapters, which relies on `id` and `difficulty` being
    // present in each entry.
    ordered report = ReadJson(measured, ordered{{"levels", ordered::array()}});
    ordered entries = ordered::array();
    for (const ordered& e : report.at("levels")) {
        if (e.at("id").get<int>() != level.id) {
            entries.push_back(e);
        }
    }
    ordered diffs = ordered::array();
    for (const Difference& d : level.differences) {
        // Each step suits its measure's scale. The share of the picture needs the finest one: of
        // 1080 x 720 = 777600 pixels, a change of 1600 is only about 0.00206.
        diffs.push_back(ordered{{"kind", d.kind},
                                {"centre", {d.centre.x, d.centre.y}},
                                {"deltaE", Round(d.visibility.deltaE, 0.01)},
                                {"ssim", Round(d.visibility.ssim, 0.001)},
                                {"changedArea", Round(d.visibility.changedArea, 0.001)},
                                {"clutter", Round(d.visibility.clutter, 0.001)},
                                {"contrast", Round(d.visibility.contrast, 0.01)},
                                {"pictureShare", Round(d.visibility.pictureShare, 0.00001)},
                                {"difficulty", Round(d.difficulty, 0.001)}});
    }
    entries.push_back(ordered{{"id", level.id},
                              {"source", level.source},
                              {"difficulty", Round(level.difficulty, 0.1)},
                              {"differences", diffs}});
    std::sort(entries.begin(), entries.end(),
              [](const ordered& a, const ordered& b) { return a.at("id").get<int>() < b.at("id").get<int>(); });
    report["levels"] = entries;
    WriteText(measured, report.dump(2));
}

void LevelWriter::WriteChapters(const std::filesystem::path& story) const {
    // The null fallback marks a missing story file, so it can be told apart from an empty object,
    // which is accepted and gives empty chapter lists.
    ordered source = ReadJson(story, ordered());
    if (source.is_null()) {
        throw LevelError("cannot read story file '" + story.string() + "'");
    }
    ordered report = ReadJson(measured, ordered{{"levels", ordered::array()}});
    std::map<int, double> difficulty;
    for (const ordered& e : report.at("levels")) {
        difficulty[e.at("id").get<int>()] = e.at("difficulty").get<double>();
    }
    ordered levels = ReadJson(assets / "levels.json", ordered{{"levels", ordered::array()}});
    std::map<int, int> clueCount;
    for (const ordered& e : levels.at("levels")) {
        clueCount[e.at("id").get<int>()] = static_cast<int>(e.at("clues").size());
    }
    // Runs once for each of the two chapter lists; a list absent from the story counts as empty.
    // Both are built before anything is written, so a bad chapter leaves the existing
    // chapters.json untouched.
    auto build = [&](const char* member) {
        ordered out = ordered::array();
        for (const ordered& chapter : source.value(member, ordered::array())) {
            std::vector<int> ids = chapter.at("levels").get<std::vector<int>>();
            int clues = 0;
            for (int id : ids) {
                // Tested with count because indexing the map would insert a difficulty of 0 and
                // hide the missing level.
                if (!difficulty.count(id)) {
                    throw LevelError("chapter '" + chapter.at("title").get<std::string>() + "' lists level " +
                                     std::to_string(id) + ", which has not been generated");
                }
                // Indexing is intended here: a level without an entry in levels.json simply adds 0
                // clues.
                clues += clueCount[id];
            }
            if (clues > 8) {
                throw LevelError("chapter '" + chapter.at("title").get<std::string>() + "' has " +
                                 std::to_string(clues) + " clues; the case file holds at most 8");
            }
            // Stable, so levels of equal difficulty keep the story's order. Ids 3, 5, 9 with
            // difficulties 40.2, 12.5, 40.2 come out as 5, 3, 9.
            std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return difficulty[a] < difficulty[b]; });
            // Starting from a copy carries the title and any other members of the chapter through;
            // only its levels are replaced.
            ordered entry = chapter;
            entry["levels"] = ids;
            out.push_back(entry);
        }
        return out;
    };
    ordered chapters{{"chapters", build("chapters")}, {"keyword_chapters", build("keyword_chapters")}};
    WriteText(assets / "chapters.json", chapters.dump(2));
}

}  // namespace levelgen
