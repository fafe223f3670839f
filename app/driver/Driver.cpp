/*
 * Turns one line of text into an action on the running game and a JSON answer. Execute cuts the
 * line into words, picks a handler from the command table or else a command the game registered,
 * and turns exceptions into error answers. Input commands share one path: they queue a gesture on
 * the engine's injector, and PlayGestures runs the frames it needs. Game time moves only while a
 * handler runs frames, so between commands the game stands still.
 */
#include "app/driver/Driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

#include "app/ScreenshotRenderer.h"
#include "app/driver/NodeFinder.h"
#include "app/driver/NodeInspector.h"
#include "engine/backend/Backend.h"
#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/HostBridge.h"
#include "host/DevHost.h"
#include "host/ScriptedHost.h"

namespace app {

namespace fs = std::filesystem;
using Answer = Driver::Answer;

namespace {

// The class name under which a configuration text is planted in either kind of host.
constexpr const char* ACTIVITY = "HostPlayerActivity";
// Notches one wheel command turns at most (a long spin of a real wheel).
constexpr int MAX_WHEEL_NOTCHES = 50;

// A command that cannot run as asked; its message becomes the error answer.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The result is a view into the same text, so it is good only as long as that text lives.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Long texts from the input are cut before they are quoted back in an error.
std::string Quote(std::string_view s) {
    // The cut counts bytes: a word of 130 comes back as its first 120 followed by three dots, one
    // of 120 comes back whole.
    constexpr size_t MAX = 120;
    return "'" + std::string(s.substr(0, MAX)) + (s.size() > MAX ? "...'" : "'");
}

// The whole word must be used up, so \"1.5s\" is refused although it starts with a number. The
// finite check is needed because from_chars reads \"inf\" and \"nan\" without an error.
double ParseNumber(std::string_view word, const char* what) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw DriverError(std::string(what) + " is not a number: " + Quote(word));
    return value;
}

// \"12.0\" is refused because reading stops at the point, and a number beyond 64 bits because
// from_chars reports it as out of range.
int64_t ParseWhole(std::string_view word, const char* what) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        throw DriverError(std::string(what) + " is not a whole number: " + Quote(word));
    return value;
}

// Clock readings to the microsecond, so sums of frame steps read as the seconds they are.
double Seconds(double t) { return std::round(t * 1e6) / 1e6; }

// A float as its shortest decimal, so 0.1f reads back as 0.1 and not 0.10000000149.
double ShortestDouble(float value) {
    // Without a precision to_chars writes the fewest digits that give the same float back, and 32
    // characters hold any of them. Reading those digits as a double gives the value a person would
    // have typed.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    std::from_chars(buffer, end, out);
    return out;
}

Answer PrefValue(const engine::KeyValueStore::Value& value) {
    Answer out = Answer::object();
    if (auto* i = std::get_if<int>(&value)) {
        out["type"] = "int";
        out["value"] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
        out["type"] = "float";
        out["value"] = ShortestDouble(*f);
    } else {
        out["type"] = "string";
        out["value"] = std::get<std::string>(value);
    }
    return out;
}

// Each argument is a variant, and visit puts in the value it holds, so numbers stay numbers and
// texts stay texts in the answer.
Answer HostArgsJson(const game::HostArgs& args) {
    Answer out = Answer::array();
    for (const game::HostArg& a : args) std::visit([&](const auto& v) { out.push_back(v); }, a);
    return out;
}

bool HasPngExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    // Case does not matter, so \"shot.PNG\" passes. The character goes through unsigned char
    // because tolower is undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

// A game's answer joins the driver's own: object members are copied, anything else is "value".
void Merge(Answer& into, const nlohmann::json& from) {
    // A game command that returns nothing adds nothing, and the answer is then just the driver's
    // own members.
    if (from.is_null()) return;
    if (!from.is_object()) {
        into["value"] = Answer(from);
        return;
    }
    for (auto it = from.begin(); it != from.end(); ++it) {
        // These two names belong to Execute, which alone decides whether a command succeeded; a
        // game's members of that name are left out.
        if (it.key() == "ok" || it.key() == "error") continue;
        into[it.key()] = Answer(it.value());
    }
}

}  // namespace

// One command line cut into its name and argument words; the text after the first k
// words is kept as written for arguments that may contain spaces (paths, JSON, texts).
struct Driver::Call {
    // These are views into the caller's line, nothing is copied, so a Call must not outlive it.
    // The command name is not among the words, and starts[k] is the byte at which words[k] begins.
    std::string_view line;
    std::string_view name;
    std::vector<std::string_view> words;
    std::vector<size_t> starts;

    // For \"tap  Menu/Play now\" the name is \"tap\", the words are \"Menu/Play\" and \"now\", and
    // the starts are 5 and 15. Rest(0) is then \"Menu/Play now\", a path with its space kept. A
    // blank line leaves the name empty, which Execute refuses.
    explicit Call(std::string_view text) : line(text) {
        size_t i = 0;
        bool first = true;
        while (i < line.size()) {
            while (i < line.size() && IsSpace(line[i])) ++i;
            if (i >= line.size()) break;
            size_t start = i;
            while (i < line.size() && !IsSpace(line[i])) ++i;
            if (first) {
                name = line.substr(start, i - start);
                first = false;
            } else {
                words.push_back(line.substr(start, i - start));
                starts.push_back(start);
            }
        }
    }
    // The arguments from word k to the end of the line, as written.
    std::string_view Rest(size_t k) const {
        // Asking past the last word gives an empty text, which lets optional trailing arguments be
        // read without a check first.
        return k < words.size() ? Trim(line.substr(starts[k])) : std::string_view{};
    }
};

