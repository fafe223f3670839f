/*
 * Shows a chapter's case file, either as the mission at its start or as the closed case at its
 * end; IsStart in the context decides between them throughout. Show starts the opening animation,
 * then Init and SetContent prepare the page, and OnShowAnimEnd plays the stamp and the blinking
 * button. Continue closes the file and then resumes the game or opens the win dialog. The list
 * button and the back event leave for the level list instead.
 */
#include "game/story/CaseInfoDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/story/ClueSlotFiller.h"
#include "game/story/ClueSlotRules.h"
#include "game/ui/WinDialogContext.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
// The unsigned char parameter matters: toupper is undefined for negative values, which a plain
// char can hold. The text is changed byte by byte, so letters of several UTF-8 bytes are not
// converted as letters.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Moves a node down relative to where it stands, so each further call adds to the shift. A null
// node is skipped.
void Drop(engine::GameObject* node, float by) {
    if (node) node->transform().anchoredPosition.y -= by;
}
}  // namespace

// Gives null when no dialog came back, when it is of another type or when it is already closing,
// so callers must test the result.
CaseInfoDialog* CaseInfoDialog::Show(int chapter, bool isStart, float delay, bool isVideoAdCheat, bool isChapterEnd) {
    Dialog* dialog = DialogUtil::ShowDialogWithContext(
        NAME, CaseInfoDialogContext(chapter, isStart, delay, isVideoAdCheat, isChapterEnd));
    auto* caseFile = dynamic_cast<CaseInfoDialog*>(dialog);
    return caseFile && !caseFile->isClosing() ? caseFile : nullptr;
}

void CaseInfoDialog::Awake() {
    Dialog::Awake();
    if (auto* button = continueButton.Get()) button->onClick.AddListener([this] { OnContinueClick(); });
    if (auto* button = levelListButton.Get()) button->onClick.AddListener([this] { OnLevelListClicked(); });
}

void CaseInfoDialog::Show() {
    Dialog::Show([this] { OnShowAnimEnd(); }, dialogContext.PlayDelay);
    // Init and SetContent run right after the call above, not in its callback, so filling the page
    // does not wait for PlayDelay.
    Init();
    SetContent();
}

void CaseInfoDialog::Init() {
    if (dialogContext.IsStart) {
        // The level screen stays hidden behind the file while it waits to slide in.
        if (auto* bg = background.Get()) bg->SetAlpha(1);
    } else if (auto* stamp = passed.Get()) {
        // The stamp starts active but invisible at three times its size; OnShowAnimEnd shrinks it
        // to 1 as it appears.
        stamp->gameObject()->SetActive(true);
        stamp->SetAlpha(0);
        stamp->transform().localScale = {3, 3};
    }
}

void CaseInfoDialog::SetContent() {
    const bool opening = dialogContext.IsStart;
    if (auto* node = mission.Get()) node->SetActive(opening);
    if (auto* node = caseClosed.Get()) node->SetActive(!opening);
    if (auto* node = topBanner.Get()) node->SetActive(!opening);
    if (!opening) {
        if (auto* cover = fileCover.Get(); cover && doneBackgroundSprite) cover->sprite = doneBackgroundSprite;
    }
    LevelManager& levels = LevelManager::Instance();
    chapterInfo_ = levels.GetChapter(dialogContext.Chapter);
    // For an unknown chapter the labels and clue slots keep what they had, and OnContinueClick
    // falls back to the context's chapter number.
    if (!chapterInfo_) return;
    if (auto* label = tile.Get()) label->text = UpperCase(chapterInfo_->Title);
    // An empty mission or culprit leaves the label's present text in place.
    if (auto* label = missionText.Get(); label && !chapterInfo_->Mission.empty()) label->text = chapterInfo_->Mission;
    if (auto* label = culpritText.Get(); label && !chapterInfo_->Culprit.empty()) label->text = chapterInfo_->Culprit;

    const int chapter = dialogContext.Chapter;
    const int passedChapter = levels.PassedChapter();
    const int passedLevel = levels.PassedLevel();
    ClueSlotFiller::Look look{imagePrefab, imageCollectedPrefab, doneClueBgSprite, CLUE_SIZE};
    // The lambda captures locals by reference, so it may be used only until this method returns.
    // Fill's result is the clue count that decides the layout below.
    int clues = ClueSlotFiller::Fill(
        cluesImages, *chapterInfo_,
        [&](const LevelInfo& level) {
            return ClueSlotRules::IsFramedInCaseFile(opening, chapter, level.Order, passedChapter, passedLevel);
        },
        look);
    // With FEW_CLUES clues or fewer, the row and the texts under either heading are lowered; the
    // count itself is included.
    if (clues <= FEW_CLUES) {
        Drop(cluesRow.Get(), FEW_CLUES_ROW_DROP);
        Drop(mission.Get(), FEW_CLUES_TEXT_DROP);
        Drop(caseClosed.Get(), FEW_CLUES_TEXT_DROP);
    }
}

