#pragma once

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Which Christmas level was won (the level screen always passes chapter 1, level 1, first pass).
struct ChristmasWinDialogContext : DialogContext {
    ChristmasWinDialogContext() = default;
    ChristmasWinDialogContext(int chapter, int level, bool isFirstPass)
        : Chapter(chapter), Level(level), IsFirstPass(isFirstPass) {}
    int Chapter = 1;
    int Level = 1;
    bool IsFirstPass = true;
};

// The Christmas win: its next button opens the next Christmas level (the progress has
// already moved on). On a 3:4 screen the panel sits higher and smaller.
class ChristmasWinDialog : public ContextDialog<ChristmasWinDialogContext> {
public:
    using Dialog::Show;

    static constexpr float TABLET_ASPECT = 0.75f;
    static constexpr float TABLET_TOLERANCE = 0.1f;
    static constexpr float TABLET_PANEL_Y = 180.0f;
    static constexpr float TABLET_PANEL_SCALE = 0.9f;

    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Text> nextLevelText;

    // Whether a screen of this size takes the 3:4 layout.
    static bool IsTabletLayout(int width, int height);

    void Show() override;
    void OnNextClick();

private:
    bool leaving_ = false;

protected:
    void Awake() override;
};

}  // namespace game
