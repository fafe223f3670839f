#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class GameObject;
}

namespace game {

// The blocking wait overlay shown while the game waits for the native host (purchases,
// interstitials). At most one is up; the back key never dismisses it.
class LoadingDialog : public Dialog {
public:
    static constexpr const char* NAME = "LoadingPanel";
    // Degrees per second of real time that the spinner turns.
    static constexpr float SPIN_SPEED = 360.0f;

    // Optional: a node that turns while the overlay is up.
    engine::Ref<engine::GameObject> spinner;

    // Shows the overlay unless one is already up.
    static void StartLoading();
    // Closes the overlay if one is up.
    static void EndLoading();
    // The overlay that StartLoading opened, while it is up.
    static Dialog* Current();

    bool HandleBackEvent() override { return true; }

protected:
    void Update() override;
};

}  // namespace game
