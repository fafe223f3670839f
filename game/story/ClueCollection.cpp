/*
 * Presents a found clue as a popup that removes itself. Collect makes the popup from its prefab
 * and hands the picture to ShowClue, which starts the entrance and schedules the exit on a timer.
 * Both animations are tween sequences over the same three optional parts, background, clue picture
 * and title, and skip a part that is not set. When the exit ends, the popup's node is destroyed,
 * so a pointer returned by Collect must not be kept beyond that.
 */
#include "game/story/ClueCollection.h"

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/Timer.h"
#include "game/story/UiParticles.h"

namespace game {

namespace {
// The title is made of several graphics, so it fades through a CanvasGroup, which is added on
// first use if the node has none.
engine::CanvasGroup& GroupOf(engine::GameObject& node) {
    if (auto* group = node.GetComponent<engine::CanvasGroup>()) return *group;
    return *node.AddComponent<engine::CanvasGroup>();
}
}  // namespace

// The result is also null when no engine is current or the prefab carries no ClueCollection.
ClueCollection* ClueCollection::Collect(engine::GameObject* parent, std::shared_ptr<engine::Sprite> clueSprite) {
    engine::Engine* current = engine::Engine::Current();
    if (!current) return nullptr;
    engine::GameObject* prefab = current->Get<engine::Resources>().LoadPrefab(RESOURCE);
    if (!prefab) return nullptr;
    engine::GameObject* popup = engine::GameObject::Instantiate(*prefab, parent);
    auto* collection = popup->GetComponent<ClueCollection>();
    if (!collection) return nullptr;
    collection->ShowClue(std::move(clueSprite));
    return collection;
}

void ClueCollection::ShowClue(std::shared_ptr<engine::Sprite> clueSprite) {
    if (auto* image = clueImage.Get()) {
        image->sprite = std::move(clueSprite);
        // The native size comes from the sprite, so the sprite has to be set first.
        image->SetNativeSize();
    }
    PlayShow();
    // The two seconds count from the start of the entrance, not from its end. With the default
    // animDuration the entrance takes 0.4 + 0.4 = 0.8 seconds, which leaves 1.2 seconds of rest; a
    // much longer animDuration would make the exit overlap the entrance.
    Timer::Schedule(
        HIDE_AFTER_SECONDS, [this] { PlayHide(); }, this);
}

void ClueCollection::SetTitleAlpha(float alpha) {
    if (auto* node = title.Get()) GroupOf(*node).alpha = alpha;
}

void ClueCollection::PlayShow() {
    engine::Image* bg = background.Get();
    engine::Image* clue = clueImage.Get();
    engine::GameObject* titleNode = title.Get();
    // Each part is made small and transparent before the tweens are created. The title in
    // particular must stay unseen while it waits for its turn.
    if (bg) {
        bg->transform().localScale = {0.25f, 0.25f};
        bg->SetAlpha(0);
    }
    if (clue) {
        clue->transform().localScale = {0.2f, 0.2f};
        clue->SetAlpha(0);
    }
    if (titleNode) {
        titleNode->transform().localScale = {0.2f, 0.2f};
        SetTitleAlpha(0);
    }
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Sequence* show = tweens.NewSequence();
    show->SetTarget(engine::Ref<engine::Object>(this));
    if (clue) {
        show->Join(engine::TweenScale(clue->transform(), 1, animDuration)->SetEase(engine::Ease::OutFlash));
        show->Join(engine::TweenAlpha(*clue, 1, animDuration)->SetEase(engine::Ease::OutFlash));
    }
    if (bg) {
        show->Join(engine::TweenScale(bg->transform(), 1, animDuration));
        show->Join(engine::TweenAlpha(*bg, 1, animDuration));
    }
    if (titleNode) {
        // Append starts the title only after the clue and the background have arrived, at 0.4
        // seconds by default; the Join below runs its fade alongside.
        show->Append(engine::TweenScale(titleNode->transform(), 1, animDuration)->SetEase(engine::Ease::OutBack));
        show->Join(engine::TweenAlpha(GroupOf(*titleNode), 1, animDuration)->SetEase(engine::Ease::OutBack));
    }
    // The light behind the clue keeps turning slowly while the popup is up.
    if (bg)
        engine::TweenRotation(bg->transform(), -90, HIDE_AFTER_SECONDS + animDuration * 2)
            ->SetEase(engine::Ease::Linear);
    for (UiParticles* sparks : gameObject()->GetComponentsInChildren<UiParticles>(true)) sparks->Play();
}

void ClueCollection::PlayHide() {
    engine::Image* bg = background.Get();
    engine::Image* clue = clueImage.Get();
    engine::GameObject* titleNode = title.Get();
    auto& tweens = engine().Get<engine::TweenManager>();
    engine::Sequence* hide = tweens.NewSequence();
    hide->SetTarget(engine::Ref<engine::Object>(this));
    if (titleNode) {
        // Insert places each tween at a fixed time, so the timing stays the same when a part is
        // missing.
        hide->Insert(0, engine::TweenScale(titleNode->transform(), 0, animDuration)->SetEase(engine::Ease::InBack));
        hide->Insert(0, engine::TweenAlpha(GroupOf(*titleNode), 0, animDuration)->SetEase(engine::Ease::InBack));
    }
    if (clue) {
        hide->Insert(0, engine::TweenScale(clue->transform(), 0, animDuration)->SetEase(engine::Ease::InBack));
        hide->Insert(0, engine::TweenAlpha(*clue, 0, animDuration)->SetEase(engine::Ease::InBack));
    }
    if (bg) {
        // The background leaves later than the rest: by default it shrinks from 0.2 to 0.6
        // seconds, while the clue and title are gone at 0.4.
        hide->Insert(BACKGROUND_HIDE_OFFSET, engine::TweenScale(bg->transform(), 0, animDuration));
        hide->Insert(BACKGROUND_HIDE_OFFSET, engine::TweenAlpha(*bg, 0, animDuration));
    }
    // Nothing needs the popup once it has gone: it leaves the screen's tree.
    engine::Ref<engine::GameObject> self = gameObject();
    hide->OnComplete([self] {
        if (auto* node = self.Get()) engine::GameObject::Destroy(node);
    });
}

}  // namespace game