// What the first finger of a gesture pressed, read in the frame it went down.
struct Driver::Press {
    std::optional<std::string> hit;       // the topmost interface node under the finger
    std::optional<std::string> receiver;  // the node that took the press (or the click)
    bool covered = false;                 // something apart from the target was on top of it
};

int DriverLimits::maxFrames() const {
    // A negative limit counts as 0, so no command can be given a negative number of frames.
    return static_cast<int>(std::llround(std::max(0.0, maxSeconds) * Driver::FRAMES_PER_SECOND));
}

Driver::Driver(engine::Engine& engine, DriverLimits limits)
    : engine_(engine),
      limits_(limits),
      inspector_(std::make_unique<NodeInspector>(engine)),
      screenshots_(std::make_unique<ScreenshotRenderer>()) {
    // Commands count seconds in frames, which is only right when time moves with the frames and
    // not with the wall clock, so another engine is refused at once.
    if (!engine.manualClock()) throw std::invalid_argument("the driver needs an engine on a manual clock");
}

Driver::~Driver() = default;

// Two ways to end: the quit command sets the driver's own flag, or the game asks its engine to
// quit.
bool Driver::finished() const { return quit_ || engine_.quitRequested(); }

const std::vector<Driver::Command>& Driver::Commands() {
    // Each row holds the name, the usage text, the least and most argument words and the handler.
    // A most of -1 means no upper bound, needed where a path or text may contain spaces and so
    // falls into several words. Help lists the rows in this order.
    static const std::vector<Command> commands = {
        {"advance", "advance SECONDS", 1, 1, &Driver::Advance},
        {"frames", "frames N", 1, 1, &Driver::Frames},
        {"settle", "settle [SECONDS]", 0, 1, &Driver::Settle},
        {"tap", "tap PATH", 1, -1, &Driver::Tap},
        {"tap-at", "tap-at X Y", 2, 2, &Driver::TapAt},
        {"drag", "drag X1 Y1 X2 Y2 SECONDS", 5, 5, &Driver::Drag},
        {"pinch", "pinch CX CY FROM TO SECONDS", 5, 5, &Driver::Pinch},
        {"wheel", "wheel X Y NOTCHES", 3, 3, &Driver::Wheel},
        {"key", "key back|enter|space|backspace|delete|left|right", 1, 1, &Driver::Key},
        {"type", "type TEXT", 1, -1, &Driver::Type},
        {"app", "app background|foreground", 1, 1, &Driver::App},
        {"query", "query PATH", 1, -1, &Driver::Query},
        {"find", "find NAME", 1, -1, &Driver::Find},
        {"scene", "scene", 0, 0, &Driver::Scene},
        {"dialogs", "dialogs", 0, 0, &Driver::Dialogs},
        {"prefs", "prefs [KEY]", 0, 1, &Driver::Prefs},
        {"prefs-set", "prefs-set KEY int|float|string VALUE", 2, -1, &Driver::PrefsSet},
        {"host-calls", "host-calls", 0, 0, &Driver::HostCalls},
        {"host-send", "host-send RECEIVER METHOD [TEXT]", 2, -1, &Driver::HostSend},
        {"host-answer", "host-answer CLASS METHOD VALUE", 3, -1, &Driver::HostAnswer},
        {"config", "config JSON", 1, -1, &Driver::Config},
        {"screenshot", "screenshot FILE.png", 1, -1, &Driver::Screenshot},
        {"cpu", "cpu", 0, 0, &Driver::Cpu},
        {"quit", "quit", 0, 0, &Driver::Quit},
        {"help", "help", 0, 0, &Driver::Help},
    };
    return commands;
}

