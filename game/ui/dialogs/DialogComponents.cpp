/*
 * Tells the component registry which dialog types exist and which of their fields can be set by
 * name. Each string is paired with a member pointer, so renaming a C++ member need not change its
 * registered name.
 */
#include "game/ui/dialogs/DialogComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/BaseController.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogCloseButton.h"
#include "game/ui/dialogs/DialogOpener.h"
#include "game/ui/dialogs/LabelText.h"
#include "game/ui/dialogs/LoadingDialog.h"
#include "game/ui/dialogs/SampleDialog.h"

namespace game {

void RegisterDialogComponents(engine::ComponentRegistry& registry) {
    // Registered ahead of LoadingDialog and SampleDialog, which name it as their base and list
    // only the fields they add. A new public field that should be settable by name needs its own
    // entry here.
    registry.Add<Dialog>("Dialog")
        .Field("background", &Dialog::background)
        .Field("panel", &Dialog::panel)
        .Field("IsWithAnim", &Dialog::IsWithAnim);
    registry.Add<LoadingDialog>("LoadingDialog").Base<Dialog>().Field("spinner", &LoadingDialog::spinner);
    registry.Add<SampleDialog>("SampleDialog")
        .Base<Dialog>()
        .Field("titleText", &SampleDialog::titleText)
        .Field("messageText", &SampleDialog::messageText)
        .Field("confirmButton", &SampleDialog::confirmButton)
        .Field("cancelButton", &SampleDialog::cancelButton)
        .Field("closeButton", &SampleDialog::closeButton);
    registry.Add<BaseController>("BaseController");
    registry.Add<LabelText>("LabelText").Field("label", &LabelText::label).Field("text", &LabelText::text);
    registry.Add<DialogCloseButton>("DialogCloseButton");
    registry.Add<DialogOpener>("DialogOpener").Field("dialogName", &DialogOpener::dialogName);
}

}  // namespace game
