/*
 * Checks what the tool puts out: the patches cut from a picture, the answer positions, the level
 * template and the files and catalogues on disk. SmallLevel builds a real level from a generated
 * photo, LevelWriter turns it into text or files, and the tests read these back and compare them
 * with the level or with fixed values. The chapter test skips the building and writes small
 * catalogues by hand. Each test that writes files uses its own temporary folder.
 */
#include "Fixtures.h"
#include "LevelBuilder.h"
#include "LevelWriter.h"
#include "PatchCutter.h"
#include "PicturePack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace levelgen {
namespace {

// Parsing throws when the file is absent or malformed, so a catalogue that was not written fails
// the test at this point.
nlohmann::json Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// The photo is the same on each call; only the id and the seed vary. At 1200 x 800 it has the
// shape of the 1080 x 720 picture, and scaled by 0.9 its ground begins at row 270, just above row
// 280 where the BusyGround surface starts.
Level SmallLevel(int id, std::uint32_t seed) {
    PhotoRequest r;
    r.id = id;
    r.photo = test::BusyPicture();
    r.seed = seed;
    r.credit = {"A. Photographer", "https://creativecommons.org/licenses/by/4.0/", "CC-BY-4.0"};
    // The writer test searches the finished card for this colour, (0, 200, 255) in BGR, so a
    // change here needs new thresholds there.
    r.clues.push_back({test::Disc(cv::Scalar(0, 200, 255, 255)), 55, 70, "brass_key"});
    r.extras.push_back({test::Disc(cv::Scalar(200, 60, 40, 255)), 55, 70});
    r.surfaces.push_back(test::BusyGround());
    return LevelBuilder::FromPhoto(r);
}

TEST(PatchCutter, ClipsAtThePictureEdgeAndKeepsAlignment) {
    // Each pixel carries its own position, x in blue and y in green, both modulo 256: the one at
    // (300, 40) holds (44, 40, 0). A patch that is shifted even by one pixel shows wrong values.
    cv::Mat picture(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3);
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) {
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(x % 256), static_cast<uchar>(y % 256), 0);
        }
    }
    // A fully opaque mask, so transparency in a patch can only come from the picture's edge.
    cv::Mat mask(picture.size(), CV_8U, cv::Scalar(255));
    struct Case {
        cv::Point centre;
    };
    // One centre near the top left corner, one near the bottom right and one in the middle, where
    // the whole patch fits.
    for (Case c : {Case{{20, 30}}, Case{{1070, 715}}, Case{{540, 360}}}) {
        cv::Mat patch = PatchCutter::Cut(picture, mask, c.centre);
        ASSERT_EQ(patch.size(), cv::Size(PATCH_SIZE, PATCH_SIZE));
        ASSERT_EQ(patch.type(), CV_8UC4);
        for (int y = 0; y < PATCH_SIZE; ++y) {
            for (int x = 0; x < PATCH_SIZE; ++x) {
                // Maps a patch cell back to the picture. Cells beyond the edge must stay empty;
                // the rest may not slide over to fill them.
                cv::Point p = c.centre + cv::Point(x - PATCH_HALF, y - PATCH_HALF);
                const cv::Vec4b& v = patch.at<cv::Vec4b>(y, x);
                bool inside = p.x >= 0 && p.y >= 0 && p.x < PICTURE_WIDTH && p.y < PICTURE_HEIGHT;
                if (!inside) {
                    ASSERT_EQ(v[3], 0) << "outside the picture at " << p;
                } else {
                    ASSERT_EQ(v[3], 255);
                    ASSERT_EQ(v[0], p.x % 256) << "misaligned at " << p;
                    ASSERT_EQ(v[1], p.y % 256) << "misaligned at " << p;
                }
            }
        }
    }
}

// The origin is the middle of the picture, which falls between pixels: x becomes x - 539.5 and y
// becomes 359.5 - y. So (228, 219) gives (-311.5, 140.5).
TEST(PatchCutter, AnswerPositionIsCentredAndYUp) {
    EXPECT_EQ(PatchCutter::AnswerPosition({540, 360}), cv::Point2d(0.5, -0.5));
    cv::Point2d left = PatchCutter::AnswerPosition({228, 219});
    EXPECT_DOUBLE_EQ(left.x, -311.5);
    EXPECT_DOUBLE_EQ(left.y, 140.5);
    // The way back must return the exact pixel. The first centre, (67, 67), maps to (-472.5,
    // 292.5), as far out as a patch may sit.
    for (cv::Point c : {cv::Point(67, 67), cv::Point(1012, 652), cv::Point(300, 500)}) {
        EXPECT_EQ(PatchCutter::CentreOf(PatchCutter::AnswerPosition(c)), c);
    }
}

