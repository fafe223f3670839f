/*
 * Composes scenes from JSON manifests written into temporary folders and checks the layout rules,
 * the edits and the finished levels. Manifest feeds LevelBuilder::FromScene, which goes all the
 * way to a level with differences. MetricManifest feeds Scene::FromManifest, so that the placed
 * objects can be inspected directly. The edit test follows the order the scene needs: render the
 * objects, get an edit function for that picture, then try it at the candidate points. Fixed seeds
 * drive the random draws.
 */
#include "Fixtures.h"
#include "LevelBuilder.h"
#include "Random.h"
#include "Scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace levelgen {
namespace {

// The stamps and the background must be on disk before the manifest is used, because it names them
// by bare file names relative to dir. Five differences are asked for: one fixed "add" that carries
// the clue, and four whose kind is left open.
nlohmann::json Manifest(const std::filesystem::path& dir, const std::string& layout) {
    std::string red = test::WriteStamp(dir, "red", {30, 30, 220, 255}, false);
    std::string blue = test::WriteStamp(dir, "blue", {220, 90, 30, 255}, true);
    std::string green = test::WriteStamp(dir, "green", {40, 200, 60, 255}, false);
    cv::imwrite((dir / "table.png").string(), test::BusyPicture(1200, 800, 0, 3));
    nlohmann::json m = {
        {"id", 9},
        {"seed", 3},
        {"background", {{"image", "table.png"}, {"blur", 6}}},
        {"layout", {{"type", layout}, {"horizon", 260}, {"shelves", {230, 470, 700}}}},
        {"objects",
         {{{"image", "red.png"}, {"size", {60, 90}}, {"count", 8}},
          {{"image", "blue.png"}, {"size", {60, 90}}, {"count", 8}},
          {{"image", "green.png"}, {"size", {60, 90}}, {"count", 6}}}},
        {"differences",
         {{{"kind", "add"}, {"image", "green.png"}, {"clue", "green_thing"}},
          {{"kind", "any"}},
          {{"kind", "any"}},
          {{"kind", "any"}},
          {{"kind", "any"}}}},
    };
    (void)red;
    (void)blue;
    (void)green;
    return m;
}

TEST(Scene, ComposedLevelsHaveCleanObjectDifferencesInEveryLayout) {
    for (const char* layout : {"scatter", "ground", "shelf"}) {
        std::filesystem::path dir = test::TempFolder(std::string("scene_") + layout);
        Level level = LevelBuilder::FromScene(Manifest(dir, layout), dir);
        ASSERT_EQ(level.differences.size(), 5u) << layout;
        std::set<std::string> kinds;
        int clues = 0;
        for (const Difference& d : level.differences) {
            kinds.insert(d.kind);
            // Counts the differences with a clue; only the "add" entry of the manifest has one, so
            // the sum must be 1.
            clues += d.clueKey.empty() ? 0 : 1;
            EXPECT_TRUE(std::set<std::string>({"remove", "recolour", "swap", "mirror", "move", "add"}).count(d.kind))
                << d.kind;
            // The edited copy differs from the shown one only under the difference masks.
            EXPECT_GT(cv::countNonZero(d.mask), 0);
            if (!d.clueKey.empty()) {
                EXPECT_EQ(d.kind, "add");
                EXPECT_EQ(d.clueObject.channels(), 4);
            }
        }
        EXPECT_EQ(clues, 1) << layout;
        // "add" is one of the kinds already, so the four open differences must bring at least two
        // others between them.
        EXPECT_GE(kinds.size(), 3u) << layout << ": the differences should not all be of one kind";
        cv::Mat anyMask = cv::Mat::zeros(level.base.size(), CV_8U);
        for (const Difference& d : level.differences) {
            anyMask |= d.mask;
        }
        cv::Mat diff;
        cv::absdiff(level.base, level.edited, diff);
        cv::Mat outside;
        cv::cvtColor(diff, outside, cv::COLOR_BGR2GRAY);
        // Blanks every pixel that some difference mask covers, so whatever is still nonzero was
        // changed outside all of them. The conversion to grey comes first because countNonZero
        // takes a single channel.
        outside.setTo(0, anyMask);
        EXPECT_EQ(cv::countNonZero(outside), 0) << layout << ": edits leaked outside their patches";
    }
}

TEST(Scene, UnknownLayoutOrKindIsRefused) {
    std::filesystem::path dir = test::TempFolder("scene_bad");
    // The manifest is built afresh before each bad value, so each refusal is caused by one wrong
    // entry and not by one left over from the case before.
    nlohmann::json m = Manifest(dir, "scatter");
    m["layout"]["type"] = "spiral";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
    m = Manifest(dir, "scatter");
    m["differences"][1]["kind"] = "explode";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
    m = Manifest(dir, "scatter");
    m["objects"][0]["image"] = "missing.png";
    EXPECT_THROW(LevelBuilder::FromScene(m, dir), LevelError);
}

// A scene of many objects given in centimetres, for the layout checks.
nlohmann::json MetricManifest(const std::filesystem::path& dir, const std::string& layout) {
    test::WriteStamp(dir, "key", {30, 30, 220, 255}, false);
    test::WriteStamp(dir, "mug", {220, 90, 30, 255}, true);
    test::WriteStamp(dir, "kettle", {40, 200, 60, 255}, false);
    cv::imwrite((dir / "table.png").string(), test::BusyPicture(1200, 800, 0, 3));
    // The tests rely on the order of the objects: key, mug and kettle become stamps 0, 1 and 2.
    // There is no list of differences, since this manifest goes to Scene::FromManifest and not
    // through the level builder.
    return {
        {"id", 9},
        {"seed", 5},
        {"background", {{"image", "table.png"}}},
        {"layout",
         {{"type", layout},
          {"scale", 14},
          {"exponent", 0.75},
          {"horizon", 300},
          {"shelves", {230, 470, 700}},
          {"rows", 2}}},
        {"objects",
         {{{"image", "key.png"}, {"cm", 7}, {"count", 20}},
          {{"image", "mug.png"}, {"cm", 11}, {"count", 16}},
          {{"image", "kettle.png"}, {"cm", 24}, {"count", 12}}}},
    };
}

TEST(Scene, ObjectsKeepTheirRealSizeOrderAndTheSceneIsBusy) {
    for (const char* layout : {"scatter", "ground", "shelf"}) {
        std::filesystem::path dir = test::TempFolder(std::string("metric_") + layout);
        Random random(5);
        Scene scene = Scene::FromManifest(MetricManifest(dir, layout), dir, random);
        std::map<int, std::vector<double>> sizes;
        for (const SceneObject& o : scene.Objects()) {
            // On the ground, objects further back are drawn smaller: compare sizes at the front.
            double depth = scene.GetLayout() == Scene::Layout::Ground ? 0.68 + 0.32 * (scene.BaseY(o) - 300) / 420.0
                           : o.shade < 1                              ? 0.9
                                                                      : 1.0;
            // Dividing by depth undoes the shrinking. On the ground, a foot at y 510 gives 0.68 +
            // 0.32 * 210 / 420 = 0.84, so an object drawn at size 42 counts as 50.
            sizes[o.stamp].push_back(o.size / depth);
        }
        // Must stop the test here: sizes[0] on a missing stamp would insert an empty list, and its
        // mean would be 0 / 0.
        ASSERT_EQ(sizes.size(), 3u) << layout;
        auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); };
        double key = mean(sizes[0]), mug = mean(sizes[1]), kettle = mean(sizes[2]);
        EXPECT_LT(key, mug) << layout << ": a key is smaller than a mug";
        EXPECT_LT(mug, kettle) << layout << ": a mug is smaller than a kettle";
        // For the 7 cm key, 14 * 7 ^ 0.75 is about 60.2, with 10 percent allowed either way. The
        // kettle should be about 2.52 times as large, not 24 / 7 = 3.43 times, because the
        // exponent below 1 narrows the range.
        if (scene.GetLayout() != Scene::Layout::Shelf) {
            // Shelves shrink what is too tall for them; elsewhere sizes follow scale * cm ^ exponent.
            EXPECT_NEAR(key, 14 * std::pow(7.0, 0.75), 14 * std::pow(7.0, 0.75) * 0.1) << layout;
            EXPECT_NEAR(kettle / key, std::pow(24.0 / 7.0, 0.75), 0.2) << layout;
        }
        // The manifest asks for 20 + 16 + 12 = 48 objects; the check accepts a scene that holds
        // fewer, down to 30.
        EXPECT_GE(scene.Objects().size(), 30u) << layout << ": a busy scene";
    }
}

