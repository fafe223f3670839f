/*
 * Runs the whole application headless and judges it from outside: by its exit code, its two output
 * streams and the pixels of the screenshot it writes. Headless builds the common options, RunApp
 * runs them, and ReadPng loads the picture back for comparison. Colours are packed as red, green,
 * blue, alpha from the highest byte down, so an opaque blue is 0x0000FFFF. The failure cases at
 * the end expect a short message instead of a picture.
 */
#include "app/App.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/gfx/Texture.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using app::App;
using app::AppOptions;
using casebook::test::TempDir;

struct Result {
    int code;
    std::string out;
    std::string err;
};

// The streams are read only after Run has returned and the App temporary is gone, so anything it
// writes up to its destruction is captured.
Result RunApp(AppOptions options) {
    std::ostringstream out, err;
    int code = App(std::move(options), {}, out, err).Run();
    return {code, out.str(), err.str()};
}

std::shared_ptr<engine::Texture> ReadPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The stream buffer iterators copy raw bytes, whereas formatted reading would skip those that
    // look like white space and damage the PNG. The extra parentheses keep the line from being
    // parsed as a function declaration. A missing file gives no bytes, which is why callers assert
    // on the decoded texture before using it.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
}

AppOptions Headless(const TempDir& dir) {
    AppOptions options;
    options.mode = AppOptions::Mode::Headless;
    options.assetsDir = CASEBOOK_ASSETS_DIR;
    options.dataDir = dir / "data";
    // A quarter of the 1080 x 1920 canvas, so canvas positions map to pixels by dividing by 4.
    options.size = engine::Vec2i{270, 480};
    options.frames = 2;
    return options;
}

TEST(App, HeadlessScreenshotIsAPngOfTheScene) {
    TempDir dir;
    AppOptions options = Headless(dir);
    // The "shots" folder does not exist yet; the run has to create it for the file to appear.
    options.screenshot = dir / "shots" / "pattern.png";
    options.scene = "TestPattern";
    Result r = RunApp(options);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find((dir / "shots" / "pattern.png").string()), std::string::npos);
    auto shot = ReadPng(dir / "shots" / "pattern.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 270);
    EXPECT_EQ(shot->height(), 480);
    EXPECT_EQ(shot->GetPixel(2, 2), 0x1B2430FFu);                                // background
    // 230 * 0.25 is 57.5, which the cast cuts to column 57.
    EXPECT_EQ(shot->GetPixel(static_cast<int>(230 * 0.25f), 105), 0xD64545FFu);  // the red square
}

TEST(App, HeadlessDemoWritesIntoTheDataFolder) {
    TempDir dir;
    // No screenshot path is given here, so the picture must land in the data folder under the
    // default name, and the output must mention that name.
    Result r = RunApp(Headless(dir));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "data" / App::DEMO_SCREENSHOT));
    EXPECT_NE(r.out.find(App::DEMO_SCREENSHOT), std::string::npos);
}

TEST(App, DemoIsTheToolkitDemoTemplate) {
    TempDir dir;
    AppOptions options = Headless(dir);
    options.scene = "Demo";
    options.screenshot = dir / "demo.png";
    options.frames = 60;  // past the panel's fade-in
    Result r = RunApp(options);
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = ReadPng(dir / "demo.png");
    ASSERT_TRUE(shot);
    // Canvas units (1080 wide, y down from the top) at a quarter scale.
    auto at = [&shot](int x, int y) { return shot->GetPixel(x / 4, y / 4); };
    EXPECT_EQ(at(8, 8), 0x1B2230FFu);       // background
    EXPECT_EQ(at(180, 1500), 0x2A3448FFu);  // the 800 x 1200 panel, fully faded in
    EXPECT_EQ(at(380, 580), 0xC1281BFFu);   // the button
    EXPECT_EQ(at(800, 880), 0x3C4A66FFu);   // the list's first item
    // Expecting the panel's colour is the point: the item's own colour here would mean that the
    // mask did not clip it.
    EXPECT_EQ(at(800, 1288), 0x2A3448FFu);  // the fourth item, cut off by the list's mask
}