TEST(LevelWriter, TemplateHasTheAgreedShape) {
    Level level = SmallLevel(23, 4);
    nlohmann::json t = nlohmann::json::parse(LevelWriter::TemplateJson(level));
    EXPECT_EQ(t.at("format"), 1);
    EXPECT_EQ(t.at("name"), "Picture_023");
    EXPECT_EQ(t.at("rect").at("size"), nlohmann::json({1080, 720}));
    const nlohmann::json& area = t.at("components").at(0);
    EXPECT_EQ(area.at("type"), "PictureArea");
    EXPECT_EQ(area.at("image"), "Image");
    EXPECT_EQ(area.at("correctMarkPrefab"), "Prefabs/CorrectMark");
    EXPECT_EQ(area.at("wrongMarkPrefab"), "Prefabs/WrongMark");
    // These paths must match the names of the child nodes checked below, which are also numbered
    // from one.
    EXPECT_EQ(area.at("answerTransforms"),
              nlohmann::json({"Answers/1", "Answers/2", "Answers/3", "Answers/4", "Answers/5"}));
    const nlohmann::json& image = t.at("children").at(0);
    EXPECT_EQ(image.at("name"), "Image");
    EXPECT_EQ(image.at("rect").at("anchor"), "stretch");
    EXPECT_EQ(image.at("components").at(0).at("sprite"), "Levels/Thumbs/Level_023");
    const nlohmann::json& answers = t.at("children").at(1);
    EXPECT_EQ(answers.at("name"), "Answers");
    ASSERT_EQ(answers.at("children").size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const nlohmann::json& a = answers.at("children").at(i);
        EXPECT_EQ(a.at("name"), std::to_string(i + 1));
        EXPECT_EQ(a.at("active"), false);
        EXPECT_EQ(a.at("rect").at("size"), nlohmann::json({135, 135}));
        EXPECT_EQ(a.at("components").at(0).at("color"), "#FFFFFF00");
        auto pos = a.at("rect").at("pos").get<std::vector<double>>();
        // Turning the position back into a pixel ties answer i to difference i, so a changed order
        // would be caught.
        EXPECT_EQ(PatchCutter::CentreOf({pos[0], pos[1]}), level.differences[i].centre);
        // Half a patch is 67.5 units, so within these bounds the whole patch lies inside the
        // picture.
        EXPECT_LE(std::abs(pos[0]), 540 - 67.5);
        EXPECT_LE(std::abs(pos[1]), 360 - 67.5);
    }
}

