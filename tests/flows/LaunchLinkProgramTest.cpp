/*
 * Runs the real game program as child processes to check what one process cannot show: how
 * programs sharing a data folder pass launch links on, and what survives a kill. DrivenGame starts
 * a headless game that reads commands from its input, Ask exchanges one command for one line of
 * JSON, and the remaining helpers build on Ask or read the log files. Tests that reuse a folder
 * start their programs in a fixed order, since each depends on the files left by the one before.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/flows/support/ChildProcess.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::ChildProcess;
using casebook::test::SmallDisk;
using casebook::test::TempDir;
using nlohmann::json;
namespace fs = std::filesystem;

// Command and answer must stay paired: an answer left unread would be taken for the reply to the
// next command. Without an answer the check fails and an empty object comes back; a line that is
// not JSON gives a discarded value instead of an exception.
json Ask(ChildProcess& program, const std::string& command) {
    EXPECT_TRUE(program.Write(command + "\n")) << command;
    const auto line = program.ReadLine();
    EXPECT_TRUE(line) << command << ": no answer";
    return line ? json::parse(*line, nullptr, false) : json::object();
}

// A key that does not exist gives a JSON null, which callers can tell apart from a stored 0.
json Stored(ChildProcess& program, const std::string& key) {
    const json answer = Ask(program, "prefs " + key);
    return answer.value("exists", false) ? answer["value"] : json();
}

// A file that cannot be opened reads as empty text, so a search in it fails the check instead of
// throwing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Programs given the same `data` meet on one folder. The extra arguments go last, and the fixed
// seed is the same for all runs.
std::vector<std::string> Args(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> args = {"--data-dir", data.string(), "--assets", CASEBOOK_ASSETS_DIR, "--seed", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A driven game on the home screen of `data`, started and answering.
std::unique_ptr<ChildProcess> DrivenGame(const TempDir& dir, const fs::path& data, const std::string& log,
                                         std::vector<std::string> more = {}) {
    // The driving options go in front of the caller's, so a launch link stays at the end of the
    // command line.
    more.insert(more.begin(), {"--headless", "--drive", "--scene", "Home"});
    auto game = std::make_unique<ChildProcess>(CASEBOOK_PROGRAM, Args(data, more), dir / log);
    EXPECT_EQ(Ask(*game, "advance 0.2").value("ok", false), true);
    return game;
}

// The codes the driven game asked its host to verify.
std::vector<std::string> VerifiedCodes(ChildProcess& game) {
    // Repeated codes are kept, so comparing with a one-element list also proves that the code was
    // verified just once.
    std::vector<std::string> codes;
    const json calls = Ask(game, "host-calls")["calls"];
    for (const json& call : calls)
        if (call["method"] == "verifyGiftCode") codes.push_back(call["args"][0].get<std::string>());
    return codes;
}

bool BoxOpen(ChildProcess& game) {
    const json dialogs = Ask(game, "dialogs")["dialogs"];
    for (const json& d : dialogs)
        if (d["name"] == "GiftCodeRewardDialog") return true;
    return false;
}

TEST(LaunchLinkProgram, ASecondProgramOnTheDataFolderHandsItsLinkToTheRunningGame) {
    TempDir dir;
    const fs::path data = dir / "data";
    auto first = DrivenGame(dir, data, "first.txt");

    // This program gets neither --headless nor --drive: it is expected to pass its link on and
    // exit by itself with 0.
    ChildProcess second(CASEBOOK_PROGRAM, Args(data, {"casebook://giftcode?code=HANDED"}), dir / "second.txt");
    EXPECT_EQ(second.Wait(), 0) << ReadFile(dir / "second.txt");
    EXPECT_NE(ReadFile(dir / "second.txt").find("handed the link"), std::string::npos);

    // The running game takes it on its next frame, as a link that arrived while it runs.
    Ask(*first, "advance 0.1");
    EXPECT_EQ(VerifiedCodes(*first), std::vector<std::string>{"HANDED"});
    EXPECT_TRUE(BoxOpen(*first));

    // Without a link a second program has nothing to hand over: it is refused and says why.
    ChildProcess third(CASEBOOK_PROGRAM, Args(data, {"--headless"}), dir / "third.txt");
    EXPECT_EQ(third.Wait(), 1);
    EXPECT_NE(ReadFile(dir / "third.txt").find("already running on the data folder"), std::string::npos)
        << ReadFile(dir / "third.txt");

    Ask(*first, "quit");
    EXPECT_EQ(first->Wait(), 0);
    // A game that ended cleanly takes its socket with it, and the folder is free again.
    EXPECT_FALSE(fs::exists(data / "casebook.sock"));
    auto again = DrivenGame(dir, data, "again.txt");
    // The link handed to the earlier game must not come back in a new run on the same folder.
    EXPECT_TRUE(VerifiedCodes(*again).empty());
}

// No lock can be taken on a data folder nothing can be written to, and none is needed: the
// game starts on it, shows that it cannot save, and plays; a second game there starts too.
TEST(LaunchLinkProgram, AGameStartsOnADataFolderItCannotWriteAndSaysItCannotSave) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const fs::path data = disk / "data";
    // The folder has to exist before the disk turns read-only. The logs go to a separate TempDir
    // because they must still be written.
    fs::create_directories(data);
    disk.SetReadOnly(true);
    TempDir dir;
    auto first = DrivenGame(dir, data, "first.txt");
    const json banner = Ask(*first, "query SaveStatusBanner/Banner/Text");
    ASSERT_EQ(banner.value("exists", false), true) << banner.dump() << ReadFile(dir / "first.txt");
    EXPECT_NE(banner.value("text", "").find("cannot be written"), std::string::npos) << banner.dump();
    EXPECT_EQ(Ask(*first, "scene").value("scene", ""), "Home");
    auto second = DrivenGame(dir, data, "second.txt");
    EXPECT_EQ(Ask(*second, "scene").value("scene", ""), "Home") << ReadFile(dir / "second.txt");
    EXPECT_NE(ReadFile(dir / "first.txt").find("links cannot be handed over"), std::string::npos);
    // Both games are still running here, which shows that the second start did not need the first
    // to end.
    for (ChildProcess* game : {first.get(), second.get()}) {
        game->Write("quit\n");
        EXPECT_EQ(game->Wait(), 0);
    }
    EXPECT_FALSE(fs::exists(data / "casebook.lock"));
}

TEST(LaunchLinkProgram, TheSocketOfAKilledGameIsReplacedByTheNextOne) {
    TempDir dir;
    const fs::path data = dir / "data";
    auto killed = DrivenGame(dir, data, "killed.txt");
    killed->Kill();
    // If no socket were left behind, the rest of the test would prove nothing about replacing it.
    ASSERT_TRUE(fs::exists(data / "casebook.sock")) << "a killed game leaves its socket behind";

    auto next = DrivenGame(dir, data, "next.txt");
    // A link that arrives shows that the new game listens on the socket, not merely that a file of
    // that name exists.
    ChildProcess linked(CASEBOOK_PROGRAM, Args(data, {"casebook://giftcode?code=AFTER"}), dir / "linked.txt");
    EXPECT_EQ(linked.Wait(), 0) << ReadFile(dir / "linked.txt");
    Ask(*next, "advance 0.1");
    EXPECT_EQ(VerifiedCodes(*next), std::vector<std::string>{"AFTER"});
}

// Three runs share one folder. Run 1 has the code accepted, which stores 500 as pending, and is
// killed. Run 2 moves the pending amount into the coins. Run 3 sends the same code again and must
// gain nothing. With 100 coins at the kill, runs 2 and 3 both have to show 600.
TEST(LaunchLinkProgram, AGiftKilledBetweenAcceptanceAndCloseIsCreditedOnceAtTheNextStart) {
    TempDir dir;
    const fs::path data = dir / "data";
    const std::vector<std::string> dev = {"--host",         "dev",
                                          "--gift-codes",   std::string(CASEBOOK_SOURCE_DIR) + "/host/gift_codes.json",
                                          "--verify-delay", "0.5"};
    // `more` is a copy, so the shared `dev` options stay unchanged between runs.
    auto withDev = [&](std::vector<std::string> more) {
        more.insert(more.begin(), dev.begin(), dev.end());
        return more;
    };
    int before = 0;
    {
        auto game = DrivenGame(dir, data, "run1.txt", withDev({"casebook://giftcode?code=WELCOME500"}));
        // Longer than the verify delay of 0.5, so the host's answer has arrived and the box is
        // open.
        Ask(*game, "advance 1");
        ASSERT_TRUE(BoxOpen(*game));
        EXPECT_EQ(Ask(*game, "query GiftCodeRewardDialog/panel/Reward")["text"], "+500");
        EXPECT_EQ(Stored(*game, "wm_pending_coins"), 500);
        // Read while the reward is still pending, so this balance does not yet include the 500.
        before = Stored(*game, "wm_coins").get<int>();
        game->Kill();  // before the player closes the box
    }
    {
        auto game = DrivenGame(dir, data, "run2.txt", withDev({}));
        EXPECT_EQ(Stored(*game, "wm_coins"), before + 500);
        const json pending = Stored(*game, "wm_pending_coins");
        // A removed key and a stored 0 both mean that nothing is left to credit.
        EXPECT_TRUE(pending.is_null() || pending == 0) << pending;
        Ask(*game, "quit");
        EXPECT_EQ(game->Wait(), 0);
    }
    {
        auto game = DrivenGame(dir, data, "run3.txt", withDev({"casebook://giftcode?code=WELCOME500"}));
        // The balance is checked twice in this run: here for a pending amount paid again at the
        // start, and below, after the host has answered, for the code itself being paid again.
        EXPECT_EQ(Stored(*game, "wm_coins"), before + 500) << "credited again at the start after";
        // The development host remembers the code for this data folder.
        Ask(*game, "advance 1.5");
        EXPECT_FALSE(BoxOpen(*game));
        EXPECT_EQ(Stored(*game, "wm_coins"), before + 500);
        Ask(*game, "quit");
        EXPECT_EQ(game->Wait(), 0);
        // The log is read after the program has ended, when its output is complete.
        EXPECT_NE(ReadFile(dir / "run3.txt").find("toast: This code has already been used."), std::string::npos);
    }
}

}  // namespace