// A scene template: a red canvas with a blue box over its lower-left quarter.
constexpr const char* PLAIN_SCENE = R"({
  "format": 1, "name": "Plain",
  "children": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
    "children": [
      { "name": "Fill", "rect": { "anchor": "stretch" }, "components": [ { "type": "Image", "color": "#FF0000" } ] },
      { "name": "Box", "rect": { "anchor": "bottom-left", "pivot": [0, 0], "size": [540, 960] },
        "components": [ { "type": "Image", "color": "#0000FF" } ] } ] } ]
})";

TEST(App, SceneTemplatesAreDrawnThroughTheInterfaceToolkit) {
    TempDir dir;
    fs::create_directories(dir / "assets" / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application reads it. The same holds for the other files written this way.
    std::ofstream(dir / "assets" / "Scenes" / "Plain.json") << PLAIN_SCENE;
    AppOptions options = Headless(dir);
    // This folder holds nothing but the template. It is enough because the scene draws only plain
    // images and has no text that would need a font.
    options.assetsDir = dir / "assets";
    options.scene = "Plain";
    options.screenshot = dir / "plain.png";
    Result r = RunApp(options);
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = ReadPng(dir / "plain.png");
    ASSERT_TRUE(shot);
    // With y counted down from the top, the box covers columns 0 to 134 and rows 240 to 479. This
    // point is inside it; (200, 100) is outside in both directions and (200, 400) is beside it,
    // which catches a box that is stretched or placed at the top.
    EXPECT_EQ(shot->GetPixel(60, 400), 0x0000FFFFu);  // 1080 canvas units across 270 pixels: the box is 135 x 240
    EXPECT_EQ(shot->GetPixel(200, 100), 0xFF0000FFu);
    EXPECT_EQ(shot->GetPixel(200, 400), 0xFF0000FFu);
}

TEST(App, FailuresAreOneLineAndAnExitCode) {
    TempDir dir;
    fs::create_directories(dir / "empty-assets");
    struct Case {
        const char* what;
        AppOptions options;
        const char* mentions;
    };
    AppOptions noAssets = Headless(dir);
    noAssets.assetsDir = dir / "no-such-folder";
    AppOptions noFont = Headless(dir);
    // The folder exists, so the run gets past the check that stops the previous case and fails
    // later, when the Demo scene finds no font.
    noFont.assetsDir = dir / "empty-assets";
    noFont.scene = "Demo";
    AppOptions unknownScene = Headless(dir);
    unknownScene.scene = "Nowhere";
    fs::create_directories(dir / "bad-assets" / "Scenes");
    std::ofstream(dir / "bad-assets" / "Scenes" / "Broken.json") << R"({"format": 1, "name": "Broken", "colour": 1})";
    AppOptions badTemplate = Headless(dir);
    badTemplate.assetsDir = dir / "bad-assets";
    badTemplate.scene = "Broken";
    AppOptions unwritable = Headless(dir);
    // A regular file takes the place of the screenshot's parent folder, so writing below it cannot
    // succeed.
    std::ofstream(dir / "file") << "x";
    unwritable.screenshot = dir / "file" / "shot.png";
    for (const Case& c : {Case{"no assets", noAssets, "no-such-folder"}, Case{"no font", noFont, "no font"},
                          Case{"unknown scene", unknownScene, "unknown scene 'Nowhere'"},
                          Case{"bad template", badTemplate, "Scenes/Broken.json"},
                          Case{"unwritable screenshot", unwritable, "cannot write the screenshot"}}) {
        Result r = RunApp(c.options);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.what << ": " << r.err;
        // Exactly one newline means one complete line: neither a missing line end nor a second
        // message from another layer passes.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
    }
}

}  // namespace