TEST(LevelWriter, WritesEveryFileAndMergesTheCatalogues) {
    std::filesystem::path dir = test::TempFolder("writer");
    LevelWriter writer(dir / "assets", dir / "measured.json");
    Level first = SmallLevel(12, 1);
    writer.Write(first);
    writer.Write(SmallLevel(13, 2));
    writer.Write(SmallLevel(12, 3));  // rebuilding a level replaces its entries

    // Names inside the pack do not carry the level's id: the picture of level 12 is asked for as
    // Level_002a, while its thumbnail and patches are named 012.
    auto jpeg = PicturePack::Get(dir / "assets/StreamingAssets/AssetBundles/pictures/pack_001", "Level_002a.jpg");
    ASSERT_TRUE(jpeg.has_value());
    cv::Mat shown = cv::imdecode(*jpeg, cv::IMREAD_COLOR);
    // The width is brought to 1024 and the height follows: 720 * 1024 / 1080 = 682.7, rounded to
    // 683.
    EXPECT_EQ(shown.size(), cv::Size(1024, 683));
    EXPECT_TRUE(
        PicturePack::Get(dir / "assets/StreamingAssets/AssetBundles/pictures/pack_001", "Level_003a.jpg").has_value());
    cv::Mat thumb = cv::imread((dir / "assets/Levels/Thumbs/Level_012.jpg").string());
    EXPECT_EQ(thumb.cols, 256);
    for (int n = 1; n <= 5; ++n) {
        cv::Mat patch =
            cv::imread((dir / ("assets/Diffs/012_00" + std::to_string(n) + ".png")).string(), cv::IMREAD_UNCHANGED);
        ASSERT_EQ(patch.size(), cv::Size(135, 135));
        EXPECT_EQ(patch.channels(), 4);
    }
    cv::Mat clue = cv::imread((dir / "assets/Clues/brass_key.png").string(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(clue.size(), cv::Size(CLUE_WIDTH, CLUE_HEIGHT));
    EXPECT_EQ(clue.at<cv::Vec4b>(0, 0)[3], 0) << "corner outside the frame must be transparent";
    EXPECT_EQ(clue.at<cv::Vec4b>(CLUE_HEIGHT / 2, CLUE_WIDTH / 2)[3], 255);
    // Beside the card, the clue's cut-out on the same canvas: the disc, opaque where the
    // card shows it and transparent over the paper round it.
    cv::Mat shape = cv::imread((dir / "assets/Clues/brass_key_shape.png").string(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(shape.size(), clue.size());
    ASSERT_EQ(shape.channels(), 4);
    EXPECT_EQ(shape.at<cv::Vec4b>(0, 0)[3], 0);
    EXPECT_EQ(shape.at<cv::Vec4b>(40, 40)[3], 0) << "the paper of the card is not part of the shape";
    int inDisc = 0, outside = 0;
    for (int y = 0; y < shape.rows; ++y) {
        for (int x = 0; x < shape.cols; ++x) {
            // Skips partly transparent pixels, whose soft edge may mix in the colour of the paper.
            if (shape.at<cv::Vec4b>(y, x)[3] < 255) continue;
            const cv::Vec4b c = clue.at<cv::Vec4b>(y, x);
            (c[0] < 40 && c[1] > 170 && c[2] > 215 ? inDisc : outside) += 1;
        }
    }
    // Without this an empty shape would pass, since it has no pixel outside the disc either.
    EXPECT_GT(inDisc, 1000);
    EXPECT_EQ(outside, 0);

    nlohmann::json levels = Read(dir / "assets/levels.json").at("levels");
    // Three writes but two ids: the second level 12 must replace the first and still come before
    // 13.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].at("id"), 12);
    ASSERT_EQ(levels[0].at("clues").size(), 1u);
    EXPECT_EQ(levels[0].at("clues")[0].at("key"), "brass_key");
    int order = levels[0].at("clues")[0].at("order");
    EXPECT_GE(order, 1);
    EXPECT_LE(order, 5);
    nlohmann::json authors = Read(dir / "assets/authors.json");
    ASSERT_EQ(authors.size(), 2u);
    // Compares the whole object, so an additional field, such as the licence name given in the
    // credit, would fail.
    EXPECT_EQ(authors[1], nlohmann::json({{"level", 13},
                                          {"author", "A. Photographer"},
                                          {"url", "https://creativecommons.org/licenses/by/4.0/"}}));
}

TEST(LevelWriter, ChaptersAreOrderedByDifficultyAndKeepTheClueLimit) {
    std::filesystem::path dir = test::TempFolder("chapters");
    // An output stream does not create folders, so this must come before the catalogue is written.
    std::filesystem::create_directories(dir / "assets");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the writer reads it.
    std::ofstream(dir / "measured.json")
        << R"({"levels":[{"id":1,"difficulty":50},{"id":2,"difficulty":20},{"id":3,"difficulty":35}]})";
    std::ofstream(dir / "assets/levels.json")
        << R"({"levels":[{"id":1,"clues":[{"order":1,"key":"a"}]},{"id":2,"clues":[]},{"id":3,"clues":[]}]})";
    std::ofstream(dir / "story.json")
        << R"({"chapters":[{"title":"Case","endChoice":"case_one","mission":"Find it.","levels":[1,2,3]}],
                                            "keyword_chapters":[{"title":"Harbor","endChoice":"harbor_thief","keyword":"harbor","levels":[3,1]}]})";
    LevelWriter writer(dir / "assets", dir / "measured.json");
    writer.WriteChapters(dir / "story.json");
    nlohmann::json chapters = Read(dir / "assets/chapters.json");
    // Sorted by measured difficulty, easiest first: level 2 at 20, level 3 at 35, level 1 at 50.
    EXPECT_EQ(chapters.at("chapters")[0].at("levels"), nlohmann::json({2, 3, 1}));
    EXPECT_EQ(chapters.at("chapters")[0].at("mission"), "Find it.");
    EXPECT_EQ(chapters.at("keyword_chapters")[0].at("levels"), nlohmann::json({3, 1}));
    EXPECT_EQ(chapters.at("keyword_chapters")[0].at("keyword"), "harbor");

    std::ofstream(dir / "story.json") << R"({"chapters":[{"title":"Case","endChoice":"x","levels":[1,4]}]})";
    EXPECT_THROW(writer.WriteChapters(dir / "story.json"), LevelError) << "level 4 was never generated";
    nlohmann::json many = nlohmann::json::array();
    // Nine clues with different keys, k0 to k8, so none can be dropped as a duplicate.
    for (int i = 0; i < 9; ++i) {
        std::string key = std::to_string(i);
        key.insert(0, "k");
        many.push_back({{"order", 1}, {"key", key}});
    }
    // Replaces the catalogue while the writer already exists, so the next call has to read it
    // again. Level 1 still has its measured difficulty, which leaves the number of clues as the
    // reason to refuse.
    std::ofstream(dir / "assets/levels.json") << nlohmann::json({{"levels", {{{"id", 1}, {"clues", many}}}}}).dump();
    std::ofstream(dir / "story.json") << R"({"chapters":[{"title":"Case","endChoice":"x","levels":[1]}]})";
    EXPECT_THROW(writer.WriteChapters(dir / "story.json"), LevelError) << "nine clues do not fit the case file";
}

}  // namespace
}  // namespace levelgen