Answer Driver::Execute(std::string_view line) {
    Answer answer = Answer::object();
    answer["ok"] = true;
    // An error answer starts from a new object, so nothing from a half-finished result can slip
    // into it.
    auto fail = [&](const std::string& message) {
        Answer error = Answer::object();
        error["ok"] = false;
        error["error"] = message;
        return error;
    };
    // The length is checked before the line is cut, so an overlong one costs no work and is not
    // quoted back.
    if (line.size() > limits_.maxLineBytes)
        return fail("the line is longer than " + std::to_string(limits_.maxLineBytes) + " bytes");
    Call call(line);
    if (call.name.empty()) return fail("an empty line (help lists the commands)");
    try {
        const Command* command = nullptr;
        // The driver's own table is searched before the game's commands. That matters for
        // \"scene\" and \"dialogs\", which may exist in both: the driver's handler runs and asks
        // the game's command itself.
        for (const Command& c : Commands())
            if (call.name == c.name) command = &c;
        Answer result;
        if (command) {
            const int count = static_cast<int>(call.words.size());
            // The counts are checked here, so handlers may read their required words without
            // looking: \"tap-at 5\" has one word where two are needed and never reaches TapAt.
            if (count < command->minWords || (command->maxWords >= 0 && count > command->maxWords))
                throw DriverError(std::string(count < command->minWords ? "too few" : "too many") +
                                  " arguments; usage: " + command->usage);
            result = (this->*command->handler)(call);
        } else if (engine_.Get<engine::Automation>().Has(call.name)) {
            result = Registered(call);
        } else {
            throw DriverError("unknown command " + Quote(call.name) + " (help lists the commands)");
        }
        for (auto it = result.begin(); it != result.end(); ++it) answer[it.key()] = it.value();
    } catch (const DriverError& e) {
        // The narrow types must be caught before std::exception, which would also match a
        // DriverError. Only errors of neither type get the word \"failed\".
        return fail(std::string(call.name) + ": " + e.what());
    } catch (const engine::AutomationError& e) {
        return fail(std::string(call.name) + ": " + e.what());
    } catch (const std::exception& e) {
        return fail(std::string(call.name) + ": failed: " + e.what());
    }
    // The game may have ended itself during any command, so each successful answer says so,
    // whatever the command was.
    if (engine_.quitRequested()) answer["quit"] = true;
    return answer;
}

void Driver::RequireRunning() const {
    if (finished()) throw DriverError("the game has quit");
}

int Driver::RunFrames(int count) {
    // This is the entry for commands that must not run on an ended game. StepFrames has no such
    // check and merely stops, which suits the later part of a command whose game ends halfway.
    RequireRunning();
    return StepFrames(count);
}

int Driver::StepFrames(int count) {
    int ran = 0;
    // Frames run one by one so that a quit is noticed between them: with 100 asked and a quit
    // during the seventh, 7 is returned.
    for (; ran < count && !engine_.quitRequested(); ++ran) engine_.RunFrames(1);
    return ran;
}

int Driver::FramesFor(double seconds, bool& capped) const {
    if (seconds < 0) throw DriverError("SECONDS cannot be negative");
    // Too long a time is not an error; it is shortened and flagged. With a limit of 60, asking for
    // 90 sets the flag and counts as 60. The cut comes before the multiplication, so even 1e300
    // gives a number that fits.
    capped = seconds > limits_.maxSeconds;
    return std::min(static_cast<int>(std::llround(std::min(seconds, limits_.maxSeconds) * FRAMES_PER_SECOND)),
                    limits_.maxFrames());
}

Driver::Press Driver::PlayGestures(const engine::GameObject* target) {
    RequireRunning();
    // The first frame may destroy the target, so it is held by a Ref and asked for again after
    // that frame instead of being used as a plain pointer.
    engine::Ref<engine::GameObject> wanted(const_cast<engine::GameObject*>(target));
    Press press;
    // The count is read before any frame runs. One frame is then played alone to read the press,
    // and the remaining frames - 1 finish the gesture. With nothing queued no frame runs and the
    // press stays empty.
    const int frames = engine_.injector().PendingFrames();
    if (frames <= 0) return press;
    StepFrames(1);
    if (auto* events = engine_.Find<engine::EventSystem>()) {
        if (const engine::PointerEventData* p = events->GetPointer(0)) {
            // A press that met no node leaves the hit empty and covered false. Otherwise an icon
            // inside the target button, or a panel that holds it, does not count as covering; a
            // popup elsewhere in the tree does.
            if (engine::GameObject* hit = p->pointerPressRaycast.gameObject.Get()) {
                press.hit = NodeFinder::PathOf(*hit);
                // Under the finger was something else than the target, its insides or what holds it.
                if (engine::GameObject* t = wanted.Get())
                    press.covered = hit != t && !hit->IsChildOf(t) && !t->IsChildOf(hit);
            }
            if (engine::GameObject* receiver = p->pointerPress.Get()) press.receiver = NodeFinder::PathOf(*receiver);
        }
    }
    // The game may end itself during the gesture; the answer then says so.
    StepFrames(frames - 1);
    return press;
}

namespace {
// A missing node is written as null and not left out, so a reader finds both members in each
// answer that reports a press.
void PutPress(Answer& out, const std::optional<std::string>& hit, const std::optional<std::string>& receiver) {
    out["hit"] = hit ? Answer(*hit) : Answer(nullptr);
    out["receiver"] = receiver ? Answer(*receiver) : Answer(nullptr);
}

Answer Point(engine::Vec2 p) {
    // Hundredths of a pixel are enough to read: 540.126 is given as 540.13.
    return {{"x", std::round(static_cast<double>(p.x) * 100.0) / 100.0},
            {"y", std::round(static_cast<double>(p.y) * 100.0) / 100.0}};
}
}  // namespace

