/*
 * Checks the driver's text commands inside the test process, where each command line goes to a
 * running game and comes back as a JSON answer. Because the engine is reachable too, the tests
 * compare an answer with what really happened: frames counted, keys and touches seen, pixels
 * drawn, host calls made. Time is counted in frames of a sixtieth of a second, so most durations
 * turn into exact frame counts. Some tests register their own functions in the automation table,
 * either as new commands or as hooks that the driver's own commands consult.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/driver/Driver.h"
#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/foundation/HostBridge.h"
#include "game/services/ConfigController.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"
#include "tests/support/TestEngine.h"

namespace {

using casebook::test::Game;
using casebook::test::TempDir;
using Host = app::AppOptions::Host;

// Gives an empty string when the answer has no error, so a search for the expected words fails
// cleanly.
std::string ErrorOf(const Game::Answer& a) { return a.value("error", std::string()); }

TEST(DriverCommands, BadInputIsAnsweredWithAnErrorThatSaysWhy) {
    Game game = Game::FreshPlayer();
    // An inactive child of Demo for the row that taps a node which exists but cannot be seen.
    engine::GameObject::Create("Hidden", game.engine().scenes().active().FindByPath("Demo"))->SetActive(false);
    struct Case {
        std::string line;
        // A part of the error text; the full wording is left free to change.
        std::string mentions;
    };
    // Some rows sit just past a limit: y 2000 on a screen 1920 high, and 3000000000 where an int
    // ends at 2147483647. The spread of 600 is accepted around the middle of the screen in a later
    // test, but not around x 100. In the last row a name of 300 letters is quoted back as its
    // first 120 and three dots.
    const Case cases[] = {
        {"", "empty line"},
        {"   \t ", "empty line"},
        {"jump 3", "unknown command 'jump'"},
        {"advance", "too few arguments; usage: advance SECONDS"},
        {"advance 1 2", "too many arguments"},
        {"advance soon", "SECONDS is not a number: 'soon'"},
        {"advance 1.5s", "not a number"},
        {"advance inf", "not a number"},
        {"advance -1", "cannot be negative"},
        {"frames 2.5", "N is not a whole number"},
        {"frames -3", "cannot be negative"},
        {"tap", "too few arguments; usage: tap PATH"},
        {"tap Demo/NoSuchButton", "no node at 'Demo/NoSuchButton'"},
        {"tap Demo//Panel", "an empty name"},
        {"tap Demo/Hidden", "not visible: 'Demo/Hidden' is inactive"},
        {"tap-at 540", "too few arguments"},
        {"tap-at 540 2000", "off the 1080x1920 screen"},
        {"tap-at -1 10", "off the"},
        {"drag 0 0 10 10", "too few arguments"},
        {"drag 0 0 10 10 -1", "cannot be negative"},
        {"pinch 540 960 0 300 0.5", "above 0"},
        {"pinch 100 960 100 600 0.5", "a finger would leave the screen"},
        {"key escape", "no key 'escape'"},
        {"prefs a b", "too many arguments"},
        {"prefs-set k", "too few arguments"},
        {"prefs-set k int 1.5", "not a whole number"},
        {"prefs-set k int 3000000000", "outside the int range"},
        {"prefs-set k float 1e60", "outside the float range"},
        {"prefs-set k bool true", "TYPE is int, float or string"},
        {"prefs-set k int 1 2", "usage: prefs-set KEY int VALUE"},
        {"scene now", "too many arguments"},
        {"screenshot shot.bmp", "must end in .png"},
        {"host-answer HostPlayerActivity", "too few arguments"},
        {"config", "too few arguments"},
        {"tap " + std::string(300, 'x'), "no node at '" + std::string(120, 'x') + "...'"},
    };
    // All rows run against one game, so a refused command must also leave it able to answer the
    // next.
    for (const Case& c : cases) {
        Game::Answer a = game.Try(c.line);
        EXPECT_EQ(a["ok"], false) << c.line;
        EXPECT_NE(ErrorOf(a).find(c.mentions), std::string::npos) << c.line << " -> " << a.dump();
    }
    // None of them played a frame or touched the game.
    EXPECT_EQ(game.engine().time().frameCount(), 1);
    EXPECT_EQ(game.Text("Demo/Panel/Counter"), "Taps: 0");

    // One byte past the limit is already too long, and the message speaks of the length rather
    // than of an unknown command.
    Game::Answer huge = game.Try(std::string(app::DriverLimits{}.maxLineBytes + 1, 'a'));
    EXPECT_NE(ErrorOf(huge).find("longer than"), std::string::npos);
}

TEST(DriverCommands, TimeAdvancesInWholeFramesOfTheManualClock) {
    Game game = Game::FreshPlayer();
    Game::Answer a = game.Do("advance 2.1");
    // 2.1 seconds times 60 is 126, although 2.1 has no exact binary form; rounding must not lose
    // or add a frame.
    EXPECT_EQ(a["frames"], 126);
    EXPECT_NEAR(a["time"].get<double>(), 127.0 / 60, 1e-6);  // the start-up frame, then 126
    EXPECT_FALSE(a.contains("capped"));
    EXPECT_EQ(game.Do("frames 4")["frames"], 4);
    // Zero is a valid time that runs nothing, unlike the negative values refused above.
    EXPECT_EQ(game.Do("advance 0")["frames"], 0);
}

TEST(DriverCommands, CpuSaysTheProcessorTimeSoFarAndItOnlyGrows) {
    Game game = Game::FreshPlayer().AtScene("Home");
    const Game::Answer before = game.Do("cpu");
    EXPECT_GT(before["cpu_ms"].get<double>(), 0) << "the start itself took processor time";
    // The total is the user and system parts added up, compared with a small tolerance for
    // rounding.
    EXPECT_NEAR(before["cpu_ms"].get<double>(), before["user_ms"].get<double>() + before["system_ms"].get<double>(),
                1e-6);
    // Work in between (frames of the home screen drawn and laid out) shows in the next answer.
    game.Do("advance 5");
    // The temporary folder lives until the end of this statement, long enough for the picture to
    // be written, and is then removed.
    game.Do("screenshot " + (TempDir().path() / "shot.png").string());
    const Game::Answer after = game.Do("cpu");
    EXPECT_GT(after["cpu_ms"].get<double>(), before["cpu_ms"].get<double>());
    // Only the total has to grow strictly; the new work may be booked as system time, so the user
    // part may stay equal.
    EXPECT_GE(after["user_ms"].get<double>(), before["user_ms"].get<double>());
}

TEST(DriverCommands, LongRunsAreCutToTheLimitAndSaySo) {
    // 1.5 seconds at 60 frames a second make the 90 frames that the long runs below are cut to.
    Game game = Game::FreshPlayer().WithDriverLimits({.maxSeconds = 1.5});
    Game::Answer longRun = game.Do("advance 100000");
    EXPECT_EQ(longRun["frames"], 90);
    EXPECT_EQ(longRun["capped"], true);
    EXPECT_NE(longRun["note"].get<std::string>().find("1.5 seconds"), std::string::npos);
    // The number does not fit 32 bits, yet it is cut to the limit like any large count and not
    // refused as malformed.
    Game::Answer frames = game.Do("frames 99999999999");
    EXPECT_EQ(frames["frames"], 90);
    EXPECT_EQ(frames["capped"], true);
    Game::Answer drag = game.Do("drag 540 1300 540 900 5");
    EXPECT_EQ(drag["capped"], true);
    // The limit applies to the moves only. Press and release come on top, so even a shortened drag
    // lifts the finger again.
    EXPECT_EQ(drag["frames"], 92);  // down, 90 moves, up
    // A run of exactly the limit is not shortened, so the answer has no capped field.
    EXPECT_EQ(game.Do("advance 1.5").contains("capped"), false);
}

TEST(DriverCommands, QuitEndsTheSession) {
    Game game = Game::FreshPlayer();
    EXPECT_EQ(game.Do("quit")["quit"], true);
    // Time, touch and key commands are all refused after quit, and the error gives the reason.
    for (const char* line : {"advance 1", "tap Demo/Panel/Button", "key back"}) {
        Game::Answer a = game.Try(line);
        EXPECT_NE(ErrorOf(a).find("the game has quit"), std::string::npos) << line << " -> " << a.dump();
    }
    // Looking is still allowed.
    EXPECT_EQ(game.Query("Demo/Panel/Counter")["exists"], true);

    // The game may end itself: the renderer's test pattern leaves on back.
    Game pattern = Game::FreshPlayer().AtScene("TestPattern");
    Game::Answer back = pattern.Do("key back");
    EXPECT_EQ(back["quit"], true);
    // A back key normally takes two frames, press and release; here the game quits in the first
    // one.
    EXPECT_EQ(back["frames"], 1);  // the key's release frame never ran
    EXPECT_NE(ErrorOf(pattern.Try("advance 1")).find("the game has quit"), std::string::npos);
}

TEST(DriverCommands, PrefsRoundTripThroughTheStoreFile) {
    Game game = Game::FreshPlayer();
    // A fresh player's store holds only this launch, counted at start.
    Game::Answer fresh = game.Do("prefs")["prefs"];
    // The count is checked along with both keys, so any other value written at start makes this
    // fail.
    EXPECT_EQ(fresh.size(), 2u) << fresh.dump();
    EXPECT_EQ(fresh["us_launch_count"], Game::Answer({{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(fresh["us_first_launch_time"]["type"], "string");
    EXPECT_EQ(game.Do("prefs-set demo_taps int 7")["flushed"], true);
    Game::Answer f = game.Do("prefs-set volume float 0.1");
    EXPECT_EQ(f["value"], 0.1);  // the float's own digits, not 0.10000000149
    // The value is the rest of the line: the two spaces inside it are kept and the one at the end
    // is dropped, as the check after the restart shows.
    game.Do("prefs-set player string Ada  the detective ");
    EXPECT_EQ(game.Do("prefs missing")["exists"], false);

    // The restart makes the values below come from the store file, with their types as well as
    // their contents.
    game.Restart();
    Game::Answer all = game.Do("prefs")["prefs"];
    EXPECT_EQ(all["demo_taps"], Game::Answer({{"type", "int"}, {"value", 7}}));
    EXPECT_EQ(all["volume"], Game::Answer({{"type", "float"}, {"value", 0.1}}));
    EXPECT_EQ(all["player"]["value"], "Ada  the detective");

    // A returning player's state is in the store before the game opens.
    Game returning = Game::FreshPlayer().WithPref("coins", 250).WithPref("name", std::string("Ada"));
    // No command set this value in the running game; it was put in place while the game was being
    // set up.
    EXPECT_EQ(returning.PrefInt("coins"), 250);
    EXPECT_EQ(returning.Do("prefs name")["value"], "Ada");
}

// Notes what the game's input says in every frame.
class InputLog final : public engine::EngineSystem {
public:
    // Signs up for the pointer phase, so it sees the input at the stage of the frame where the
    // game handles touches.
    explicit InputLog(engine::Engine& e) : engine_(e) { e.AddSystem(engine::FramePhase::PointerEvents, this); }
    // The engine was handed a bare pointer, so the log has to sign off before it goes. A log must
    // therefore be destroyed before its game, which declaring it after the game ensures.
    ~InputLog() override { engine_.RemoveSystem(this); }
    void OnFramePhase(engine::FramePhase) override {
        const engine::Input& input = engine_.input();
        // The key counts as down only in the frame of the press, so one press gives one entry.
        if (input.GetKeyDown(engine::Key::Back)) backDown.push_back(engine_.time().frameCount());
        typed += input.inputString();
        // One entry for each frame, zeros included, so the length of the list also tells how many
        // frames ran.
        touches.push_back(input.touchCount());
    }
    engine::Engine& engine_;
    // Numbers of the frames in which Back was pressed.
    std::vector<int64_t> backDown;
    std::string typed;
    // Touch count of each frame, in order.
    std::vector<int> touches;
};

TEST(DriverCommands, KeysTextAndPinchesReachTheGameInTheirFrames) {
    Game game = Game::FreshPlayer();
    InputLog log(game.engine());
    // Taken before the first command, so the press is expected in the very next frame, start + 1.
    const int64_t start = game.engine().time().frameCount();
    EXPECT_EQ(game.Do("key back")["frames"], 2);
    EXPECT_EQ(log.backDown, std::vector<int64_t>{start + 1});
    EXPECT_EQ(game.Do("type Inspector Lestrade")["frames"], 1);
    EXPECT_EQ(log.typed, "Inspector Lestrade");

    // The key and text frames above have left entries of their own; they must go before the pinch
    // is compared frame by frame.
    log.touches.clear();
    Game::Answer pinch = game.Do("pinch 540 960 200 600 0.1");
    // 0.1 seconds are six moving frames, and one frame each for press and release makes eight.
    EXPECT_EQ(pinch["frames"], 8);  // both fingers down, 6 moves, both up
    // The last 2 is the release frame, in which lifted fingers are still reported.
    EXPECT_EQ(log.touches, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(DriverCommands, GameCommandsComeFromTheAutomationTable) {
    Game game = Game::FreshPlayer();
    auto& automation = game.engine().Get<engine::Automation>();
    automation.Register(
        "taps-left",
        [](const engine::Automation::Args& args) -> nlohmann::json {
            // This error's message reaches the caller as written, after the command's name. Any
            // other exception, such as the one std::stoi throws for x, is answered with "failed:"
            // in front.
            if (args.size() != 1) throw engine::AutomationError("usage: taps-left GOAL");
            return {{"left", std::stoi(args[0]) - 3}};
        },
        "taps-left GOAL");
    Game::Answer ok = game.Do("taps-left 10");
    // The arguments arrive without the command's name, so args[0] is 10 and 10 - 3 leaves 7.
    EXPECT_EQ(ok["left"], 7);
    EXPECT_EQ(ErrorOf(game.Try("taps-left")), "taps-left: usage: taps-left GOAL");
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the prefix.
    EXPECT_EQ(ErrorOf(game.Try("taps-left x")).rfind("taps-left: failed:", 0), 0u);  // std::stoi threw
    EXPECT_NE(game.Do("help")["game"].dump().find("taps-left GOAL"), std::string::npos);

    // A command may tap like the player; the driver plays the gesture before answering.
    automation.Register("press-count", [&game](const engine::Automation::Args&) -> nlohmann::json {
        // The call only injects the tap; the button receives it in the frames the driver plays
        // afterwards, which is why the answer can name the receiver.
        game.engine().injector().Tap({540, 1920 - 610});
        // A result that is not an object is answered under the field "value".
        return 42;
    });
    Game::Answer pressed = game.Do("press-count");
    EXPECT_EQ(pressed["value"], 42);
    EXPECT_EQ(pressed["receiver"], "Demo/Panel/Button");
    EXPECT_EQ(game.Text("Demo/Panel/Counter"), "Taps: 1");

    // A command owned by a scene object goes with it.
    engine::GameObject* owner = engine::GameObject::Create("LevelController");
    // The last argument ties the command to the object, so the name disappears with it and cannot
    // reach a level that is gone.
    automation.Register(
        "level", [](const engine::Automation::Args&) { return nlohmann::json::object(); }, "level", owner);
    EXPECT_EQ(game.Try("level")["ok"], true);
    engine::GameObject::Destroy(owner);
    // Gives the destruction a frame to take effect before the command is looked up again.
    game.Frames(1);
    EXPECT_NE(ErrorOf(game.Try("level")).find("unknown command"), std::string::npos);
}

TEST(DriverCommands, SettleRunsRealTimeFramesUntilTheNextLevelIsBuilt) {
    Game game = Game::FreshPlayer().AtScene("Home");
    // Home is to open for a player who has passed level 1, so the progress is stored first and the
    // game restarted on it.
    game.Do("prefs-set current_lvl int 2");
    game.Do("prefs-set passed_lvl int 1");
    game.Restart();
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    // Right after the tap the fade to the level runs: nothing has settled.
    Game::Answer now = game.Do("settle 0");
    EXPECT_EQ(now["settled"], false);
    EXPECT_EQ(now["frames"], 0);
    EXPECT_FALSE(now["busy"].empty());

    // Sixty seconds is the upper bound; the command returns as soon as nothing is busy.
    Game::Answer settled = game.Do("settle 60");
    ASSERT_EQ(settled["settled"], true) << settled.dump();
    EXPECT_FALSE(settled.contains("busy"));
    // Game time followed the wall clock instead of racing ahead of the decoders.
    EXPECT_LE(settled["frames"].get<int>() / 60.0, settled["waited"].get<double>() + 0.25);
    EXPECT_EQ(game.Do("level")["ready"], true);
    EXPECT_EQ(game.Text("Canvas/BottomBar/FoundCount"), "(0/5)");
    EXPECT_EQ(game.Do("settle")["frames"], 0);  // nothing left to wait for

    // Loads the game reports hold it for the whole limit, paced in real time.
    int pending = 1;
    // Settle reads this hook's counts: a name with a count above zero is reported as "sounds
    // loading" and keeps the game busy.
    game.engine().Get<engine::Automation>().Register("loads", [&pending](const engine::Automation::Args&) {
        return nlohmann::json{{"sounds", pending}};
    });
    Game::Answer held = game.Do("settle 0.25");
    EXPECT_EQ(held["settled"], false);
    EXPECT_EQ(held["busy"], Game::Answer::array({"sounds loading"}));
    // 0.25 seconds at 60 frames a second; the whole limit is used because the count never drops.
    EXPECT_EQ(held["frames"], 15);
    // Shows that the 15 frames were paced by the clock and not run at once, with some slack below
    // 0.25 for timing.
    EXPECT_GE(held["waited"].get<double>(), 0.2);
    pending = 0;
    EXPECT_EQ(game.Do("settle 0.25")["settled"], true);

    EXPECT_NE(ErrorOf(game.Try("settle -1")).find("cannot be negative"), std::string::npos);
    EXPECT_NE(ErrorOf(game.Try("settle soon")).find("SECONDS"), std::string::npos);
    EXPECT_NE(ErrorOf(game.Try("settle 1 2")).find("usage: settle [SECONDS]"), std::string::npos);
}

TEST(DriverCommands, SettleWaitsForADialogsSlidesAndTheSceneChangeAfterIt) {
    Game game = Game::FreshPlayer().AtScene("Home").WithPref("current_lvl", 2).WithPref("passed_lvl", 1);
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    ASSERT_TRUE(game.WaitForLevel().value("ready", false));
    // The level has to be at rest first, so that the slide is the only thing left to report after
    // the next tap.
    ASSERT_EQ(game.Do("settle 30")["settled"], true);

    // The pause dialog's slide-in keeps the game busy until the panel has arrived.
    game.Tap("Canvas/TopBar/PauseButton");
    Game::Answer opening = game.Do("settle 0");
    EXPECT_EQ(opening["settled"], false);
    EXPECT_EQ(opening["busy"], Game::Answer::array({"dialog slide"}));
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_TRUE(game.DialogOpen("PauseDialog"));
    EXPECT_EQ(game.Do("scene")["dialogSlides"], 0);

    // Home slides the dialog out first; the scene change starts only at the end of the slide.
    game.Tap("PauseDialog/panel/Home");
    // Asked straight after the tap, while the dialog is still sliding out and no scene change has
    // begun.
    EXPECT_EQ(game.Do("scene")["transition"], false);
    EXPECT_EQ(game.Do("settle 0")["busy"], Game::Answer::array({"dialog slide"}));
    // One call must cover both the slide and the scene change that follows; returning in the gap
    // between them would leave the game on the level.
    Game::Answer settled = game.Do("settle 30");
    ASSERT_EQ(settled["settled"], true) << settled.dump();
    EXPECT_EQ(game.SceneName(), "Home");
    EXPECT_EQ(game.Do("scene")["transition"], false);
}

TEST(DriverCommands, TheDialogStackAndTransitionsAreTheGamesToTell) {
    Game game = Game::FreshPlayer();
    EXPECT_EQ(game.Do("dialogs")["dialogs"], Game::Answer::array());
    Game::Answer scene = game.Do("scene");
    EXPECT_EQ(scene["scene"], "Demo");
    EXPECT_EQ(scene["loading"], false);
    EXPECT_EQ(scene["transition"], false);
    EXPECT_EQ(scene["persistent"], Game::Answer::array());

    // As the dialog framework and the navigator do: the panel stands in for an open dialog.
    bool open = false;
    auto& automation = game.engine().Get<engine::Automation>();
    // The name dialogs belongs to the driver's own command, which takes the stack from this
    // function when it is registered.
    automation.Register("dialogs", [&open](const engine::Automation::Args&) {
        nlohmann::json stack = nlohmann::json::array();
        if (open) stack.push_back({{"name", "PanelDialog"}, {"path", "Demo/Panel"}});
        return nlohmann::json{{"dialogs", stack}};
    });
    // Supplies the transition field of the driver's scene answer.
    automation.Register("scene", [](const engine::Automation::Args&) { return nlohmann::json{{"transition", true}}; });
    EXPECT_FALSE(game.DialogOpen("PanelDialog"));
    // While the dialog is closed its name is no starting point for a path, although the panel
    // itself is in the scene.
    EXPECT_EQ(game.Query("PanelDialog/Button")["exists"], false);
    open = true;
    EXPECT_TRUE(game.DialogOpen("PanelDialog"));
    EXPECT_EQ(game.Do("scene")["transition"], true);
    // Paths may start at an open dialog's name.
    EXPECT_EQ(game.Query("PanelDialog/Button")["path"], "Demo/Panel/Button");
    game.Tap("PanelDialog/Button");
    EXPECT_EQ(game.Text("PanelDialog/Counter"), "Taps: 1");
    // Neither hook is a command of its own; the program's one game command is.
    EXPECT_EQ(game.Do("help")["game"], Game::Answer::array({"christmas"}));
}

TEST(DriverCommands, PathsNameSiblingsThatShareANameByTheirPlace) {
    Game game = Game::FreshPlayer();
    engine::GameObject* content = game.engine().scenes().active().FindByPath("Demo/Panel/List/Content");
    ASSERT_TRUE(content);
    // The copies join the same parent after the existing children. Renamed, they give three
    // siblings called Item1: the original, then the copies of Item2 and Item3.
    engine::GameObject* second = engine::GameObject::Instantiate(*content->Find("Item2"), content);
    second->SetName("Item1");
    engine::GameObject::Instantiate(*content->Find("Item3"), content)->SetName("Item1");
    // Looking up the name reaches the original, the first of the three, and switching it off
    // leaves index 1 as the first active one.
    content->Find("Item1")->SetActive(false);
    game.Frames(1);

    Game::Answer found = game.Do("find Item1");
    EXPECT_EQ(found["paths"], Game::Answer({"Demo/Panel/List/Content/Item1[0]", "Demo/Panel/List/Content/Item1[1]",
                                            "Demo/Panel/List/Content/Item1[2]"}));
    // The labels keep their text when the nodes are renamed, so they tell which sibling an index
    // really picks.
    EXPECT_EQ(game.Text("Demo/Panel/List/Content/Item1[0]/Label"), "Item 1");
    EXPECT_EQ(game.Text("Demo/Panel/List/Content/Item1[2]/Label"), "Item 3");
    // Without an index an active one wins.
    EXPECT_EQ(game.Query("Demo/Panel/List/Content/Item1")["path"], "Demo/Panel/List/Content/Item1[1]");
    // Three siblings have the indexes 0 to 2, so 3 names nothing and does not fall back to
    // another.
    EXPECT_EQ(game.Query("Demo/Panel/List/Content/Item1[3]")["exists"], false);
    // A name that merely ends in brackets is a name.
    EXPECT_EQ(game.Query("Demo/Panel/List/Content/Item1[x]")["exists"], false);
    // A slash at the front is accepted and dropped from the path in the answer.
    EXPECT_EQ(game.Query("/Demo/Panel")["path"], "Demo/Panel");
    EXPECT_EQ(game.Do("find Nobody")["paths"], Game::Answer::array());
}

TEST(DriverCommands, TheScriptedHostRecordsCallsTakesAnswersAndSendsCallbacks) {
    Game game = Game::FreshPlayer();
    auto& bridge = game.engine().Get<game::HostBridge>();
    // Called directly on the bridge, as game code would, so the record can be compared with known
    // calls.
    bridge.CallStatic("org.casebook.game.HostPlayerActivity", "showToast", {std::string("Saved")});
    bridge.CallStatic("org.casebook.game.HostPlayerActivity", "recordHearts", {int32_t{4}});
    Game::Answer calls = game.Do("host-calls")["calls"];
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0],
              Game::Answer(
                  {{"class", "org.casebook.game.HostPlayerActivity"}, {"method", "showToast"}, {"args", {"Saved"}}}));
    EXPECT_EQ(calls[1]["args"], Game::Answer({4}));
    // Reading the calls also empties the record, so each answer covers only what came after the
    // one before.
    EXPECT_EQ(game.Do("host-calls")["calls"], Game::Answer::array());  // since the last host-calls

    struct Case {
        const char* value;
        const char* kind;
        game::HostValue expected;
    };
    // The kind follows from how the value is written. -12 fits 32 bits and is an int, while
    // 1700000000000 does not and becomes a long. Quotes keep "42" a text, words that are not JSON
    // are taken as text, and an object is handed over as its own text, unparsed.
    const Case cases[] = {
        {"true", "bool", game::HostValue(true)},
        {"-12", "int", game::HostValue(int32_t{-12})},
        {"1700000000000", "long", game::HostValue::Long(1700000000000)},
        {"\"42\"", "text", game::HostValue("42")},
        {"harbor night", "text", game::HostValue("harbor night")},
        {"{\"offers\": []}", "text", game::HostValue("{\"offers\": []}")},
        {"null", "nothing", game::HostValue()},
    };
    for (const Case& c : cases) {
        // The class is given by its short name here, while the game's call below uses the full
        // one; both must meet.
        Game::Answer a = game.Do(std::string("host-answer HostPlayerActivity getAnswer ") + c.value);
        EXPECT_EQ(a["kind"], c.kind) << c.value;
        EXPECT_EQ(bridge.CallStatic("org.casebook.game.HostPlayerActivity", "getAnswer"), c.expected) << c.value;
    }

    std::string received;
    bridge.RegisterReceiver("SyncTime", nullptr, {{"OnTimestampSynced", [&](const std::string& t) { received = t; }}});
    Game::Answer sent = game.Do("host-send SyncTime OnTimestampSynced 1700000000");
    EXPECT_EQ(sent["known"], true);
    // The driver runs a frame before it answers, so the callback has already arrived when the next
    // line looks.
    EXPECT_EQ(sent["frames"], 1);
    EXPECT_EQ(received, "1700000000");
    EXPECT_EQ(game.Do("host-send Nobody Hello")["known"], false);
}

TEST(DriverCommands, TheRemoteConfigurationIsWhatTheHostAnswersNext) {
    // Both kinds of host must take the configuration the same way; the case without a host follows
    // after the loop.
    for (Host host : {Host::Scripted, Host::Dev}) {
        Game game = Game::FreshPlayer().WithHost(host);
        // The default, which the broken document further down must bring back.
        EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
        EXPECT_EQ(game.Do("config {\"level_time\": 90, \"punish_time\": 10}")["json"], true);
        // Read with no frame in between, so the new configuration counts at once.
        EXPECT_EQ(game::ConfigController::GetLevelTime(), 90);
        EXPECT_EQ(game::ConfigController::GetPunishTime(), 10);
        // A broken document is handed over as it is: the game falls back to its defaults.
        EXPECT_EQ(game.Do("config {\"level_time\": ")["json"], false);
        // Back to the default of 120, not left at the 90 of the last good document.
        EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
    }
    Game without = Game::FreshPlayer().WithHost(Host::None);
    EXPECT_NE(ErrorOf(without.Try("config {}")).find("has none"), std::string::npos);
    EXPECT_NE(ErrorOf(without.Try("host-calls")).find("only the scripted host"), std::string::npos);
    EXPECT_NE(ErrorOf(without.Try("host-answer A b 1")).find("only the scripted host"), std::string::npos);
}

std::shared_ptr<engine::Texture> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
}

TEST(DriverCommands, AScreenshotIsTheCurrentFrameAsAPng) {
    // Half the usual 1080x1920 in each direction, so the picture's size must follow the screen and
    // not a fixed value.
    Game game = Game::FreshPlayer().WithScreen({540, 960});
    TempDir dir;
    // The folder shots does not exist yet, so the command has to create it.
    const auto file = dir / "shots" / "demo.png";
    const int64_t frames = game.engine().time().frameCount();
    Game::Answer shot = game.Do("screenshot " + file.string());
    EXPECT_EQ(shot["file"], file.string());
    EXPECT_EQ(shot["width"], 540);
    EXPECT_EQ(shot["height"], 960);
    EXPECT_EQ(game.engine().time().frameCount(), frames);  // taken without running a frame
    auto picture = ReadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 540);
    // Colours compare as red, green, blue and alpha, one byte each from the highest; the last byte
    // FF means opaque.
    EXPECT_EQ(picture->GetPixel(4, 4), 0x1B2230FFu);  // the background
    const engine::Rect panel = game.Rect("Demo/Panel");
    const engine::Rect button = game.Rect("Demo/Panel/Button");
    // Captures by reference, so after the second screenshot the same call reads the new picture.
    // The point lies 4 pixels inside the panel's corner.
    const auto inPanel = [&] {
        return picture->GetPixel(static_cast<int>(panel.x + 4), static_cast<int>(panel.y + 4));
    };
    EXPECT_NE(inPanel(), 0x2A3448FFu);  // hardly faded in yet

    // One second lets the panel finish fading in, so its plain colour can be compared exactly.
    game.Advance(1);
    game.Do("screenshot " + file.string());
    picture = ReadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(inPanel(), 0x2A3448FFu);
    EXPECT_EQ(picture->GetPixel(static_cast<int>(button.x + 4), static_cast<int>(button.y + 4)), 0xC1281BFFu);
}

}  // namespace
