#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/CaseInfoDialogContext.h"
#include "game/ui/dialogs/ContextDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct ChapterInfo;

// The case file of a chapter: its title, every clue of the case in slots, and either the
// mission (the opening view, when the chapter's first level starts) or the culprit and
// the CASE CLOSED stamp (the closing view, at the chapter's end). Continue resumes the
// level or opens the win dialog; the level-list button and the back key leave the level.
class CaseInfoDialog : public ContextDialog<CaseInfoDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* NAME = "CaseInfoDialog";
    static constexpr engine::Vec2 CLUE_SIZE{267, 286};
    static constexpr int FEW_CLUES = 3;
    static constexpr float FEW_CLUES_ROW_DROP = 50;
    static constexpr float FEW_CLUES_TEXT_DROP = 30;

    engine::Ref<engine::GameObject> topBanner;
    engine::Ref<engine::Image> fileCover;
    engine::Ref<engine::Text> tile;
    engine::Ref<engine::GameObject> mission;
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::GameObject> caseClosed;
    engine::Ref<engine::Text> culpritText;
    engine::Ref<engine::Image> passed;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> levelListButton;
    std::shared_ptr<engine::Sprite> doneBackgroundSprite;
    std::shared_ptr<engine::Sprite> doneClueBgSprite;
    // The slot row (moved down when a chapter has few clues) and its slots in order.
    engine::Ref<engine::GameObject> cluesRow;
    std::vector<engine::Ref<engine::GameObject>> cluesImages;
    engine::PrefabRef imagePrefab;
    engine::PrefabRef imageCollectedPrefab;

    // Opens the case file of `chapter` through the dialog framework; null when it did not open.
    static CaseInfoDialog* Show(int chapter, bool isStart, float delay, bool isVideoAdCheat, bool isChapterEnd);

    void Show() override;
    bool HandleBackEvent() override;
    void OnContinueClick();
    void OnLevelListClicked();

    const CaseInfoDialogContext& context() const { return dialogContext; }

protected:
    void Awake() override;

private:
    void Init();
    void SetContent();
    void OnShowAnimEnd();
    void LeaveToLevelList();
    std::shared_ptr<const ChapterInfo> chapterInfo_;
};

}  // namespace game