TEST(Scene, StandingObjectsRestOnTheirSurface) {
    for (const char* layout : {"ground", "shelf"}) {
        std::filesystem::path dir = test::TempFolder(std::string("surface_") + layout);
        Random random(8);
        Scene scene = Scene::FromManifest(MetricManifest(dir, layout), dir, random);
        for (size_t i = 0; i < scene.Objects().size(); ++i) {
            const SceneObject& o = scene.Objects()[i];
            double base = scene.BaseY(o);
            // y grows downwards, so a foot on the ground has a value between the horizon and the
            // bottom edge of the picture.
            if (scene.GetLayout() == Scene::Layout::Ground) {
                EXPECT_GE(base, scene.Horizon()) << "object " << i << " floats above the ground";
                EXPECT_LE(base, PICTURE_HEIGHT) << "object " << i << " stands below the picture";
            } else {
                // Each object's foot is on the top face of one plank (front or back row), not in the air.
                bool onPlank = false;
                for (int top : scene.ShelfTops()) {
                    onPlank = onPlank || (base >= top && base <= top + Scene::PLANK_TOP + 1);
                }
                EXPECT_TRUE(onPlank) << "object " << i << " with its foot at " << base << " is off every shelf";
                // The right edge from br() is exclusive, so a sprite may touch the side post
                // without overlapping it.
                cv::Rect r = scene.SpriteRect(o);
                EXPECT_GE(r.x, Scene::POST_WIDTH) << "object " << i << " stands in the side post";
                EXPECT_LE(r.br().x, PICTURE_WIDTH - Scene::POST_WIDTH) << "object " << i << " stands in the side post";
            }
        }
    }
}