// The finder is built anew for each command, because the open dialogs can change with any frame.
// Their names and paths come from the game's \"dialogs\" command when it has one; without it the
// finder works with no dialog shortcuts.
NodeFinder Driver::Finder() {
    std::vector<NodeFinder::DialogRoot> dialogs;
    auto& automation = engine_.Get<engine::Automation>();
    if (automation.Has("dialogs")) {
        try {
            nlohmann::json stack = automation.Run("dialogs", {});
            // The game may answer with an object that holds the list under \"dialogs\" or with the
            // bare list. Anything else gives no shortcuts, and an entry missing its name or path
            // is passed over.
            const nlohmann::json* list = stack.is_object() && stack.contains("dialogs") ? &stack["dialogs"] : &stack;
            if (list->is_array()) {
                for (const auto& d : *list) {
                    if (!d.is_object()) continue;
                    NodeFinder::DialogRoot root;
                    if (d.contains("name") && d["name"].is_string()) root.name = d["name"].get<std::string>();
                    if (d.contains("path") && d["path"].is_string()) root.path = d["path"].get<std::string>();
                    if (!root.name.empty() && !root.path.empty()) dialogs.push_back(std::move(root));
                }
            }
        } catch (const std::exception&) {
            // A dialog stack that cannot answer only takes the dialog shortcuts away.
        }
    }
    return NodeFinder(engine_, std::move(dialogs));
}

engine::Vec2 Driver::ScreenPoint(std::string_view x, std::string_view y) const {
    engine::Vec2 p{static_cast<float>(ParseNumber(x, "X")), static_cast<float>(ParseNumber(y, "Y"))};
    // The point is checked as the caller gave it; handlers convert it with ToEngine only when they
    // queue the gesture. The message repeats the words as typed, not the rounded floats.
    if (!inspector_->OnScreen(p)) {
        const engine::Vec2i s = engine_.backend().ScreenSize();
        throw DriverError("the point (" + std::string(x) + ", " + std::string(y) + ") is off the " +
                          std::to_string(s.x) + "x" + std::to_string(s.y) + " screen");
    }
    return p;
}

Answer Driver::Advance(const Call& call) {
    bool capped = false;
    const int frames = FramesFor(ParseNumber(call.words[0], "SECONDS"), capped);
    Answer out = Answer::object();
    // This is the number of frames that really ran, which is lower than planned when the game
    // quits on the way.
    out["frames"] = RunFrames(frames);
    out["time"] = Seconds(engine_.time().unscaledTime());
    if (capped) {
        out["capped"] = true;
        out["note"] = "one advance runs at most " + fmt::format("{}", limits_.maxSeconds) + " seconds";
    }
    return out;
}

// Lists what the game is still busy with, in words for the answer; an empty list means it has
// settled. The engine's own loads and tasks are checked first, then whatever the game reports
// through its registered commands, each of which may be absent.
std::vector<std::string> Driver::Unsettled() {
    std::vector<std::string> busy;
    if (engine_.scenes().isLoading()) busy.emplace_back("scene load");
    if (!engine_.mainThread().Empty()) busy.emplace_back("main-thread tasks");
    auto& automation = engine_.Get<engine::Automation>();
    if (automation.Has("scene")) {
        const nlohmann::json scene = automation.Run("scene", {});
        if (scene.value("transition", false)) busy.emplace_back("transition");
        // A dialog sliding out often hands over to a scene change only when its slide ends.
        if (scene.value("dialogSlides", 0) > 0) busy.emplace_back("dialog slide");
    }
    if (automation.Has("loads")) {
        // Each member is a counter named after a kind of load: {\"images\": 2, \"sounds\": 0} adds
        // only \"images loading\". Members that are not whole numbers are ignored.
        const nlohmann::json loads = automation.Run("loads", {});
        if (loads.is_object())
            for (auto it = loads.begin(); it != loads.end(); ++it)
                if (it.value().is_number_integer() && it.value().get<int64_t>() > 0)
                    busy.push_back(it.key() + " loading");
    }
    return busy;
}

Answer Driver::Settle(const Call& call) {
    RequireRunning();
    const double asked = call.words.empty() ? SETTLE_SECONDS : ParseNumber(call.words[0], "SECONDS");
    if (asked < 0) throw DriverError("SECONDS cannot be negative");
    // The limit is turned into a number of frames below, so it bounds game time. The wall-clock
    // wait can be longer when frames are slow.
    const double limit = std::min(asked, limits_.maxSeconds);
    // Frames are paced by the wall clock, so game time does not race ahead of the workers.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frame = std::chrono::duration<double>(1.0 / FRAMES_PER_SECOND);
    int frames = 0;
    // The state is read once before the loop, so a game at rest is answered at once with 0 frames.
    std::vector<std::string> busy = Unsettled();
    while (!busy.empty() && !engine_.quitRequested() && frames < static_cast<int>(limit * FRAMES_PER_SECOND)) {
        StepFrames(1);
        ++frames;
        // Each deadline is counted from the start and not from the last frame, so small delays do
        // not add up, and after a slow frame the next ones catch up without sleeping.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame * frames));
        busy = Unsettled();
    }
    Answer out = Answer::object();
    // False here is a normal answer, not an error: the time ran out or the game quit, and \"busy\"
    // then names what was still going on.
    out["settled"] = busy.empty();
    out["frames"] = frames;
    out["time"] = Seconds(engine_.time().unscaledTime());
    // This is real time, whereas \"time\" above is the game's clock.
    out["waited"] = std::round(std::chrono::duration<double>(Clock::now() - start).count() * 100) / 100;
    if (!busy.empty()) out["busy"] = busy;
    if (asked > limits_.maxSeconds) {
        out["capped"] = true;
        out["note"] = "one settle waits at most " + fmt::format("{}", limits_.maxSeconds) + " seconds";
    }
    return out;
}

