/*
 * Runs the built game program as a child process and judges it from outside, by its standard
 * output, its exit code and the files it leaves. Most tests here start an autoplay run, read its
 * lines until the output ends, pick out level and summary lines by pattern, and then check the
 * exit code. Two of them start a second, driven program on the same data folder and question it
 * through Ask and StoredValue, which shows that the progress was stored and not just printed.
 * Fixed seeds go with the runs that play levels. Two failure cases feed it broken asset folders,
 * and the last test checks the pictures written by the screenshot mode.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/flows/StoryFlowSupport.h"
#include "tests/flows/support/ChildProcess.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::ChildProcess;
using casebook::test::TempDir;
using nlohmann::json;

// One parsed level line. The values are filled by position from a braced list, so reordering the
// int fields would compile and silently mix them up.
struct PlayedLevel {
    int chapter = 0, level = 0;
    bool won = false;
    int coins = 0, hearts = 0;
};

// One driver command to a driven program, and its answer.
json Ask(ChildProcess& program, const std::string& command) {
    EXPECT_TRUE(program.Write(command + "\n"));
    const auto line = program.ReadLine();
    // Parsing with exceptions off turns a malformed line into a discarded value, while no line at
    // all becomes an empty object, in which a lookup finds nothing.
    return line ? json::parse(*line, nullptr, false) : json::object();
}

// A stored value read through a driven program on the same data folder.
json StoredValue(ChildProcess& program, const std::string& key) {
    const json answer = Ask(program, "prefs " + key);
    // A key that is not stored gives null, which equals no number, so a comparison with an
    // expected value fails instead of passing on a default.
    return answer.value("exists", false) ? answer["value"] : json();
}

TEST(AutoplayProgram, EveryStoryLevelFromAFreshPlayerPlaysEveryChapterAndLeavesTheProgressItReports) {
    // Declared before the child processes so that it is destroyed after them, since their data and
    // error output lie inside it.
    TempDir dir;
    const std::string data = (dir / "data").string();
    const int chapters = casebook::test::StoryChapterCount();
    std::vector<int> lengths;
    int total = 0;
    // emplace_back returns the new element, so one pass both stores the length and adds it to the
    // total. Chapter c is at index c - 1.
    for (int c = 1; c <= chapters; ++c) total += lengths.emplace_back(casebook::test::ChapterLength(c));
    ASSERT_GE(chapters, 3);
    std::vector<PlayedLevel> played;
    std::string summary;
    {
        // The run has exited by the end of this block, so the second program below reads what was
        // left on disk and does not share the folder with a live process.
        ChildProcess autoplay(
            CASEBOOK_PROGRAM,
            {"--autoplay", std::to_string(total), "--data-dir", data, "--assets", CASEBOOK_ASSETS_DIR, "--seed", "7"},
            dir / "autoplay-stderr.txt");
        // The whole line must match: "level 2-3 id=17 won in time coins=40 hearts=5" gives chapter
        // 2, level 3, won, 40 and 5. A level line of another shape is dropped here and shows up as
        // a wrong count below.
        const std::regex levelLine(R"(level (\d+)-(\d+) id=\d+ (won|lost) .* coins=(\d+) hearts=(\d+))");
        // The limit applies to the wait for one line, not to the whole run.
        while (auto line = autoplay.ReadLine(std::chrono::seconds(240))) {
            std::smatch m;
            if (std::regex_match(*line, m, levelLine)) {
                played.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3] == "won", std::stoi(m[4]), std::stoi(m[5])});
            } else if (line->rfind("autoplay: played=", 0) == 0) {
                summary = *line;
            }
        }
        ASSERT_EQ(autoplay.Wait(std::chrono::seconds(30)), 0) << summary;
    }
    // Every level of every chapter in story order, each won, each opened by a button of the game.
    ASSERT_EQ(played.size(), static_cast<size_t>(total)) << summary;
    // Runs on across chapters. The size check above keeps it in range, as the loops take exactly
    // total steps.
    size_t i = 0;
    for (int c = 1; c <= chapters; ++c) {
        for (int l = 1; l <= lengths[static_cast<size_t>(c - 1)]; ++l, ++i) {
            // Folds both numbers into one, so that 2-3 becomes 203 and a failure shows both at
            // once.
            EXPECT_EQ(played[i].chapter * 100 + played[i].level, c * 100 + l);
            EXPECT_TRUE(played[i].won) << played[i].chapter << "-" << played[i].level;
        }
    }
    // The whole story done: the last chapter passed, and the story starts over at chapter 1.
    EXPECT_EQ(summary, "autoplay: played=" + std::to_string(total) + " won=" + std::to_string(total) +
                           " lost=0 coins paid=0 stored: current_chapter=1 current_lvl=1 passed_chapter=" +
                           std::to_string(chapters) + " passed_lvl=0 opened-directly=0 quizzes=0 quizzes-won=0")
        << "the coin economy pays nothing for a plain win";

    // A later run of the program reads back what the summary claims.
    ChildProcess program(CASEBOOK_PROGRAM,
                         {"--headless", "--drive", "--data-dir", data, "--assets", CASEBOOK_ASSETS_DIR, "--seed", "7"},
                         dir / "drive-stderr.txt");
    EXPECT_EQ(StoredValue(program, "passed_chapter"), chapters);
    EXPECT_EQ(StoredValue(program, "passed_lvl"), 0);
    EXPECT_EQ(StoredValue(program, "current_chapter"), 1);
    EXPECT_EQ(StoredValue(program, "current_lvl"), 1);
    // The home screen of the next run shows the wallet the last level line reported.
    Ask(program, "frames 5");
    // The label holds text, so the number from the last level played is turned into a string
    // before comparing.
    EXPECT_EQ(Ask(program, "query HomeCanvas/TopBar/CoinGroup/Value")["text"], std::to_string(played.back().coins));
    EXPECT_EQ(Ask(program, "query HomeCanvas/TopBar/EnergyGroup/Icon/Count")["text"],
              std::to_string(played.back().hearts));
    // No quit command is sent. Closing the input is what tells the driven program to finish, so it
    // has to come before the wait.
    program.CloseInput();
    EXPECT_EQ(program.Wait(), 0);
}

TEST(AutoplayProgram, AReferralPlayerInMode2PlaysEachChaptersQuizLevelBetweenTheChapters) {
    TempDir dir;
    std::vector<std::string> lines;
    std::string summary;
    ChildProcess autoplay(CASEBOOK_PROGRAM,
                          {"--autoplay", "21", "--data-dir", (dir / "data").string(), "--assets", CASEBOOK_ASSETS_DIR,
                           "--seed", "7", "--refer", "detective", "--refer-mode", "2"},
                          dir / "autoplay-stderr.txt");
    // Covers both kinds of line, with the id optional because a quiz line has none. The two groups
    // are joined to a short form such as "level 1-10 won" or "quiz 1 type=memory won".
    const std::regex played(R"((level \d+-\d+|quiz \d+ type=\w+)(?: id=\d+)? (won|lost) .*)");
    while (auto line = autoplay.ReadLine(std::chrono::seconds(240))) {
        std::smatch m;
        if (std::regex_match(*line, m, played)) lines.push_back(std::string(m[1]) + " " + std::string(m[2]));
        // Searching backwards from position 0 can match at the start of the line alone, so this is
        // a prefix test.
        if (line->rfind("autoplay: played=", 0) == 0) summary = *line;
    }
    ASSERT_EQ(autoplay.Wait(std::chrono::seconds(30)), 0) << summary;
    // The 21 levels asked for do not include quizzes: 10 + 10 + 1 levels and 2 quizzes make 23
    // lines. Stopping here on a mismatch also keeps the fixed indices below in range.
    ASSERT_EQ(lines.size(), 23u) << summary;
    // Quiz level N comes right after chapter N's last level, before the next chapter opens.
    EXPECT_EQ(lines[9], "level 1-10 won");
    EXPECT_EQ(lines[10], "quiz 1 type=memory won");
    EXPECT_EQ(lines[11], "level 2-1 won");
    EXPECT_EQ(lines[21], "quiz 2 type=selection won");
    EXPECT_EQ(lines[22], "level 3-1 won");
    EXPECT_NE(summary.find("opened-directly=0 quizzes=2 quizzes-won=2"), std::string::npos) << summary;
}

TEST(AutoplayProgram, ChristmasLevelsArePlayedThroughBothChaptersAndWrapToTheFirst) {
    TempDir dir;
    const std::string data = (dir / "data").string();
    std::vector<std::string> levels;
    std::string summary;
    {
        ChildProcess autoplay(
            CASEBOOK_PROGRAM,
            {"--autoplay", "7", "--christmas", "--data-dir", data, "--assets", CASEBOOK_ASSETS_DIR, "--seed", "3"},
            dir / "autoplay-stderr.txt");
        // Matches won levels alone, so a lost one would be absent from the list and break the
        // comparison of the order.
        const std::regex levelLine(R"(autoplay: christmas (\d+-\d+): won, \d+ clue kinds, (\d+) taps, \d+ pans)");
        while (auto line = autoplay.ReadLine(std::chrono::seconds(240))) {
            std::smatch m;
            if (std::regex_match(*line, m, levelLine)) {
                levels.push_back(m[1]);
                EXPECT_GT(std::stoi(m[2]), 0) << *line;
            } else if (line->rfind("autoplay: christmas played=", 0) == 0) {
                summary = *line;
            }
        }
        ASSERT_EQ(autoplay.Wait(std::chrono::seconds(30)), 0) << summary;
    }
    // Both chapters in order, each level won, then the first level again.
    EXPECT_EQ(levels, (std::vector<std::string>{"1-1", "1-2", "1-3", "2-1", "2-2", "2-3", "1-1"}));
    EXPECT_EQ(summary, "autoplay: christmas played=7 won=7");
    ChildProcess program(CASEBOOK_PROGRAM,
                         {"--headless", "--drive", "--data-dir", data, "--assets", CASEBOOK_ASSETS_DIR, "--seed", "3"},
                         dir / "drive-stderr.txt");
    // The seventh win is level 1-1 again, so the current level moves on to 1-2, while the passed
    // chapter stays at 2: replaying does not lower it.
    EXPECT_EQ(StoredValue(program, "christmas_current_chapter"), 1);
    EXPECT_EQ(StoredValue(program, "christmas_current_lvl"), 2);
    EXPECT_EQ(StoredValue(program, "christmas_passed_chapter"), 2);
    EXPECT_EQ(StoredValue(program, "christmas_passed_lvl"), 0);
    program.CloseInput();
    EXPECT_EQ(program.Wait(), 0);
}

// A broken catalogue opens no level: autoplay says why and fails at once, before waiting
// for a level that cannot come.
TEST(AutoplayProgram, ABrokenCatalogueIsReportedAndFailsWithoutPlaying) {
    TempDir dir;
    const auto assets = dir / "assets";
    // Works on a full copy, so that damaging the catalogue leaves the shared assets untouched.
    std::filesystem::copy(CASEBOOK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    // The array and the object are never closed, which makes the text invalid JSON. The temporary
    // stream closes at the end of this statement, so the file is complete before the program
    // starts.
    std::ofstream(assets / "levels.json", std::ios::trunc) << "{\"levels\": [";
    ChildProcess autoplay(CASEBOOK_PROGRAM,
                          {"--autoplay", "2", "--data-dir", (dir / "data").string(), "--assets", assets.string()},
                          dir / "autoplay-stderr.txt");
    std::vector<std::string> lines;
    // A hang guard, not a speed target: the fault was a 30 s wait for the level, the run takes about 1 s.
    while (auto line = autoplay.ReadLine(std::chrono::seconds(20))) lines.push_back(*line);
    EXPECT_EQ(autoplay.Wait(), 1);
    // Exactly the reason and the summary: an extra line, such as one for a played level, fails the
    // test.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "autoplay: levels.json: not valid JSON");
    EXPECT_EQ(lines[1], "autoplay: played=0 won=0 lost=0");
}

}  // namespace

TEST(AutoplayProgram, AChapterNamingAMissingLevelFailsWithTheReasonThePlayerIsShown) {
    casebook::test::AssetsWithBrokenCatalogue assets;
    TempDir dir;
    ChildProcess autoplay(
        CASEBOOK_PROGRAM,
        {"--autoplay", "2", "--data-dir", (dir / "data").string(), "--assets", assets.path().string()},
        dir / "autoplay-stderr.txt");
    std::vector<std::string> lines;
    while (auto line = autoplay.ReadLine(std::chrono::seconds(120))) lines.push_back(*line);
    EXPECT_EQ(autoplay.Wait(std::chrono::seconds(30)), 1);
    // Needed before front and back, which are undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    const std::string expected = "autoplay: chapters.json: chapter 1";
    // The start and the missing level's number are checked separately, which leaves the wording
    // between them free to change.
    EXPECT_EQ(lines.front().rfind(expected, 0), 0u) << lines.front();
    EXPECT_NE(lines.front().find("names level 99999"), std::string::npos) << lines.front();
    EXPECT_EQ(lines.back(), "autoplay: played=0 won=0 lost=0");
}

TEST(AutoplayProgram, TheLevelScreenshotsPlayALevelOnToItsWinDialogAndItsBonus) {
    TempDir dir;
    const auto shots = dir / "shots";
    ChildProcess program(CASEBOOK_PROGRAM,
                         {"--level-screenshots", shots.string(), "--size", "540x960", "--seed", "1", "--data-dir",
                          (dir / "data").string(), "--assets", CASEBOOK_ASSETS_DIR},
                         dir / "stderr.txt");
    std::vector<std::string> written;
    while (auto line = program.ReadLine(std::chrono::seconds(120))) {
        // Any other output line ends the test. The prefix is 12 characters long, which is where
        // the path is cut below.
        ASSERT_EQ(line->rfind("screenshot: ", 0), 0u) << *line;
        written.push_back(std::filesystem::path(line->substr(12)).filename().string());
    }
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(written,
              (std::vector<std::string>{"level-start.png", "level-two-found-one-miss.png", "level-zoomed.png",
                                        "level-warning.png", "WinDialogInLevel.png", "WinDialogBonusTaken.png"}));
    // A file that cannot be opened reads as empty, so the check for emptiness below keeps a
    // missing first picture from passing as a difference.
    const auto read = [&](const char* name) {
        std::ifstream in(shots / name, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The bonus was watched and paid: the dialog after it is not the one before.
    EXPECT_FALSE(read("WinDialogInLevel.png").empty());
    EXPECT_NE(read("WinDialogInLevel.png"), read("WinDialogBonusTaken.png"));
}
