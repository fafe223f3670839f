#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/gfx/Texture.h"
#include "tests/flows/support/ChildProcess.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::ChildProcess;
using casebook::test::TempDir;
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* VIDEO = "TrfInterstialAd1/panel/VideoFrame/Video";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Whether the process has a library whose file name holds `name` mapped.
bool Maps(int pid, const std::string& name) {
    return ReadFile("/proc/" + std::to_string(pid) + "/maps").find(name) != std::string::npos;
}

// The distinct colours inside `rect` of a screenshot (a few pixels in from its edges).
size_t ColoursInside(const fs::path& shot, const json& rect) {
    const std::string bytes = ReadFile(shot);
    auto picture = engine::Texture::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!picture) return 0;
    std::set<uint32_t> colours;
    const int x0 = rect["x"].get<int>() + 8, y0 = rect["y"].get<int>() + 8;
    const int x1 = x0 + rect["width"].get<int>() - 16, y1 = y0 + rect["height"].get<int>() - 16;
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3) colours.insert(picture->GetPixel(x, y));
    return colours.size();
}

struct ModuleCase {
    const char* name;
    // What CASEBOOK_VIDEO_MODULE names: nothing (the module the build wrote beside the program),
    // a file that does not exist, or a file that is not a shared library.
    enum { BUILT, MISSING, NOT_A_LIBRARY } module;
};

// The cross-promotion interstitial in the real program: its clip plays with the video module;
// without it (or with a broken one) the offer still shows, counts down and closes, its video
// area empty as for a clip that cannot be decoded. FFmpeg is loaded only when the clip opens,
// libcurl when the offer's media are fetched.
TEST(OnDemandLibrariesProgram, TheInterstitialPlaysItsClipWithTheModuleAndShowsItsOfferWithoutIt) {
    for (const ModuleCase c : {ModuleCase{"built", ModuleCase::BUILT}, ModuleCase{"missing", ModuleCase::MISSING},
                               ModuleCase{"not a library", ModuleCase::NOT_A_LIBRARY}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path module = dir / "libcasebook_video.so";
        if (c.module == ModuleCase::NOT_A_LIBRARY) std::ofstream(module) << "not a shared library";
        // Through env, which then runs the program in its own place: the pid stays the program's.
        std::vector<std::string> args = {"-u", "CASEBOOK_VIDEO_MODULE"};
        if (c.module != ModuleCase::BUILT) args = {"CASEBOOK_VIDEO_MODULE=" + module.string()};
        const std::vector<std::string> run = {CASEBOOK_PROGRAM,
                                              "--headless",
                                              "--drive",
                                              "--host",
                                              "dev",
                                              "--offers",
                                              std::string(CASEBOOK_SOURCE_DIR) + "/host/offers/sample.json",
                                              "--scene",
                                              "TrfInterstialAd1Preview",
                                              "--size",
                                              "540x960",
                                              "--seed",
                                              "1",
                                              "--assets",
                                              CASEBOOK_ASSETS_DIR,
                                              "--data-dir",
                                              (dir / "data").string()};
        args.insert(args.end(), run.begin(), run.end());
        ChildProcess program("/usr/bin/env", args, dir / "stderr.txt");
        auto ask = [&](const std::string& line) {
            EXPECT_TRUE(program.Write(line + "\n"));
            const auto answer = program.ReadLine();
            json parsed = answer ? json::parse(*answer, nullptr, false) : json();
            EXPECT_TRUE(parsed.is_object() && parsed.value("ok", false))
                << line << ": " << answer.value_or("no answer") << "; stderr: " << ReadFile(dir / "stderr.txt");
            return parsed.is_object() ? parsed : json::object();
        };

        EXPECT_EQ(ask("scene")["scene"], "TrfInterstialAd1Preview");
        EXPECT_FALSE(Maps(program.pid(), "libavcodec")) << "FFmpeg is loaded before any clip opens";
        ask("frames 2");
        EXPECT_TRUE(ask("settle 10")["settled"].get<bool>());
        ask("advance 2.5");
        const json video = ask("query " + std::string(VIDEO));
        ASSERT_TRUE(video.value("exists", false));
        ask("screenshot " + (dir / "shot.png").string());
        const size_t colours = ColoursInside(dir / "shot.png", video["rect"]);
        EXPECT_EQ(Maps(program.pid(), "libavcodec"), c.module == ModuleCase::BUILT);
        EXPECT_TRUE(Maps(program.pid(), "libcurl")) << "the offer's media were fetched";
        if (c.module == ModuleCase::BUILT)
            EXPECT_GT(colours, 20u) << "the clip is drawn in the video area";
        else
            EXPECT_LE(colours, 2u) << "the video area stays empty";

        // The count-down ends and the offer closes as with a clip.
        ask("advance 4");
        EXPECT_TRUE(ask("query TrfInterstialAd1/panel/Close")["active"].get<bool>());
        ask("tap TrfInterstialAd1/panel/Close");
        ask("advance 1");
        EXPECT_FALSE(ask("query TrfInterstialAd1")["exists"].get<bool>());
        program.CloseInput();
        EXPECT_EQ(program.Wait(), 0);
        const std::string errors = ReadFile(dir / "stderr.txt");
        EXPECT_EQ(errors.find("video is unavailable") != std::string::npos, c.module != ModuleCase::BUILT) << errors;
    }
}

// The program starts to an interactive home screen without loading FFmpeg or libcurl: the
// libraries it links are what that start needs.
TEST(OnDemandLibrariesProgram, TheStartToTheHomeScreenLoadsNeitherFfmpegNorLibcurl) {
    TempDir dir;
    ChildProcess program(CASEBOOK_PROGRAM,
                         {"--headless", "--drive", "--assets", CASEBOOK_ASSETS_DIR, "--data-dir",
                          (dir / "data").string(), "--seed", "1"},
                         dir / "stderr.txt");
    ASSERT_TRUE(program.Write("query HomeCanvas/PlayArea/PlayButton\n"));
    const auto answer = program.ReadLine();
    ASSERT_TRUE(answer) << ReadFile(dir / "stderr.txt");
    const json play = json::parse(*answer, nullptr, false);
    ASSERT_TRUE(play.is_object());
    EXPECT_EQ(play.value("scene", ""), "Home");
    EXPECT_TRUE(play.value("interactable", false));
    EXPECT_TRUE(Maps(program.pid(), "libpng")) << "the maps are read";
    EXPECT_FALSE(Maps(program.pid(), "libavcodec"));
    EXPECT_FALSE(Maps(program.pid(), "libcurl"));
    program.CloseInput();
    EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