void CaseInfoDialog::OnShowAnimEnd() {
    auto& tweens = engine().Get<engine::TweenManager>();
    if (!dialogContext.IsStart) {
        if (auto* stamp = passed.Get()) {
            // The stamp is fully visible after 0.01 seconds, so nearly all of the 0.1 second
            // shrink from 3 to 1 can be seen.
            engine::TweenScale(stamp->transform(), 1, 0.1f)->SetEase(engine::Ease::Flash)->SetUpdate(true);
            engine::TweenAlpha(*stamp, 1, 0.01f)->SetUpdate(true);
        }
    }
    engine::Button* button = continueButton.Get();
    if (!button) return;
    auto* group = button->GetComponent<engine::CanvasGroup>();
    // The blink fades a CanvasGroup, so one is added when the button has none.
    if (!group) group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    // The continue button keeps calling for attention, on real time, while the file is open.
    engine::Sequence* blink = tweens.NewSequence();
    // One round lasts 1 + 0.2 + 1 + 0.2 = 2.4 seconds, and -1 repeats it without end. The target
    // ties the sequence to this dialog. The low point is 0.1, so the button never fades out
    // completely.
    blink->Append(engine::TweenAlpha(*group, 1, 1))
        ->AppendInterval(0.2f)
        ->Append(engine::TweenAlpha(*group, 0.1f, 1))
        ->AppendInterval(0.2f)
        ->SetLoops(-1)
        ->SetUpdate(true)
        ->SetTarget(engine::Ref<engine::Object>(this));
}

void CaseInfoDialog::OnContinueClick() {
    if (isClosing()) return;
    // The callback works on copies of the context and chapter values, so it does not touch the
    // dialog when it runs after closing.
    const CaseInfoDialogContext context = dialogContext;
    // Without chapter data the win dialog gets 0 levels.
    const int levelCount = chapterInfo_ ? static_cast<int>(chapterInfo_->LevelList.size()) : 0;
    const int chapterId = chapterInfo_ ? chapterInfo_->Id : context.Chapter;
    Dialog::Close([context, levelCount, chapterId] {
        if (context.IsStart) {
            GameEvents::GameResumeEvent().Invoke();
            FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::CHAPTER_CONTINUE);
        } else {
            DialogUtil::ShowDialogWithContext(
                "WinDialog", WinDialogContext(chapterId, levelCount, context.IsVideoAdCheat, context.IsChapterEnd));
            FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::CHAPTER_FINISH);
        }
    });
}

// Does not go through the close callback of OnContinueClick, so leaving this way neither resumes
// the game from here nor opens the win dialog.
void CaseInfoDialog::LeaveToLevelList() {
    SceneNavigator::GotoLevelList();
    ClickSound::Play();
}

void CaseInfoDialog::OnLevelListClicked() { LeaveToLevelList(); }

// Back does what the list button does and returns true in every case.
bool CaseInfoDialog::HandleBackEvent() {
    LeaveToLevelList();
    return true;
}

}  // namespace game