TEST(Scene, EditsOnlyTouchObjectsThatSuitThem) {
    std::filesystem::path dir = test::TempFolder("scene_suits");
    test::WriteStamp(dir, "grey", {128, 128, 128, 255}, true);
    nlohmann::json m = MetricManifest(dir, "scatter");
    m["objects"] = {{{"image", "grey.png"}, {"cm", 9}, {"count", 30}}};
    Random random(2);
    Scene scene = Scene::FromManifest(m, dir, random);
    cv::Mat shown = scene.Render(scene.Objects());
    // A grey square has no colour to turn and looks the same mirrored: both edits refuse it everywhere.
    for (const char* kind : {"recolour", "mirror"}) {
        EditFunction edit = scene.Edit(kind, "", shown);
        int made = 0;
        for (cv::Point c : scene.Candidates(random)) {
            // An edit that does not suit the object at this point returns an empty result, which
            // counts as 0.
            made += edit(shown, c, random) ? 1 : 0;
        }
        EXPECT_EQ(made, 0) << kind;
    }
    // Moves go far enough to see: the moved object's centre shifts by at least half its size.
    EditFunction move = scene.Edit("move", "", shown);
    int moves = 0;
    for (cv::Point c : scene.Candidates(random)) {
        std::optional<EditResult> r = move(shown, c, random);
        if (r) {
            ++moves;
            cv::Rect box = cv::boundingRect(r->mask);
            // The mask has to span the old and the new place together. For an object of size 100
            // the longer side must reach 1.4 * 100 * 0.9 = 126, more than the object alone would
            // cover. The first object's size serves for all, as the scene has one kind of object.
            EXPECT_GE(std::max(box.width, box.height), 1.4 * scene.Objects()[0].size * 0.9);
        }
    }
    // Without this the loop would also pass if every move were refused and no mask were ever
    // measured.
    EXPECT_GT(moves, 0);
}

TEST(Scene, EveryShelfIsFilledOnADrawnWallEvenWithFewObjects) {
    std::filesystem::path dir = test::TempFolder("shelf_fill");
    nlohmann::json m = MetricManifest(dir, "shelf");
    // One of each leaves three objects for three shelves, so the scene itself has to add more to
    // pass the width check below.
    for (nlohmann::json& o : m["objects"]) {
        o["count"] = 1;
    }
    m["background"] = {{"image", "procedural:plaster"}, {"tint", "#A89878"}};
    m["layout"]["plank"] = "#7A5230";
    Random random(4);
    Scene scene = Scene::FromManifest(m, dir, random);
    for (int top : scene.ShelfTops()) {
        int covered = 0;
        for (const SceneObject& o : scene.Objects()) {
            double base = scene.BaseY(o);
            // Only objects at full shade count towards the width. Those with a lower shade, which
            // the size test above treats as drawn at 0.9, are left out, so they cannot make a
            // sparse shelf look full.
            if (base >= top && base <= top + Scene::PLANK_TOP + 1 && o.shade == 1.0) {
                covered += scene.SpriteRect(o).width;
            }
        }
        EXPECT_GT(covered, (PICTURE_WIDTH - 2 * Scene::POST_WIDTH) / 2) << "the shelf at " << top << " is nearly empty";
    }
    // Drawn surfaces are no source files to credit.
    for (const std::string& source : scene.SourceFiles()) {
        EXPECT_EQ(source.find("procedural:"), std::string::npos) << source;
    }
}

}  // namespace
}  // namespace levelgen
