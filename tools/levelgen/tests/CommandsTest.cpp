/*
 * Runs the tool's commands in process through Commands::Run and judges them by exit code, captured
 * text and the files left behind. Each test works in its own temporary folder and passes the
 * output paths explicitly. The codes told apart are 0 for success, 1 for bad input and 2 for an
 * unknown command.
 */
#include "Commands.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace levelgen {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = Commands::Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(Commands, BadInputFailsWithAClearMessage) {
    std::filesystem::path dir = test::TempFolder("commands");
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // command opens it. The file exists but doesn't decode, which separates "not an image" from
    // "no such file".
    std::ofstream(dir / "broken.jpg") << "this is not a picture";
    cv::imwrite((dir / "small.png").string(), test::BusyPicture(800, 500, 100));
    cv::imwrite((dir / "photo.png").string(), test::BusyPicture());
    std::string assets = (dir / "assets").string(), measured = (dir / "m.json").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases{
        {{"auto", (dir / "missing.jpg").string(), "--id", "1"}, "no such file"},
        {{"auto", (dir / "broken.jpg").string(), "--id", "1"}, "not an image"},
        {{"auto", (dir / "small.png").string(), "--id", "1"}, "smaller than 1024 x 683"},
        {{"auto", (dir / "photo.png").string(), "--id", "1", "--count", "12"}, "1 to 9 differences"},
        {{"auto", (dir / "photo.png").string(), "--id", "1", "--count", "five"}, "whole number"},
        {{"auto", (dir / "photo.png").string()}, "needs --id"},
        {{"pair", (dir / "photo.png").string(), (dir / "small.png").string(), "--id", "2"}, "same size"},
        {{"compose", (dir / "nothing.json").string()}, "cannot read manifest"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Appended to every case so that anything a command writes lands in the temporary folder,
        // where the check after the loop looks for a catalogue.
        args.insert(args.end(), {"--assets", assets, "--measured", measured});
        Outcome o = RunTool(args);
        EXPECT_EQ(o.code, 1) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << "expected '" << c.message << "' in: " << o.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "assets/levels.json")) << "a failed command wrote a catalogue";
    EXPECT_EQ(RunTool({"frobnicate"}).code, 2);
}

TEST(Commands, AutoWritesALevelAndSheetReadsItBack) {
    std::filesystem::path dir = test::TempFolder("commands_ok");
    cv::imwrite((dir / "photo.png").string(), test::BusyPicture());
    cv::imwrite((dir / "disc.png").string(), test::Disc(cv::Scalar(0, 200, 255, 255)));
    // Three kinds of change at least: the photo's own recolours and removals, and a disc put on its ground.
    std::ofstream(dir / "photo.json") << R"({"id": 4, "seed": 9, "photo": "photo.png",
        "objects": [{"object": "disc.png", "size": [55, 70]}],
        "surfaces": [{"area": [0, 280, 1080, 440]}]})";
    std::string assets = (dir / "assets").string(), measured = (dir / "m.json").string();
    Outcome made =
        RunTool({"auto", (dir / "photo.json").string(), "--assets", assets, "--measured", measured, "--time"});
    // Fatal on failure, because the sheet command below reads the level this run wrote to the same
    // two paths.
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_NE(made.out.find("level 004: 5 differences"), std::string::npos) << made.out;
    EXPECT_NE(made.out.find("built in"), std::string::npos);
    Outcome sheet = RunTool({"sheet", "--assets", assets, "--measured", measured, "--out", (dir / "sheets").string()});
    ASSERT_EQ(sheet.code, 0) << sheet.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "sheets/Level_004.png"));
    // imread gives an empty picture when the file is missing, so its width of 0 fails the check
    // below and no separate existence test is needed.
    cv::Mat jpeg = cv::imread((dir / "sheets/Level_004.jpg").string());
    EXPECT_EQ(jpeg.cols, 1200);
}

}  // namespace
}  // namespace levelgen
