/*
 * Decides what follows a won level and starts it. Three routes are tried in order: a question
 * prefab from the choice-answer bundle, an ending scene from the resources, then the closing case
 * file. A route that lacks its content falls through to the next. The chapter and both flags are
 * handed along on each route.
 */
#include "game/story/ChapterEndPresenter.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/CurrentEngine.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/AppStartBridge.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChoiceAnswerDialog.h"
#include "game/story/StoryEnding.h"
#include "game/ui/WinDialogContext.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

// The number is padded to at least three digits and longer ids keep all of theirs, so 1234 gives
// End/End1234.
std::string ChapterEndPresenter::EndingResource(int levelId) { return fmt::format("End/End{:03}", levelId); }

bool ChapterEndPresenter::ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat, bool isChapterEnd) {
    LevelManager& levels = LevelManager::Instance();
    auto chapterInfo = levels.GetChapter(chapter);

    if (chapterInfo && !AppStartBridge::ReferKeyword().empty() && !UserStrategy::IsReferNewMode()) {
        if (auto bundle = BundleAssetsManager::GetAssetBundle(BundleAssetsManager::CHOICE_ANSWER)) {
            const std::string asset = ChoiceAssetName(chapterInfo->EndChoice);
            engine::GameObject* question = bundle->Contains(asset) ? bundle->LoadPrefab(asset) : nullptr;
            if (question) {
                // A null dialog means the question did not open, so the search goes on to the
                // ending scene.
                Dialog* dialog = DialogUtil::ShowDialogWithContext(
                    ChoiceAnswerDialog::NAME,
                    ChoiceAnswerDialogContext(chapter, level, isVideoAdCheat, isChapterEnd, question));
                if (dialog) return true;
            }
        }
    }

    if (chapterInfo) {
        auto levelInfo = LevelManager::GetLevelInfo(*chapterInfo, level);
        auto& resources = CurrentModule<engine::Resources>();
        // A level that is not found in the chapter gives an empty name, which skips the ending.
        const std::string ending = levelInfo ? EndingResource(levelInfo->Id) : std::string();
        if (!ending.empty() && resources.Exists(ending)) {
            if (engine::GameObject* prefab = resources.LoadPrefab(ending)) {
                engine::GameObject* scene = engine::GameObject::Instantiate(*prefab);
                // An ending plays once: its copy holds what it shows, the template need not stay.
                resources.UnloadPrefab(ending);
                if (auto* storyEnding = scene->GetComponent<StoryEnding>()) {
                    // The scene finishes after this method has returned, so the values are
                    // captured by copy. True here means the ending has started; the win dialog
                    // waits for Completion.
                    storyEnding->Completion = [chapter, level, isVideoAdCheat, isChapterEnd] {
                        DialogUtil::ShowDialogWithContext(
                            "WinDialog", WinDialogContext(chapter, level, isVideoAdCheat, isChapterEnd));
                    };
                    return true;
                }
            }
        }
    }

    return CaseInfoDialog::Show(chapter, false, 0, isVideoAdCheat, isChapterEnd) != nullptr;
}

}  // namespace game
