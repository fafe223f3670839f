#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levelplay/NewModeLevelInfo.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The answer pages of a quiz level's answer resource: one shows at a time, next moves on
// and comes round to the first again.
class AnswerController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;

    // Shows the next page; false (nothing changes) when there is no other page to show.
    bool nextAnswer();
    int pageIndex() const { return index_; }

protected:
    void Awake() override;

private:
    void ShowPage();
    int index_ = 0;
};

// What the result dialog hands the answer dialog.
struct NewModeAnswerDialogContext : DialogContext {
    NewModeAnswerDialogContext() = default;
    NewModeAnswerDialogContext(std::shared_ptr<const NewModeLevelInfo> levelInfo, engine::GameObject* answerPrefab)
        : LevelInfo(std::move(levelInfo)), AnswerPrefab(answerPrefab) {}

    std::shared_ptr<const NewModeLevelInfo> LevelInfo;
    engine::Ref<engine::GameObject> AnswerPrefab;  // may be none
};

// The explanation of a quiz level's right answer: the answer resource's pages with the
// level's explanation texts, paged together by next.
class NewModeAnswerDialog : public ContextDialog<NewModeAnswerDialogContext> {
public:
    using Dialog::Show;

    static constexpr const char* NAME = "NewModeAnswerDialog";

    engine::Ref<engine::GameObject> answerContainer;
    engine::Ref<engine::GameObject> answerButton, answerButton_2;
    engine::Ref<engine::Button> nextBtn, closeBtn;
    engine::Ref<engine::Text> answerText;

    void Show() override;
    bool HandleBackEvent() override;
    void OnNextClick();
    void OnCloseClick();

    int startIndex() const { return startIndex_; }
    AnswerController* answerController() const { return answerController_.Get(); }

protected:
    void Awake() override;

private:
    void SetText();

    engine::Ref<AnswerController> answerController_;
    int startIndex_ = 0;
};

}  // namespace game
