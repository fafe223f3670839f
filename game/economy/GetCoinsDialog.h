#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Introduces the video that gives a free hint, over a frozen level; a ticked box stops it
// from coming again.
class GetCoinsDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    // The tick of the "do not show again" box.
    engine::Ref<engine::GameObject> checkedObject;
    engine::Ref<engine::Button> checkButton;
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> closeButton;
    bool isChecked = true;

    void Show() override;
    void Close() override;
    void OnWatchClicked();
    void OnCheckClicked();

protected:
    void Awake() override;
};

}  // namespace game
