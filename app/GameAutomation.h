#pragma once

namespace engine {
class Engine;
}

namespace app {

// Tells the driver what only the game knows: the open dialogs (the `dialogs` hook of the
// automation table), whether a scene transition runs (the `scene` hook) and the
// background loads under way (the `loads` hook, which `settle` waits for). The program
// wires them up for every run; game code may register further commands of its own.
class GameAutomation {
public:
    static void Install(engine::Engine& engine);
};

}  // namespace app