Answer Driver::Frames(const Call& call) {
    const int64_t asked = ParseWhole(call.words[0], "N");
    if (asked < 0) throw DriverError("N cannot be negative");
    Answer out = Answer::object();
    const int most = limits_.maxFrames();
    // The smaller number is chosen in 64 bits before the cast, so asking for 5000000000 runs the
    // most allowed instead of wrapping around.
    out["frames"] = RunFrames(static_cast<int>(std::min<int64_t>(asked, most)));
    out["time"] = Seconds(engine_.time().unscaledTime());
    if (asked > most) {
        out["capped"] = true;
        out["note"] = "one frames command runs at most " + std::to_string(most) + " frames";
    }
    return out;
}

Answer Driver::Tap(const Call& call) {
    const std::string_view path = call.Rest(0);
    std::string error;
    NodeFinder finder = Finder();
    engine::GameObject* node = finder.Resolve(path, error);
    if (!node) throw DriverError(error.empty() ? "no node at " + Quote(path) : error);
    // A tap is refused for a node nobody could press: an inactive one here, one whose centre lies
    // off the screen below. A node hidden behind another is still tapped, and the answer tells
    // that it was covered.
    if (!node->activeInHierarchy()) throw DriverError("not visible: " + Quote(path) + " is inactive");
    const engine::Vec2 centre = inspector_->ScreenRect(*node).center();
    if (!inspector_->OnScreen(centre))
        throw DriverError("not visible: the centre of " + Quote(path) + " is off the screen");
    engine_.injector().Tap(inspector_->ToEngine(centre));
    Answer out = Answer::object();
    // The path is taken before the gesture plays, because the tap may remove the node, for example
    // by closing its dialog. It is the full path of the node found, which can differ from the
    // words given.
    out["path"] = NodeFinder::PathOf(*node);
    Answer at = Point(centre);
    out["x"] = at["x"];
    out["y"] = at["y"];
    Press press = PlayGestures(node);
    PutPress(out, press.hit, press.receiver);
    out["covered"] = press.covered;
    return out;
}

Answer Driver::TapAt(const Call& call) {
    const engine::Vec2 p = ScreenPoint(call.words[0], call.words[1]);
    engine_.injector().Tap(inspector_->ToEngine(p));
    Answer out = Point(p);
    // There is no target to compare with here, so the answer tells what was hit but says nothing
    // about covering.
    Press press = PlayGestures(nullptr);
    PutPress(out, press.hit, press.receiver);
    return out;
}

Answer Driver::Drag(const Call& call) {
    const engine::Vec2 from = ScreenPoint(call.words[0], call.words[1]);
    const engine::Vec2 to = ScreenPoint(call.words[2], call.words[3]);
    bool capped = false;
    // A drag of 0 seconds still gets one frame, since a move needs at least one to happen in.
    const int frames = std::max(1, FramesFor(ParseNumber(call.words[4], "SECONDS"), capped));
    engine_.injector().Drag(inspector_->ToEngine(from), inspector_->ToEngine(to), frames);
    Answer out = Answer::object();
    // The frame counter is read before and after the gesture, so the answer counts what really
    // ran, also when the game quit in the middle.
    const int before = static_cast<int>(engine_.time().frameCount());
    Press press = PlayGestures(nullptr);
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    PutPress(out, press.hit, press.receiver);
    if (capped) out["capped"] = true;
    return out;
}

Answer Driver::Pinch(const Call& call) {
    const engine::Vec2 centre = ScreenPoint(call.words[0], call.words[1]);
    const double from = ParseNumber(call.words[2], "FROM"), to = ParseNumber(call.words[3], "TO");
    if (from <= 0 || to <= 0) throw DriverError("FROM and TO are finger distances in pixels, above 0");
    // Each finger stands half the distance from the centre, to its left and right, so the larger
    // distance decides. With the centre at 540 and a pinch from 200 to 600, the points checked are
    // 240 and 840.
    const double widest = std::max(from, to) / 2;
    if (!inspector_->OnScreen({static_cast<float>(centre.x - widest), centre.y}) ||
        !inspector_->OnScreen({static_cast<float>(centre.x + widest), centre.y}))
        throw DriverError("a finger would leave the screen");
    bool capped = false;
    const int frames = std::max(1, FramesFor(ParseNumber(call.words[4], "SECONDS"), capped));
    engine_.injector().Pinch(inspector_->ToEngine(centre), static_cast<float>(from), static_cast<float>(to), frames);
    const int before = static_cast<int>(engine_.time().frameCount());
    PlayGestures(nullptr);
    Answer out = Answer::object();
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    if (capped) out["capped"] = true;
    return out;
}

