#pragma once

#include <utility>

#include "game/ui/dialogs/Dialog.h"

namespace game {

// A dialog that needs input: the opener hands it a context record of type T (a
// DialogContext subclass) before it shows. The C++ spelling of the generic `Dialog<T>`.
template <class T>
class ContextDialog : public Dialog {
public:
    using Dialog::Show;

    // Stores the context, then shows the dialog.
    void ShowWithContext(T context) {
        SetContext(std::move(context));
        Show();
    }

protected:
    void SetContext(T context) { dialogContext = std::move(context); }

    T dialogContext{};
};

}  // namespace game
