/*
 * Runs the built program as a child process and talks to it as an outside tool would: one command
 * per line on its input, one JSON answer per line on its output, and errors in a separate file. A
 * small fixture starts the program on a temporary data folder and pairs each line sent with the
 * next line read, so a missing or extra answer shows up as a mismatch. The tests end the run by
 * closing the input or sending quit, and then check the exit code.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/driver/Driver.h"
#include "tests/flows/support/ChildProcess.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::ChildProcess;
using casebook::test::TempDir;
using nlohmann::json;

// A file that cannot be opened gives an empty string, so it can be used inside a failure message.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// `casebook --headless --drive` on a fresh data folder, as a tool runs it.
struct DrivenProgram {
    // Declared before the child, so the process object is destroyed while its data folder and
    // error file still exist.
    TempDir dir;
    std::unique_ptr<ChildProcess> child;

    explicit DrivenProgram(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--headless", "--drive", "--data-dir", (dir / "data").string(), "--assets", CASEBOOK_ASSETS_DIR, "--seed",
            "7",          "--scene", "Demo"};
        // Extra arguments go after the standard ones, so a second --scene can override Demo, as
        // the start-up failure test does.
        args.insert(args.end(), extra.begin(), extra.end());
        child = std::make_unique<ChildProcess>(CASEBOOK_PROGRAM, args, dir / "stderr.txt");
    }
    // Sends one line and reads its answer, which must be a JSON object.
    json Ask(const std::string& line) {
        EXPECT_TRUE(child->Write(line + "\n"));
        auto answer = child->ReadLine();
        if (!answer) {
            // Reports the failure and goes on with an empty object, whose fields read as null and
            // so fail the caller's comparisons too.
            ADD_FAILURE() << "no answer to '" << line.substr(0, 80) << "'; stderr: " << errors();
            return json::object();
        }
        // With false as the last argument a malformed answer does not throw; it gives a value that
        // is no object, and the next check reports it with the raw text.
        json parsed = json::parse(*answer, nullptr, false);
        EXPECT_TRUE(parsed.is_object() && parsed.contains("ok")) << *answer;
        return parsed;
    }
    std::string errors() { return ReadFile(dir / "stderr.txt"); }
};

TEST(DriveProgram, AnswersEachCommandAsItArrives) {
    DrivenProgram program;
    json before = program.Ask("query Demo/Panel/Counter");
    EXPECT_EQ(before["text"], "Taps: 0");
    EXPECT_EQ(program.Ask("tap Demo/Panel/Button")["receiver"], "Demo/Panel/Button");
    EXPECT_EQ(program.Ask("query Demo/Panel/Counter")["text"], "Taps: 1");
    EXPECT_EQ(program.Ask("prefs-set best_time float 61.5")["flushed"], true);
    // 61.5 has an exact binary form, so the float compares equal to the double.
    EXPECT_EQ(program.Ask("prefs best_time")["value"], 61.5);
    EXPECT_EQ(program.Ask("scene")["scene"], "Demo");
    // Half a second at 60 frames a second.
    EXPECT_EQ(program.Ask("advance 0.5")["frames"], 30);
    EXPECT_EQ(program.Ask("host-calls")["ok"], true);  // the driver's default host is the scripted one
    json shot = program.Ask("screenshot " + (program.dir / "shot.png").string());
    EXPECT_EQ(shot["width"], 1080);
    EXPECT_TRUE(std::filesystem::exists(program.dir / "shot.png"));

    // The end of the input ends the run cleanly; nothing but answers went to the output.
    program.child->CloseInput();
    // An empty result means the output has ended; a stray line printed after the last answer would
    // be returned here instead.
    EXPECT_FALSE(program.child->ReadLine());
    EXPECT_EQ(program.child->Wait(), 0) << program.errors();
}

TEST(DriveProgram, BadInputGetsAnErrorAndTheRunGoesOn) {
    DrivenProgram program;
    // One literal is in two parts because the b of "broken" is a hex digit and would be read into
    // the \xfe escape. Its bytes are not valid UTF-8, the long line passes the limit by 4096
    // bytes, and 1e400 is too large for a double.
    const std::string lines[] = {
        "fly away",
        "advance many",
        "tap Demo/Nothing/Here",
        "frames 1 2 3",
        "",
        std::string(app::DriverLimits{}.maxLineBytes + 4096, 'z'),
        std::string("tap Demo/\xff\xfe") + "broken",
        "tap-at 1e400 3",
    };
    for (const std::string& line : lines) {
        // Each line, even the empty one, must get exactly one answer, or the later answers would
        // be paired with the wrong lines.
        json a = program.Ask(line);
        EXPECT_EQ(a["ok"], false) << line.substr(0, 60);
        EXPECT_FALSE(a.value("error", std::string()).empty());
    }
    // Windows line ends and a last line without its end are read like any other.
    EXPECT_EQ(program.Ask("query Demo/Panel/Counter\r")["text"], "Taps: 0");
    EXPECT_TRUE(program.child->Write("query Demo/Panel/Button"));
    // The input has to close before the read: without a line end the program would wait for more
    // while the test waited for the answer.
    program.child->CloseInput();
    auto last = program.child->ReadLine();
    ASSERT_TRUE(last);
    EXPECT_EQ(json::parse(*last)["exists"], true);
    EXPECT_EQ(program.child->Wait(), 0) << program.errors();
}

TEST(DriveProgram, QuitEndsTheRunEvenWithInputLeft) {
    DrivenProgram program;
    // Sent in one write, so the two advances may already be waiting in the input when quit is
    // carried out.
    EXPECT_TRUE(program.child->Write("tap Demo/Panel/Button\nquit\nadvance 1\nadvance 1\n"));
    // A missing answer turns into an empty object and fails the comparison instead of throwing.
    EXPECT_EQ(json::parse(program.child->ReadLine().value_or("{}"))["ok"], true);
    EXPECT_EQ(json::parse(program.child->ReadLine().value_or("{}"))["quit"], true);
    EXPECT_FALSE(program.child->ReadLine());  // no answers after quit
    EXPECT_EQ(program.child->Wait(), 0);
}

TEST(DriveProgram, AStartUpFailureSaysSoOnStandardErrorOnly) {
    DrivenProgram program({"--scene", "Nowhere"});
    program.child->CloseInput();
    EXPECT_FALSE(program.child->ReadLine());
    EXPECT_EQ(program.child->Wait(), 1);
    // Read after the wait, when the process has ended and its error file is complete.
    EXPECT_NE(program.errors().find("unknown scene 'Nowhere'"), std::string::npos) << program.errors();
}

}  // namespace
