#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class NodeFinder;
class NodeInspector;
class ScreenshotRenderer;

// How far one command may go: a longer advance, frames or gesture is cut to maxSeconds
// (and says so), a longer line is refused.
struct DriverLimits {
    double maxSeconds = 600;
    size_t maxLineBytes = 1 << 20;

    int maxFrames() const;
};

// Plays and observes a running game as a player would, one command line at a time:
// gestures go through the input injector and the frames they need, observations read
// the live node tree, the store and the host. The `--drive` protocol and the flow tests
// both speak through it; docs/driver.md lists the commands. Commands it does not know
// are looked up in the engine's Automation table, where the game registers its own.
class Driver {
public:
    using Answer = nlohmann::ordered_json;

    // The engine must run on a manual clock.
    explicit Driver(engine::Engine& engine, DriverLimits limits = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command line; the answer is {"ok":true,...} or {"ok":false,"error":"..."}.
    Answer Execute(std::string_view line);
    // True once `quit` ran or the game asked to end.
    bool finished() const;

    const DriverLimits& limits() const { return limits_; }

    static constexpr double FRAMES_PER_SECOND = 60;
    // Real seconds `settle` waits at most when it is not told.
    static constexpr double SETTLE_SECONDS = 10;

private:
    struct Call;
    struct Press;
    using Handler = Answer (Driver::*)(const Call&);
    struct Command {
        const char* name;
        const char* usage;
        int minWords;
        int maxWords;  // -1: the last argument is the rest of the line
        Handler handler;
    };
    static const std::vector<Command>& Commands();

    Answer Advance(const Call& call);
    Answer Frames(const Call& call);
    Answer Settle(const Call& call);
    Answer Tap(const Call& call);
    Answer TapAt(const Call& call);
    Answer Drag(const Call& call);
    Answer Pinch(const Call& call);
    Answer Wheel(const Call& call);
    Answer Key(const Call& call);
    Answer App(const Call& call);
    Answer Type(const Call& call);
    Answer Query(const Call& call);
    Answer Find(const Call& call);
    Answer Scene(const Call& call);
    Answer Dialogs(const Call& call);
    Answer Prefs(const Call& call);
    Answer PrefsSet(const Call& call);
    Answer HostCalls(const Call& call);
    Answer HostSend(const Call& call);
    Answer HostAnswer(const Call& call);
    Answer Config(const Call& call);
    Answer Screenshot(const Call& call);
    Answer Cpu(const Call& call);
    Answer Quit(const Call& call);
    Answer Help(const Call& call);
    Answer Registered(const Call& call);

    // Runs up to `count` frames (fewer when the game quits); how many ran. RunFrames
    // refuses to start after the end, StepFrames is for the middle of a command.
    int RunFrames(int count);
    int StepFrames(int count);
    // Plays the queued gestures to their end, noting what the first finger pressed.
    Press PlayGestures(const engine::GameObject* target);
    int FramesFor(double seconds, bool& capped) const;
    engine::Vec2 ScreenPoint(std::string_view x, std::string_view y) const;
    NodeFinder Finder();
    void RequireRunning() const;
    // What still runs in the background or on the way to the next screen (empty when nothing does).
    std::vector<std::string> Unsettled();

    engine::Engine& engine_;
    DriverLimits limits_;
    std::unique_ptr<NodeInspector> inspector_;
    std::unique_ptr<ScreenshotRenderer> screenshots_;
    bool quit_ = false;
};

}  // namespace app
