#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/res/TemplateScenes.h"
#include "game/GameComponents.h"

namespace game {

void SetupGame(engine::Engine& engine) {
    RegisterGameComponents();
    engine::InstallTemplateScenes(engine);
}

}  // namespace game
