// Template documents: a bad one throws a TemplateError naming the file, never crashes.
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/TemplateLoader.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameComponents.h"

namespace {
// Never destroyed: libFuzzer ends with exit(), after the engine's own statics are gone.
engine::Engine* engineForRun = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    engine::EngineOptions options;
    options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
    options.assetsPath = CASEBOOK_ASSETS_DIR;
    options.dataPath = "/tmp/casebook-fuzz-template";
    engineForRun = new engine::Engine(std::move(options));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto root = engine::TemplateLoader::Load(casebook::fuzz::AsText(data, size), "Fuzz.json",
                                                 engineForRun->Get<engine::Resources>());
        if (root) auto copy = engine::GameObject::Instantiate(*root);
    } catch (const engine::TemplateError&) {
    }
    return 0;
}
