#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// What the sample dialog says and what its confirm button does.
struct SampleDialogContext : DialogContext {
    std::string title;
    std::string message;
    std::function<void()> onConfirm;
};

// The reference dialog built from the shared building blocks: a title, a message, a
// confirm and a cancel button and a close button. New dialogs copy its shape.
class SampleDialog : public ContextDialog<SampleDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> closeButton;

    // Fills the texts the context gives (the layout's own wording otherwise), then opens.
    void Show() override;

    void OnConfirmClick();
    void OnCancelClick();

protected:
    void Awake() override;
};

}  // namespace game
