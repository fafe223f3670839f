/*
 * Pages through two lists at once: the answer prefab's pages, kept by AnswerController, and the
 * level's explanation texts, indexed by the dialog. Next moves the page first, and the text
 * follows only if the page did move. Show creates the pages and sets the first text.
 */
#include "game/quiz/NewModeAnswerDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/ClickSound.h"

namespace game {

void AnswerController::Awake() { ShowPage(); }

void AnswerController::ShowPage() {
    for (size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == index_);
}

// Wraps by modulo: with three pages, index 2 goes to 0. With fewer than two pages the index stays
// as it is.
bool AnswerController::nextAnswer() {
    if (pages.size() < 2) return false;
    index_ = (index_ + 1) % static_cast<int>(pages.size());
    ShowPage();
    return true;
}

void NewModeAnswerDialog::Awake() {
    if (engine::Button* b = nextBtn.Get()) b->onClick.AddListener([this] { OnNextClick(); });
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
}

void NewModeAnswerDialog::Show() {
    Dialog::Show();
    // Without a container the pages go under the dialog's own object; without a prefab there is no
    // controller and next does nothing.
    engine::GameObject* container = answerContainer ? answerContainer.Get() : gameObject();
    if (engine::GameObject* prefab = dialogContext.AnswerPrefab.Get()) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, container);
        answerController_ = copy->GetComponentInChildren<AnswerController>(true);
    }
    startIndex_ = 0;
    SetText();
}

void NewModeAnswerDialog::SetText() {
    const auto* info = dialogContext.LevelInfo.get();
    // With no text at this index the buttons are hidden and the label keeps what it had.
    const bool shown = info && !info->AnswerText.empty() && startIndex_ >= 0 &&
                       startIndex_ < static_cast<int>(info->AnswerText.size());
    if (engine::GameObject* a = answerButton.Get()) a->SetActive(shown);
    if (engine::GameObject* a = answerButton_2.Get()) a->SetActive(shown);
    if (engine::Button* n = nextBtn.Get()) n->gameObject()->SetActive(shown);
    if (engine::Text* t = answerText.Get(); t && shown) t->SetText(info->AnswerText[static_cast<size_t>(startIndex_)]);
}

void NewModeAnswerDialog::OnNextClick() {
    AnswerController* pages = answerController_.Get();
    if (!pages || !pages->nextAnswer()) return;
    ClickSound::Play();
    startIndex_ += 1;
    // The texts wrap by their own count. Three pages with two texts pair up as 0-0, 1-1, 2-0, 0-1.
    if (dialogContext.LevelInfo && startIndex_ >= static_cast<int>(dialogContext.LevelInfo->AnswerText.size()))
        startIndex_ = 0;
    SetText();
}

void NewModeAnswerDialog::OnCloseClick() {
    ClickSound::Play();
    Close();
}

bool NewModeAnswerDialog::HandleBackEvent() {
    Close();
    return true;
}

}  // namespace game
