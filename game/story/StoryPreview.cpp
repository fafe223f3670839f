/*
 * Moves the player's progress to the point a story view needs, then opens that view. Start settles
 * the chapter first, wins levels through WinUpTo, and branches on the view name; the two choice
 * views continue in OpenChoice. Progress has to be moved before a view opens, because the views
 * are shown for a state the player would have reached by playing. Prefabs taken from a bundle rely
 * on bundle_ staying set for as long as the preview lives.
 */
#include "game/story/StoryPreview.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelManager.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChapterEndPresenter.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ChoiceAnswerDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
// The bundle opened at once (a preview must not depend on when the background load ends).
std::shared_ptr<engine::AssetBundle> OpenBundle(engine::Engine& engine, const std::string& name) {
    auto& resources = engine.Get<engine::Resources>();
    auto bundle = engine::AssetBundle::Open(resources.root() / "StreamingAssets" / "AssetBundles" / name, name);
    // Lets the bundle turn to the general resources for what it does not hold itself.
    if (bundle) bundle->SetFallback(&resources);
    return bundle;
}
}  // namespace

// Wins levels until the total passed reaches the target, counting ten levels for each earlier
// chapter: chapter 3 with 4 levels gives 4 + 10 * 2 = 24. Progress already beyond the target is
// left as it is.
void StoryPreview::WinUpTo(int chapterNumber, int levelsOfIt) {
    LevelManager& levels = LevelManager::Instance();
    const int target = levelsOfIt + 10 * (chapterNumber - 1);
    // The guard ends the loop after 1000 wins if the passed level stops rising before the target.
    for (int guard = 0; levels.GetPassedDisplayLevel() < target && guard < 1000; ++guard) levels.WinWithoutReward();
}

void StoryPreview::Start() {
    LevelManager& levels = LevelManager::Instance();
    // An empty endChoice skips the search. There is no break, so with several matches the last
    // chapter wins, and with none the chapter field keeps its value.
    for (int c = 1; !endChoice.empty() && c <= levels.ChapterCount(); ++c) {
        if (auto info = levels.GetChapter(c); info && info->EndChoice == endChoice) chapter = c;
    }
    auto chapterInfo = levels.GetChapter(chapter);
    if (!chapterInfo) return;
    const int count = static_cast<int>(chapterInfo->LevelList.size());
    if (view == "caseStart") {
        WinUpTo(chapter, levelsWon);
        CaseInfoDialog::Show(chapter, true, 0, false, false);
    } else if (view == "caseEnd") {
        WinUpTo(chapter, count);
        CaseInfoDialog::Show(chapter, false, 0, false, true);
    } else if (view == "choice" || view == "choiceSolved") {
        WinUpTo(chapter, count);
        OpenChoice(view == "choiceSolved");
    } else if (view == "ending") {
        WinUpTo(chapter, count);
        // The ending is looked up by the Id of the chapter's last level, so LevelList must not be
        // empty.
        const std::string path = ChapterEndPresenter::EndingResource(chapterInfo->LevelList.back()->Id);
        if (engine::GameObject* prefab = engine().Get<engine::Resources>().LoadPrefab(path))
            engine::GameObject::Instantiate(*prefab);
    } else if (view == "synopsis") {
        // A synopsis is named after the chapter's first level, padded to three digits: Id 7 loads
        // "Synopsis_007".
        const int first = chapterInfo->LevelList.front()->Id;
        bundle_ = OpenBundle(engine(), BundleAssetsManager::SYNOPSES);
        if (engine::GameObject* prefab = bundle_ ? bundle_->LoadPrefab(fmt::format("Synopsis_{:03}", first)) : nullptr)
            engine::GameObject::Instantiate(*prefab);
    }
}

// Opens the verdict question of the chapter and, when solve is set, gives the right answer after a
// delay. A missing bundle, chapter or prefab ends it without a dialog.
void StoryPreview::OpenChoice(bool solve) {
    auto chapterInfo = LevelManager::Instance().GetChapter(chapter);
    bundle_ = OpenBundle(engine(), BundleAssetsManager::CHOICE_ANSWER);
    if (!bundle_ || !chapterInfo) return;
    engine::GameObject* prefab = bundle_->LoadPrefab(ChapterEndPresenter::ChoiceAssetName(chapterInfo->EndChoice));
    if (!prefab) return;
    auto* dialog = dynamic_cast<ChoiceAnswerDialog*>(DialogUtil::ShowDialogWithContext(
        ChoiceAnswerDialog::NAME,
        ChoiceAnswerDialogContext(chapter, static_cast<int>(chapterInfo->LevelList.size()), false, true, prefab)));
    if (!dialog || !solve) return;
    // The dialog can close before the timer fires, so the callback holds a Ref and looks up the
    // question only then.
    engine::Ref<ChoiceAnswerDialog> opened = dialog;
    Timer::Schedule(
        1.0f,
        [opened] {
            ChoiceAnswer* q = opened ? opened->question() : nullptr;
            // answerOrder starts at one: with three choices, 1 to 3 are accepted and 3 picks
            // choices[2]. Zero or 4 would index outside the list.
            if (!q || q->answerOrder < 1 || q->answerOrder > static_cast<int>(q->choices.size())) return;
            if (auto* right = q->choices[static_cast<size_t>(q->answerOrder - 1)].Get())
                q->Answer(right->transform().anchoredPosition);
        },
        this);
}

}  // namespace game