Answer Driver::Wheel(const Call& call) {
    const engine::Vec2 point = ScreenPoint(call.words[0], call.words[1]);
    const double notches = ParseNumber(call.words[2], "NOTCHES");
    // A value with a fraction, such as 2.5, differs from its floor and is refused. The bound is
    // checked on the double, before the cast to int. The sign gives the direction, and 0 is
    // allowed.
    if (notches != std::floor(notches) || std::abs(notches) > MAX_WHEEL_NOTCHES)
        throw DriverError("NOTCHES is a whole number from -" + std::to_string(MAX_WHEEL_NOTCHES) + " to " +
                          std::to_string(MAX_WHEEL_NOTCHES));
    const float width = static_cast<float>(engine_.backend().ScreenSize().x);
    engine_.injector().Wheel(inspector_->ToEngine(point), static_cast<int>(notches), width);
    const int before = static_cast<int>(engine_.time().frameCount());
    PlayGestures(nullptr);
    Answer out = Answer::object();
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    return out;
}

Answer Driver::Key(const Call& call) {
    static const std::map<std::string_view, engine::Key> keys = {
        {"back", engine::Key::Back},           {"enter", engine::Key::Enter},   {"space", engine::Key::Space},
        {"backspace", engine::Key::Backspace}, {"delete", engine::Key::Delete}, {"left", engine::Key::Left},
        {"right", engine::Key::Right},
    };
    auto it = keys.find(call.words[0]);
    // Names are matched exactly, in lower case, and an unknown one is refused before anything is
    // queued.
    if (it == keys.end())
        throw DriverError("no key " + Quote(call.words[0]) + "; keys: back enter space backspace delete left right");
    engine_.injector().Key(it->second);
    const int before = static_cast<int>(engine_.time().frameCount());
    PlayGestures(nullptr);
    Answer out = Answer::object();
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    return out;
}

Answer Driver::App(const Call& call) {
    const std::string word(call.words[0]);
    if (word != "background" && word != "foreground")
        throw DriverError("app wants background or foreground, not " + Quote(word));
    engine_.injector().ApplicationPause(word == "background");
    const int before = static_cast<int>(engine_.time().frameCount());
    PlayGestures(nullptr);
    Answer out = Answer::object();
    // This is read back from the engine after the frames have run, so it shows the state the game
    // reached and not merely the one asked for.
    out["paused"] = engine_.input().applicationPaused();
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    return out;
}

Answer Driver::Type(const Call& call) {
    // The text is taken from the line and not joined from words, so two spaces between letters are
    // typed as two. Spaces at either end are lost.
    engine_.injector().Type(call.Rest(0));
    const int before = static_cast<int>(engine_.time().frameCount());
    PlayGestures(nullptr);
    Answer out = Answer::object();
    out["frames"] = static_cast<int>(engine_.time().frameCount()) - before;
    return out;
}

Answer Driver::Query(const Call& call) {
    const std::string_view path = call.Rest(0);
    std::string error;
    engine::GameObject* node = Finder().Resolve(path, error);
    // The error is looked at before the node: a path that cannot be resolved is a failed command,
    // while a sound path with nothing there is a good answer with \"exists\" false. That lets a
    // script wait for a node to appear or go.
    if (!error.empty()) throw DriverError(error);
    if (!node) return {{"exists", false}, {"path", std::string(path)}};
    return inspector_->Describe(*node);
}

Answer Driver::Find(const Call& call) {
    const std::string_view name = call.Rest(0);
    Answer paths = Answer::array();
    // Every node of that name is listed by its full path. When there is none the list is empty and
    // the command still succeeds.
    for (engine::GameObject* g : Finder().FindByName(name)) paths.push_back(NodeFinder::PathOf(*g));
    return {{"name", std::string(name)}, {"paths", std::move(paths)}};
}

Answer Driver::Scene(const Call&) {
    auto& scenes = engine_.scenes();
    Answer persistent = Answer::array();
    for (size_t i = 0; i < scenes.persistent().rootCount(); ++i)
        persistent.push_back(scenes.persistent().GetRoot(i)->name());
    // \"transition\" is false to begin with, so the member is there even in a game that registers
    // no \"scene\" command. When it does, its members are merged over these and win.
    Answer out = {{"scene", scenes.activeName()},
                  {"loading", scenes.isLoading()},
                  {"transition", false},
                  {"persistent", std::move(persistent)}};
    // The game's navigation tells whether a transition runs.
    if (auto& automation = engine_.Get<engine::Automation>(); automation.Has("scene"))
        Merge(out, automation.Run("scene", {}));
    return out;
}

// The process's processor time so far, every thread counted (those that ended too): what a start costs up to
// the moment of asking, without the quit that a wait for the process's end would count.
Answer Driver::Cpu(const Call&) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        // Seconds and microseconds are joined into milliseconds: 2 s and 500000 us give 2500.
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    const double user = ms(usage.ru_utime), system = ms(usage.ru_stime);
    return {{"user_ms", user}, {"system_ms", system}, {"cpu_ms", user + system}};
}

Answer Driver::Dialogs(const Call&) {
    Answer out = {{"dialogs", Answer::array()}};
    // The dialog framework registers the stack; without it no dialog can be open.
    if (auto& automation = engine_.Get<engine::Automation>(); automation.Has("dialogs")) {
        nlohmann::json stack = automation.Run("dialogs", {});
        // A bare list replaces the empty one set above. An object is merged instead, so it can
        // bring further members beside its own \"dialogs\".
        if (stack.is_array()) {
            out["dialogs"] = Answer(stack);
        } else {
            Merge(out, stack);
        }
    }
    return out;
}

