#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
}

namespace game {

struct LevelInfo;

// The level a feedback dialog is about.
struct PreferDialogContext : DialogContext {
    int Chapter = 0;
    int Level = 0;
    std::shared_ptr<const game::LevelInfo> LevelInfo;
};

// Asks whether the player likes the level; a dislike leads on to the comment dialog.
class PreferDialog : public ContextDialog<PreferDialogContext> {
public:
    using Dialog::Show;
    static constexpr const char* THANKS = "Thank you for your feedback!";

    engine::Ref<engine::Button> btnLike, btnDislike, btnClose;

    void OnLikeClick();
    void OnDislikeClick();
    void OnCloseClick();
    // Slides out and resumes the level, unless the player went on to the comment dialog.
    void Close(Action onComplete) override;
    using Dialog::Close;

protected:
    void Awake() override;

private:
    bool resume_ = true;
};

}  // namespace game
