/*
 * Runs the question from opening to the win dialog. Show subscribes to the two answer events, puts
 * the question inside the dialog and fills the clue slots. The right answer first raises one
 * effect event per clue, each of which launches a flying copy from its slot, and later the event
 * that closes the dialog. Whichever way the dialog closes, it goes through Close(Action), where
 * winOpened_ lets only the first call through.
 */
#include "game/story/ChoiceAnswerDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/GetMovePath.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/Clue.h"
#include "game/levelplay/LevelInfo.h"
#include "game/levelplay/LevelManager.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ClueSlotFiller.h"
#include "game/story/ClueSlotRules.h"
#include "game/story/UiParticles.h"
#include "game/ui/WinDialogContext.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void ChoiceAnswerDialog::Show() {
    Dialog::Show();
    LevelManager& levels = LevelManager::Instance();
    chapterInfo_ = levels.GetChapter(dialogContext.Chapter);
    GameEvents::GameAnswerRightEvent().Add(this, &ChoiceAnswerDialog::AnswerRight);
    GameEvents::GameAnswerRightEffectEvent().Add(this, &ChoiceAnswerDialog::ShowClueEffect);
    if (engine::GameObject* prefab = dialogContext.ChoicePrefab.Get()) {
        engine::GameObject* parent = container.Get() ? container.Get() : gameObject();
        engine::GameObject* made = engine::GameObject::Instantiate(*prefab, parent);
        question_ = made->GetComponent<ChoiceAnswer>();
        // The question needs the chapter before it is answered: without it ShowAnswerEffect
        // announces no flights.
        if (auto* q = question_.Get()) q->SetChapterInfo(chapterInfo_);
    }
    // Without a chapter the question can still be answered, but the clue slots stay as they are.
    if (!chapterInfo_) return;
    const int chapter = dialogContext.Chapter;
    const int passedChapter = levels.PassedChapter();
    const int passedLevel = levels.PassedLevel();
    // Collected levels get framed pictures and the others silhouettes. The null frame sprite keeps
    // the one the frame prefab already has.
    ClueSlotFiller::Fill(clues, *chapterInfo_,
                         [&](const LevelInfo& level) {
                             return ClueSlotRules::IsCollected(chapter, level.Order, passedChapter, passedLevel);
                         },
                         {imagePrefab, imageCollectedPrefab, nullptr, CLUE_SIZE});
}

// The events are not owned by this dialog, so its handlers are taken off before it goes; otherwise
// a later event would call into a destroyed object.
void ChoiceAnswerDialog::OnDestroy() {
    GameEvents::GameAnswerRightEvent().RemoveAll(this);
    GameEvents::GameAnswerRightEffectEvent().RemoveAll(this);
    Dialog::OnDestroy();
}

void ChoiceAnswerDialog::Close() { Close(nullptr); }

// The flag is set before closing starts, so a back key during the flights and the delayed
// right-answer event cannot open two win dialogs. A call after the first does nothing and does not
// run its onComplete.
void ChoiceAnswerDialog::Close(Action onComplete) {
    if (winOpened_) return;
    winOpened_ = true;
    // The win dialog opens once this one has left the stack: opened above it, it would be
    // taken off the stack with it and no longer get the back key.
    const ChoiceAnswerDialogContext c = dialogContext;
    // The callback holds copies instead of `this`, so it does not depend on the dialog still
    // existing when it runs. The caller's onComplete comes before the win dialog.
    Dialog::Close([c, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        DialogUtil::ShowDialogWithContext("WinDialog",
                                          WinDialogContext(c.Chapter, c.Level, c.IsVideoAdCheat, c.IsChapterEnd));
    });
}

void ChoiceAnswerDialog::AnswerRight() { Close(); }

void ChoiceAnswerDialog::ShowClueEffect(engine::Vec2 targetPos, int index, const LevelInfo& levelInfo) {
    if (index < 0 || static_cast<size_t>(index) >= clues.size()) return;
    engine::GameObject* slot = clues[static_cast<size_t>(index)].Get();
    engine::GameObject* imageOriginal = imagePrefab.Get();
    if (!slot || !imageOriginal) return;
    // The picture of the clue in that slot; the level's first clue when the slot names another level.
    const Clue* clue = levelInfo.Clues.empty() ? nullptr : &levelInfo.Clues.front();
    // One level can own several clues, so the slot's own entry is preferred: if slots 2 and 3
    // belong to the same level, each flyer shows its own picture rather than both showing the
    // first.
    if (chapterInfo_) {
        auto entries = ClueSlotRules::ChapterClues(*chapterInfo_);
        if (static_cast<size_t>(index) < entries.size() &&
            entries[static_cast<size_t>(index)].level->Id == levelInfo.Id)
            clue = entries[static_cast<size_t>(index)].clue;
    }

    engine::GameObject* flyer = engine::GameObject::Instantiate(*imageOriginal, gameObject());
    flyer->SetName("FlyingClue");
    flyer->transform().SetSize(CLUE_SIZE);
    // The flyer hangs on the dialog, not on the slot, so it takes over the slot's world position
    // to start exactly there.
    flyer->transform().SetPosition(slot->transform().position());
    auto* picture = flyer->GetComponent<engine::Image>();
    if (picture && clue) picture->sprite = clue->GetSprite();

    engine::Ref<engine::GameObject> boom;
    if (engine::GameObject* boomPrefab = engine().Get<engine::Resources>().LoadPrefab(BOOM_RESOURCE)) {
        engine::GameObject* made = engine::GameObject::Instantiate(*boomPrefab, gameObject());
        made->transform().SetPosition(engine::Vec3(targetPos));
        // The burst is placed at the target ahead of time and held still until the sequence plays
        // it on landing.
        for (UiParticles* sparks : made->GetComponentsInChildren<UiParticles>(true)) sparks->Stop(true);
        boom = made;
    }

    auto type = engine().random().Value() < 0.5f ? ParticleMoveType::LeftUpSmall : ParticleMoveType::RightUpSmall;
    std::vector<engine::Vec3> path = GetMovePath::GetDiamondMovePath(flyer->transform().position(), targetPos, type);
    engine::RectTransform& rt = flyer->transform();
    engine::Ref<engine::GameObject> flying = flyer;
    engine::Sequence* sequence = engine().Get<engine::TweenManager>().NewSequence();
    sequence->SetTarget(engine::Ref<engine::Object>(flyer));
    // The flights are staggered by one second per slot. Slot 2 waits 2 seconds, flies until 3,
    // bursts at 3.3 and has faded at 3.5. With three clues the right-answer event comes at 4.4
    // seconds, after the last burst, so a change to these times must be checked against
    // SECONDS_PER_CLUE.
    sequence->AppendInterval(static_cast<float>(index))
        ->Append(engine::TweenScale(rt, 2.5f, 0.3f))
        ->Join(engine::TweenPath(rt, std::move(path), 1.0f, engine::PathType::Linear, 10))
        ->Join(engine::TweenScale(rt, 1.0f, 0.3f))
        ->AppendInterval(0.3f)
        ->AppendCallback([boom] {
            if (auto* node = boom.Get())
                for (UiParticles* sparks : node->GetComponentsInChildren<UiParticles>(true)) sparks->Play();
        });
    if (picture) sequence->Append(engine::TweenAlpha(*picture, 0, 0.2f));
    sequence->OnComplete([flying] {
        // The reference is looked up again when the sequence ends, since the flyer may have gone
        // together with the dialog by then.
        if (auto* node = flying.Get()) engine::GameObject::Destroy(node);
    });
}

}  // namespace game
