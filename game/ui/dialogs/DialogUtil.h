#pragma once

#include <string>
#include <utility>

#include "game/ui/dialogs/ContextDialog.h"

namespace game {

// Opens dialogs by their resource name under "Dialogs/". Every call makes a fresh copy.
class DialogUtil {
public:
    static constexpr const char* FOLDER = "Dialogs/";

    // A new, not yet shown copy of the dialog; null for an empty or unknown name or a
    // resource without a Dialog on its root.
    static Dialog* CreateDialog(const std::string& dialogName);
    // CreateDialog, then Show.
    static Dialog* ShowDialog(const std::string& dialogName);
    // CreateDialog, then ShowWithContext when the dialog takes a context of type T; a
    // dialog of another kind is returned created but not shown.
    template <class T>
    static Dialog* ShowDialogWithContext(const std::string& dialogName, T context) {
        Dialog* dialog = CreateDialog(dialogName);
        if (auto* typed = dynamic_cast<ContextDialog<T>*>(dialog)) typed->ShowWithContext(std::move(context));
        return dialog;
    }
};

}  // namespace game
