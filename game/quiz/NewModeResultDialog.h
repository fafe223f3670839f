#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/levelplay/NewModeLevelInfo.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// What the quiz screen tells its result dialog.
struct NewModeResultDialogContext : DialogContext {
    NewModeResultDialogContext() = default;
    NewModeResultDialogContext(int chapter, std::shared_ptr<const NewModeLevelInfo> levelInfo, bool isWin,
                               bool isFirstFailure)
        : Chapter(chapter), LevelInfo(std::move(levelInfo)), IsWin(isWin), IsFirstFailure(isFirstFailure) {}

    int Chapter = 0;  // the quiz level number
    std::shared_ptr<const NewModeLevelInfo> LevelInfo;
    bool IsWin = false;
    bool IsFirstFailure = false;
};

// The end of a quiz level: right or wrong, then retry, the explanation or back to the
// story. A first failure offers only a retry and a give-up; after a retry, a failure
// offers the whole choice with the explanation.
class NewModeResultDialog : public ContextDialog<NewModeResultDialogContext> {
public:
    using Dialog::Show;

    static constexpr const char* NAME = "NewModeResultDialog";
    static constexpr const char* MESSAGE = "Next Hiddent Level in next chapter";
    static constexpr float MESSAGE_SECONDS = 2.5f;
    static constexpr float BUTTON_SECONDS = 0.5f;

    engine::Ref<engine::Button> topRetryBtn, retryBtn, largeRetryBtn, continueBtn, answerBtn, cancelBtn, backBtn;
    engine::Ref<engine::Text> titleText, messageText;
    engine::Ref<engine::GameObject> messageContainer;
    engine::Ref<engine::Image> panelImage;
    std::shared_ptr<engine::Sprite> correctPanelSprite, wrongPanelSprite;
    float btnDelay = 0.6f;

    void Show() override;
    bool HandleBackEvent() override;

    void OnContinueClicked();
    void OnTopRetryBtnClicked();
    void OnRetryBtnClicked();
    void OnGiveupBtnClicked();
    void OnBackBtnClicked();
    void OnAnswerClick();

    bool hasAnswer() const { return answerPrefab_.IsAlive(); }
    bool isWin() const { return dialogContext.IsWin; }

protected:
    void Awake() override;

private:
    void ShowWinView();
    void ShowFailView();
    void PlayMessage();
    void OnNextLevel();
    void OnRetry();

    std::shared_ptr<const NewModeLevelInfo> levelInfo_;
    engine::Ref<engine::GameObject> answerPrefab_;
    bool leaving_ = false;
};

}  // namespace game
