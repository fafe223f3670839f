#include "app/AppScenes.h"

#include "app/TestPattern.h"

namespace app {

std::vector<std::string> AppScenes::Names() { return {"Demo", "TestPattern"}; }

bool AppScenes::Start(engine::Engine& engine, const std::string& name, std::string& error) {
    // The demo shows the renderer's test pattern until the interface toolkit draws scenes.
    if (name == "Demo" || name == "TestPattern") return engine.Get<TestPattern>().Start(error);
    error = "unknown scene '" + name + "' (known:";
    for (const std::string& known : Names()) error += " " + known;
    error += ")";
    return false;
}

}  // namespace app
