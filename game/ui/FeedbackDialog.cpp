/*
 * Collects a written comment and sends it through FeedbackUtils under the level's Id. Awake wires
 * the buttons, Show fills in the stored name, and submitting stores the name, reports the text and
 * closes. Both buttons end in the Close override, which raises the resume event.
 */
#include "game/ui/FeedbackDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PrefKeys.h"
#include "game/levelplay/LevelInfo.h"
#include "game/ui/FeedbackUtils.h"
#include "game/ui/PreferDialog.h"
#include "game/ui/screens/FrontEndLinks.h"

namespace game {

void FeedbackDialog::Awake() {
    if (auto* b = btnSubmit.Get()) b->onClick.AddListener([this] { OnSubmitClicked(); });
    if (auto* b = btnClose.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
}

void FeedbackDialog::Show() {
    const std::string name = CPlayerPrefs::GetString(PrefKeys::FEEDBACK_INPUT_NAME);
    if (!name.empty() && nameInputField) nameInputField->SetText(name);
    Dialog::Show();
}

// The name is stored even when the comment is empty; only the report is skipped then. Without a
// LevelInfo the report goes out under level "0".
void FeedbackDialog::OnSubmitClicked() {
    if (isClosing()) return;
    const std::string comment = wordInputField ? wordInputField->text : std::string();
    const std::string name = nameInputField ? nameInputField->text : std::string();
    CPlayerPrefs::SetString(PrefKeys::FEEDBACK_INPUT_NAME, name);
    CPlayerPrefs::Save();
    if (!comment.empty()) {
        const int id = dialogContext.LevelInfo ? dialogContext.LevelInfo->Id : 0;
        FeedbackUtils::Feedback(std::to_string(id), name, comment);
    }
    Close([] { FrontEndLinks::Call(&FrontEndLinks::showTip, std::string(PreferDialog::THANKS)); });
}

void FeedbackDialog::OnCloseClick() { Close(); }

void FeedbackDialog::Close(Action onComplete) {
    // The resume event comes first, so the thank-you tip passed in as onComplete appears after it.
    Dialog::Close([onComplete = std::move(onComplete)] {
        GameEvents::GameResumeEvent().Invoke();
        if (onComplete) onComplete();
    });
}

}  // namespace game