Answer Driver::Prefs(const Call& call) {
    auto& store = engine_.Get<engine::KeyValueStore>();
    auto snapshot = store.Snapshot();
    if (!call.words.empty()) {
        const std::string key(call.words[0]);
        auto it = snapshot.find(key);
        // A key that is not stored is a normal answer with \"exists\" false and no type or value.
        Answer out = {{"key", key}, {"exists", it != snapshot.end()}};
        if (it != snapshot.end()) {
            const Answer value = PrefValue(it->second);
            for (auto& [k, v] : value.items()) out[k] = v;
        }
        return out;
    }
    // The sorted copy puts the keys in the same order each time, so two answers can be compared as
    // text.
    std::map<std::string, engine::KeyValueStore::Value> sorted(snapshot.begin(), snapshot.end());
    Answer prefs = Answer::object();
    for (const auto& [key, value] : sorted) prefs[key] = PrefValue(value);
    return {{"prefs", std::move(prefs)}};
}

Answer Driver::PrefsSet(const Call& call) {
    const std::string key(call.words[0]);
    const std::string_view type = call.words[1];
    auto& store = engine_.Get<engine::KeyValueStore>();
    if (type == "int") {
        // A number is exactly one word, so stray words are refused. A string takes the rest of the
        // line with its spaces, and with no third word it is stored empty.
        if (call.words.size() != 3) throw DriverError("usage: prefs-set KEY int VALUE");
        const int64_t v = ParseWhole(call.words[2], "VALUE");
        // The value is read in 64 bits and checked before the cast: 3000000000 is refused instead
        // of being stored as another number.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw DriverError("VALUE is outside the int range");
        store.SetInt(key, static_cast<int>(v));
    } else if (type == "float") {
        if (call.words.size() != 3) throw DriverError("usage: prefs-set KEY float VALUE");
        const double v = ParseNumber(call.words[2], "VALUE");
        if (std::fabs(v) > std::numeric_limits<float>::max()) throw DriverError("VALUE is outside the float range");
        store.SetFloat(key, static_cast<float>(v));
    } else if (type == "string") {
        store.SetString(key, std::string(call.Rest(2)));
    } else {
        throw DriverError("TYPE is int, float or string, not " + Quote(type));
    }
    if (!store.Flush()) throw DriverError("the store could not write to disk; the value is kept in memory");
    Answer out = {{"key", key}};
    // The answer is read back from the store, so it shows what is held now. A double typed with
    // many digits comes back as the float it became.
    const Answer value = PrefValue(store.Snapshot().at(key));
    for (auto& [k, v] : value.items()) out[k] = v;
    out["flushed"] = true;
    return out;
}

Answer Driver::HostCalls(const Call&) {
    auto* bridge = engine_.Find<game::HostBridge>();
    // dynamic_cast gives null for any other kind of host, so a run without a bridge, without a
    // host or with a different host ends in the same error.
    auto* scripted = bridge ? dynamic_cast<host::ScriptedHost*>(bridge->host()) : nullptr;
    if (!scripted) throw DriverError("only the scripted host records calls (--host scripted)");
    Answer calls = Answer::array();
    for (const auto& c : scripted->TakeCalls())
        calls.push_back({{"class", c.className}, {"method", c.method}, {"args", HostArgsJson(c.args)}});
    return {{"calls", std::move(calls)}};
}

Answer Driver::HostSend(const Call& call) {
    const std::string receiver(call.words[0]), method(call.words[1]);
    auto& bridge = engine_.Get<game::HostBridge>();
    // This comes before the post, so a message is not queued in a game that will run no further
    // frame to deliver it.
    RequireRunning();
    // The inbound path: queued now, delivered at the start of the next frame.
    bridge.Post(receiver, method, std::string(call.Rest(2)));
    // Asked before the frame runs, because handling the message may itself add or remove
    // receivers. An unknown receiver is no error; the message is posted all the same and the
    // answer says so.
    const bool known = bridge.HasReceiver(receiver);
    Answer out = {{"receiver", receiver}, {"method", method}, {"known", known}};
    out["frames"] = StepFrames(1);
    return out;
}

