/*
 * Overwrites the label once, on Awake, if both label and text are present.
 */
#include "game/ui/dialogs/LabelText.h"

#include "engine/ui/Text.h"

namespace game {

void LabelText::Awake() {
    if (engine::Text* t = label.Get(); t && !text.empty()) t->SetText(text);
}

}  // namespace game
