#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::AppOptions;
using Mode = AppOptions::Mode;

std::optional<AppOptions> Parse(std::vector<std::string_view> args, std::string* errorOut = nullptr) {
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (errorOut) *errorOut = error;
    return options;
}

TEST(AppOptions, NoArgumentsLetTheDisplayDecide) {
    auto options = Parse({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, Mode::Auto);
    EXPECT_EQ(options->scene, "Demo");
    EXPECT_FALSE(options->size);
    EXPECT_FALSE(options->frames);
    EXPECT_TRUE(options->screenshot.empty());
}

TEST(AppOptions, HeadlessScreenshotCommand) {
    auto options = Parse({"--headless", "--screenshot", "out/shot.png", "--size", "720x1280", "--scene=TestPattern",
                          "--frames", "12", "--assets", "/opt/casebook/assets", "--data-dir=/tmp/cb"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, Mode::Headless);
    EXPECT_EQ(options->screenshot, "out/shot.png");
    EXPECT_EQ(options->size, (engine::Vec2i{720, 1280}));
    EXPECT_EQ(options->scene, "TestPattern");
    EXPECT_EQ(options->frames, 12);
    EXPECT_EQ(options->assetsDir, "/opt/casebook/assets");
    EXPECT_EQ(options->dataDir, "/tmp/cb");
}

TEST(AppOptions, AScreenshotIsAlwaysHeadless) {
    auto options = Parse({"--screenshot", "a.png"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, Mode::Headless);
}

TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--size", "99999x960"}, "--size"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--screenshot"}, "needs a value"},
        {{"--scene="}, "needs a value"},
        {{"--headless=yes"}, "takes no value"},
        {{"--window", "--screenshot", "a.png"}, "--window"},
        {{"--window", "--frames", "3"}, "--window"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"shot.png"}, "unknown argument 'shot.png'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(AppOptions, HelpIsAsked) {
    for (std::string_view flag : {"--help", "-h"}) {
        auto options = Parse({flag});
        ASSERT_TRUE(options);
        EXPECT_TRUE(options->help);
    }
    EXPECT_NE(AppOptions::Usage().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