Answer Driver::HostAnswer(const Call& call) {
    auto* bridge = engine_.Find<game::HostBridge>();
    auto* scripted = bridge ? dynamic_cast<host::ScriptedHost*>(bridge->host()) : nullptr;
    if (!scripted) throw DriverError("only the scripted host takes programmed answers (--host scripted)");
    const std::string className(call.words[0]), method(call.words[1]);
    const std::string text(call.Rest(2));
    // true/false, whole numbers, "quoted text" and null are read as JSON; anything else is text as written.
    game::HostValue value(text);
    std::string kind = "text";
    // With exceptions turned off, text that is not JSON gives a discarded value, which matches
    // none of the cases below and so stays plain text.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_boolean()) {
        value = game::HostValue(parsed.get<bool>());
        kind = "bool";
    } else if (parsed.is_number_integer() && !parsed.is_number_unsigned()) {
        // The parser stores whole numbers without a minus sign as unsigned, so only negative ones
        // come here: -5 becomes an int, -3000000000 a long.
        const int64_t v = parsed.get<int64_t>();
        const bool fits = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        value = fits ? game::HostValue(static_cast<int32_t>(v)) : game::HostValue::Long(v);
        kind = fits ? "int" : "long";
    } else if (parsed.is_number_unsigned() && parsed.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
        // 7 becomes an int and 3000000000 a long. Numbers above the signed 64-bit range do not
        // enter this case and stay text, as do fractions such as 1.5.
        const auto v = static_cast<int64_t>(parsed.get<uint64_t>());
        value = v <= std::numeric_limits<int32_t>::max() ? game::HostValue(static_cast<int32_t>(v))
                                                         : game::HostValue::Long(v);
        kind = v <= std::numeric_limits<int32_t>::max() ? "int" : "long";
    } else if (parsed.is_string()) {
        // Quotes are the way to send digits as text: \"5\" in quotes is the text 5, without them
        // it is a number.
        value = game::HostValue(parsed.get<std::string>());
    } else if (parsed.is_null() && !parsed.is_discarded()) {
        value = game::HostValue();
        kind = "nothing";
    }
    scripted->Answer(className, method, value);
    Answer out = {{"class", className}, {"method", method}, {"kind", kind}};
    // The value is shown as it was stored, so a caller can see whether the word was taken as a
    // number, a truth value or text.
    if (auto t = value.Text())
        out["value"] = *t;
    else if (kind == "bool")
        out["value"] = value.BoolOr(false);
    else if (kind == "int" || kind == "long")
        out["value"] = value.LongOr(0);
    else
        out["value"] = nullptr;
    return out;
}

Answer Driver::Config(const Call& call) {
    const std::string text(call.Rest(0));
    auto* bridge = engine_.Find<game::HostBridge>();
    game::NativeHost* host = bridge ? bridge->host() : nullptr;
    // Both kinds of host are given the text as their answer to the same call. With no bridge or no
    // host the pointer is null, both casts give null and the command is refused.
    if (auto* scripted = dynamic_cast<host::ScriptedHost*>(host)) {
        scripted->Answer(ACTIVITY, "getConfigString", game::HostValue(text));
    } else if (auto* dev = dynamic_cast<host::DevHost*>(host)) {
        // The handler takes its own copy of the text, since it can be called long after this
        // command has returned.
        dev->SetHandler(ACTIVITY, "getConfigString", [text](const game::HostArgs&) { return game::HostValue(text); });
    } else {
        throw DriverError("the remote configuration comes from a host; this run has none (--host dev or scripted)");
    }
    // Kept as given, so a game can be tried on a broken document too.
    return {{"bytes", text.size()}, {"json", nlohmann::json::accept(text)}};
}

Answer Driver::Screenshot(const Call& call) {
    const fs::path file(std::string(call.Rest(0)));
    if (!HasPngExtension(file)) throw DriverError("screenshots are PNG files; the name must end in .png");
    // The size is only a start; the answer reports the picture's size after the capture.
    engine::Texture picture(1, 1);
    std::string error;
    // The file is written only when the capture succeeded, and whichever step fails has filled in
    // the message.
    if (!screenshots_->Capture(engine_, picture, error) || !ScreenshotRenderer::WritePng(picture, file, error))
        throw DriverError(error);
    std::error_code ec;
    // The full path tells a caller in another folder where the file went. If it cannot be worked
    // out, the name is given as it was asked for.
    const fs::path absolute = fs::absolute(file, ec);
    return {{"file", (ec ? file : absolute).string()}, {"width", picture.width()}, {"height", picture.height()}};
}

Answer Driver::Quit(const Call&) {
    // Only the driver's flag is set; the engine is not asked to quit, and it is finished() that
    // reports the end.
    quit_ = true;
    return {{"quit", true}};
}

Answer Driver::Help(const Call&) {
    Answer commands = Answer::array();
    for (const Command& c : Commands()) commands.push_back(c.usage);
    Answer game = Answer::array();
    auto& automation = engine_.Get<engine::Automation>();
    // The names left out are those the driver reads for its own commands: \"scene\" and
    // \"dialogs\" already stand in its table, and \"loads\" feeds settle.
    for (const std::string& name : automation.Names())
        if (name != "scene" && name != "dialogs" && name != "loads") game.push_back(automation.Usage(name));
    return {{"commands", std::move(commands)}, {"game", std::move(game)}};
}

Answer Driver::Registered(const Call& call) {
    // Game commands are run only while the game does. Their words are passed on one by one, so a
    // text with spaces arrives as several arguments.
    RequireRunning();
    engine::Automation::Args args;
    for (std::string_view w : call.words) args.emplace_back(w);
    Answer out = Answer::object();
    Merge(out, engine_.Get<engine::Automation>().Run(call.name, args));
    // A game command may queue gestures on the injector; they are played before the answer.
    if (engine_.injector().PendingFrames() > 0) {
        // The game's own \"hit\" is kept when it gave one; otherwise the press read from the
        // gesture fills in both members.
        Press press = PlayGestures(nullptr);
        if (!out.contains("hit")) PutPress(out, press.hit, press.receiver);
    }
    return out;
}

}  // namespace app
