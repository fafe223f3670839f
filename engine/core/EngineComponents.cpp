#include "engine/core/EngineComponents.h"

#include <mutex>

#include "engine/audio/AudioComponents.h"
#include "engine/sprite/SpriteComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"

namespace engine {

void RegisterEngineComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Folder registrations go here, base types before the types that inherit their fields.
        RegisterAudioComponents();
        RegisterSpriteComponents();
        RegisterUiComponents();
        RegisterVideoComponents();
    });
}

}  // namespace engine
