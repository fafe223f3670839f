/*
 * Checks how a list of command line arguments becomes an AppOptions, or an error text when the
 * list is refused. The tests go through the local Parse helper, then read the fields of the result
 * or search the error for a telling phrase. Besides plain values they pin down what is derived
 * from a combination of options: the mode, the host in use and the launch link. No window, host or
 * scene is started here, so paths and links in the arguments are only compared as text.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::AppOptions;
using Mode = AppOptions::Mode;

// Lets tests that expect success leave out the error, while failure tests pass errorOut to receive
// it. The arguments are views, so the text behind them must outlive the call; the string literals
// used here do.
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
    EXPECT_EQ(options->scene, "Home");
    // Size and frame count are optionals, so "not given" stays distinct from any number. The
    // screenshot path has no such state and is empty instead.
    EXPECT_FALSE(options->size);
    EXPECT_FALSE(options->frames);
    EXPECT_TRUE(options->screenshot.empty());
}

TEST(AppOptions, HeadlessScreenshotCommand) {
    // Mixes the two spellings on purpose: "--size 720x1280" takes the next argument as its value,
    // while "--scene=TestPattern" carries it after the equals sign. Both must fill their fields
    // alike.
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

TEST(AppOptions, AutoplayAndTheLevelScreenshotsAreHeadless) {
    // Neither command line here says --headless. The mode follows from the kind of run asked for,
    // and a change that sets it only from the explicit flag would fail here.
    auto options = Parse({"--autoplay", "12", "--shots", "out/levels"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->autoplay, 12);
    EXPECT_EQ(options->shotsDir, "out/levels");
    EXPECT_EQ(options->mode, AppOptions::Mode::Headless);
    auto shots = Parse({"--level-screenshots", "docs/screenshots"});
    ASSERT_TRUE(shots);
    EXPECT_EQ(shots->levelShotsDir, "docs/screenshots");
    EXPECT_EQ(shots->mode, AppOptions::Mode::Headless);
}

TEST(AppOptions, AScreenshotIsAlwaysHeadless) {
    // No --headless is given, so the screenshot alone must move the mode away from Auto.
    auto options = Parse({"--screenshot", "a.png"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, Mode::Headless);
}

// Each row pairs a refused command line with a phrase its error must contain. The rows cover
// malformed values, missing or unwanted values, options that exclude each other, options that need
// a certain host, and arguments that are not known at all.
TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        const char* mentions;
    };
    // Several rows sit just past a limit. The seed 18446744073709551616 is 2 to the 64th, one more
    // than a uint64_t can hold, so it must be refused rather than wrap to 0. "--scene=" has an
    // equals sign but nothing after it and counts as a missing value, while "--headless=yes" fails
    // for the opposite reason.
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
        {{"--drive", "--window"}, "--drive runs headless"},
        {{"--drive", "--screenshot", "a.png"}, "as commands"},
        {{"--drive", "--frames", "3"}, "as commands"},
        {{"--drive=1"}, "takes no value"},
        {{"--host", "android"}, "--host wants none, dev or scripted"},
        {{"--host", "none", "--config", "c.json"}, "--host none"},
        {{"--host=none", "--refer", "k"}, "--host none"},
        {{"--host", "none", "--refer-mode", "2"}, "--host none"},
        {{"--refer-mode", "two"}, "--refer-mode wants a whole number"},
        {{"--refer-mode", "-1"}, "--refer-mode wants a whole number"},
        {{"--refer-mode", "1000"}, "--refer-mode wants a whole number"},
        {{"--refer-mode", "2.5"}, "--refer-mode wants a whole number"},
        {{"--log-level", "verbose"}, "--log-level wants debug, info, warning or error"},
        {{"--log-level"}, "needs a value"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--url"}, "needs a value"},
        {{"--ads-delay", "soon"}, "--ads-delay wants seconds"},
        {{"--host", "scripted", "--ads-delay", "2"}, "needs --host dev"},
        {{"--drive", "--ads-delay", "never"}, "needs --host dev"},
        {{"--purchase", "refund"}, "--purchase wants succeed, fail, cancel or cheat"},
        {{"--purchase-delay", "-1"}, "--purchase-delay wants seconds"},
        {{"--drive", "--purchase", "fail"}, "need --host dev"},
        {{"--host", "scripted", "--purchase-delay", "2"}, "need --host dev"},
        {{"--autoplay", "0"}, "--autoplay wants a number of levels"},
        {{"--autoplay", "many"}, "--autoplay wants a number of levels"},
        {{"--autoplay", "3", "--window"}, "run headless on their own"},
        {{"--autoplay", "3", "--drive"}, "run headless on their own"},
        {{"--shots", "dir"}, "needs --autoplay"},
        {{"--level-screenshots"}, "needs a value"},
        {{"--host", "scripted", "--gift-codes", "codes.json"}, "need --host dev"},
        {{"--drive", "--verify-delay", "1"}, "need --host dev"},
        {{"--verify-delay", "later"}, "--verify-delay wants seconds"},
        {{"casebook://giftcode?code=A", "casebook://giftcode?code=B"}, "only one link"},
        {{"--url", "casebook://a", "casebook://b"}, "only one link"},
        {{"1casebook://giftcode"}, "unknown argument"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by an earlier row cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.mentions;
        // Only a fragment is matched, which leaves the rest of the wording free to change. The
        // full message is printed when the fragment is absent.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(AppOptions, DriverRunWithItsHostAndWorld) {
    // The seed is the largest uint64_t, 2 to the 64th minus 1. Parsing it through a signed integer
    // or a double would lose it, so it guards the upper end of the accepted range.
    auto options =
        Parse({"--headless", "--drive", "--data-dir", "/tmp/run", "--host", "dev", "--config", "remote.json", "--url",
               "casebook://giftcode?code=AB12", "--refer=harbor", "--seed", "18446744073709551615", "--scene", "Home"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->drive);
    EXPECT_EQ(options->mode, Mode::Headless);
    EXPECT_EQ(options->ResolvedHost(), AppOptions::Host::Dev);
    EXPECT_EQ(options->configFile, "remote.json");
    EXPECT_EQ(options->launchUrl, "casebook://giftcode?code=AB12");
    EXPECT_EQ(options->referKeyword, "harbor");
    // An absent --refer-mode stays unset, which differs from an explicit 0: the "--refer-mode=0"
    // case below must give a value that holds 0.
    EXPECT_EQ(options->referNewMode, std::nullopt);
    EXPECT_EQ(Parse({"--refer-mode", "2"})->referNewMode, 2);
    EXPECT_EQ(Parse({"--drive", "--refer-mode=0"})->referNewMode, 0);
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_EQ(options->scene, "Home");

    // --drive alone is headless; the driver's host is the scripted one unless asked, play's the dev one.
    auto drive = Parse({"--drive"});
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->mode, Mode::Headless);
    EXPECT_EQ(drive->ResolvedHost(), AppOptions::Host::Scripted);
    // ResolvedHost works out the host when --host was not given, so the same absence means Dev
    // here and Scripted with --drive. An explicit --host wins over both.
    EXPECT_EQ(Parse({})->ResolvedHost(), AppOptions::Host::Dev);
    EXPECT_EQ(Parse({"--host", "none"})->ResolvedHost(), AppOptions::Host::None);
    // The delay is kept as text because the word "never" is accepted as well as a number of
    // seconds; the purchase delay below is likewise compared as "0.5", not as a number.
    EXPECT_EQ(Parse({"--drive", "--host", "dev", "--ads-delay", "never"})->adsDelay, "never");
    auto purchases = Parse({"--drive", "--host", "dev", "--purchase", "cancel", "--purchase-delay", "0.5"});
    ASSERT_TRUE(purchases);
    EXPECT_EQ(purchases->purchase, "cancel");
    EXPECT_EQ(purchases->purchaseDelay, "0.5");
}

TEST(AppOptions, ALinkOnItsOwnIsTheLaunchLinkAsTheDesktopPassesIt) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"casebook://giftcode?code=ABC", "casebook://giftcode?code=ABC"},
        {"casebook:giftcode", "casebook:giftcode"},
        {"web+casebook://x", "web+casebook://x"},
    };
    for (const auto& [arg, url] : cases) {
        // The link comes after an option and its value, so "/tmp/x" must be taken by --data-dir
        // and only the last argument be read as the link.
        auto options = Parse({"--data-dir", "/tmp/x", arg});
        ASSERT_TRUE(options) << arg;
        EXPECT_EQ(options->launchUrl, url);
    }
    // Here the link comes first, which shows that options after it are still parsed. A delay of
    // "0" is a valid value, unlike the "-1" refused for purchases.
    auto dev = Parse({"casebook://giftcode?code=A", "--host", "dev", "--gift-codes", "c.json", "--verify-delay", "0"});
    ASSERT_TRUE(dev);
    EXPECT_EQ(dev->giftCodesFile, "c.json");
    EXPECT_EQ(dev->verifyDelay, "0");
}

TEST(AppOptions, TheLogLevelIsChosenOrFollowsTheBuild) {
    // The first row gives no option and asks the class for its default instead of naming a level,
    // so the test holds whichever level the build selects.
    const std::pair<std::vector<std::string_view>, engine::LogLevel> cases[] = {
        {{}, AppOptions::DefaultLogLevel()},
        {{"--log-level", "debug"}, engine::LogLevel::Debug},
        {{"--log-level=info"}, engine::LogLevel::Info},
        {{"--log-level", "warning"}, engine::LogLevel::Warning},
        {{"--log-level", "error"}, engine::LogLevel::Error},
    };
    for (const auto& [args, level] : cases) {
        auto options = Parse(args);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->logLevel, level);
    }
}

TEST(AppOptions, HelpIsAsked) {
    // Asking for help is a successful parse with a flag set, not an error, so the caller decides
    // what to print.
    for (std::string_view flag : {"--help", "-h"}) {
        auto options = Parse({flag});
        ASSERT_TRUE(options);
        EXPECT_TRUE(options->help);
    }
    EXPECT_NE(AppOptions::Usage().find("--screenshot FILE"), std::string::npos);
}

TEST(AppOptions, TheFrameTimeBoxIsAskedForWithoutAValue) {
    EXPECT_FALSE(Parse({"--window"})->showFps);
    auto options = Parse({"--window", "--show-fps"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->showFps);
    // The flag takes no value, so even a harmless-looking "=yes" makes the whole command line fail
    // rather than being ignored.
    EXPECT_FALSE(Parse({"--show-fps=yes"}));
    EXPECT_NE(AppOptions::Usage().find("--show-fps"), std::string::npos);
}

}  // namespace
