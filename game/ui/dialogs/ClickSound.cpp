/*
 * Plays the click through the current engine's module, checking each link for null on the way.
 */
#include "game/ui/dialogs/ClickSound.h"

namespace game {

void ClickSound::Play() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    ClickSound* sound = engine->Find<ClickSound>();
    if (sound && sound->player) sound->player();
}

}  // namespace game
