#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The scenes the program can show by name on an engine it has built: the demo, the
// renderer's test pattern, and every registered scene or scene template.
class AppScenes {
public:
    // Starts the named scene; false with `error` set when it is unknown or cannot start.
    static bool Start(engine::Engine& engine, const std::string& name, std::string& error);
    static std::vector<std::string> Names();
};

}  // namespace app
