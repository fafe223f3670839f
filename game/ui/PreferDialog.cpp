/*
 * Takes a like or dislike for a level and reports it through FeedbackUtils. A like closes with a
 * thank-you tip; a dislike hands the same level on to FeedbackDialog. The resume_ flag decides
 * which dialog resumes the level.
 */
#include "game/ui/PreferDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/LevelInfo.h"
#include "game/ui/FeedbackDialog.h"
#include "game/ui/FeedbackUtils.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/screens/FrontEndLinks.h"

namespace game {

namespace {
// A missing level is reported as "0".
std::string LevelId(const std::shared_ptr<const LevelInfo>& level) { return std::to_string(level ? level->Id : 0); }
}  // namespace

void PreferDialog::Awake() {
    if (auto* b = btnLike.Get()) b->onClick.AddListener([this] { OnLikeClick(); });
    if (auto* b = btnDislike.Get()) b->onClick.AddListener([this] { OnDislikeClick(); });
    if (auto* b = btnClose.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
}

void PreferDialog::OnLikeClick() {
    if (isClosing()) return;
    FeedbackUtils::Like(LevelId(dialogContext.LevelInfo));
    Close([] { FrontEndLinks::Call(&FrontEndLinks::showTip, std::string(THANKS)); });
}

void PreferDialog::OnDislikeClick() {
    if (isClosing()) return;
    FeedbackUtils::Dislike(LevelId(dialogContext.LevelInfo));
    // Must be cleared before Close, whose callback reads it. FeedbackDialog then raises the resume
    // event when it closes.
    resume_ = false;
    // The context is copied into the callback, so building the next one does not depend on this
    // dialog's members.
    Close([context = dialogContext] {
        FeedbackDialogContext next;
        next.Chapter = context.Chapter;
        next.Level = context.Level;
        next.LevelInfo = context.LevelInfo;
        DialogUtil::ShowDialogWithContext("FeedbackDialog", next);
    });
}

void PreferDialog::OnCloseClick() { Close(); }

void PreferDialog::Close(Action onComplete) {
    Dialog::Close([this, onComplete = std::move(onComplete)] {
        if (resume_) GameEvents::GameResumeEvent().Invoke();
        if (onComplete) onComplete();
    });
}

}  // namespace game
