/*
 * Flies a spark effect between two world positions and removes it afterwards. Show makes the
 * effect from its prefab, reads both positions and passes them to PlayAnim, which builds one tween
 * sequence for the flight, the delayed appearance, the pause at the end and the cleanup. Movement
 * and visibility both apply to the node that Mover returns.
 */
#include "game/story/ClueFireworksAnim.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/GetMovePath.h"
#include "game/story/UiParticles.h"

namespace game {

// When null is returned, onComplete is dropped without being run, so a caller that waits for it
// must check the result. Both positions are read once here; a target that moves later is not
// followed.
ClueFireworksAnim* ClueFireworksAnim::Show(engine::GameObject* from, engine::GameObject* to,
                                           std::function<void()> onComplete) {
    engine::Engine* current = engine::Engine::Current();
    if (!current || !from || !to) return nullptr;
    engine::GameObject* prefab = current->Get<engine::Resources>().LoadPrefab(RESOURCE);
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::GameObject::Instantiate(*prefab);
    auto* anim = made->GetComponent<ClueFireworksAnim>();
    if (!anim) return nullptr;
    anim->PlayAnim(from->transform().position(), to->transform().position(), std::move(onComplete));
    return anim;
}

engine::GameObject& ClueFireworksAnim::Mover() {
    // Without a separate effect node, the component's own object is what flies.
    if (auto* node = effect.Get()) return *node;
    return *gameObject();
}

void ClueFireworksAnim::SetVisible(bool visible) {
    engine::GameObject& mover = Mover();
    auto* group = mover.GetComponent<engine::CanvasGroup>();
    if (!group) group = mover.AddComponent<engine::CanvasGroup>();
    group->alpha = visible ? 1.0f : 0.0f;
    // The spark passes over the screen, so it must not catch taps meant for what lies below it.
    group->blocksRaycasts = false;
    for (UiParticles* sparks : mover.GetComponentsInChildren<UiParticles>(true)) {
        if (visible) {
            sparks->Play();
        } else {
            sparks->Stop(true);
        }
    }
}

void ClueFireworksAnim::PlayAnim(engine::Vec3 from, engine::Vec3 to, std::function<void()> onComplete) {
    engine::GameObject& mover = Mover();
    // The mover goes to the start before the path is built, because the path begins at the mover's
    // current position.
    mover.transform().SetPosition(from);
    SetVisible(false);
    auto type = engine().random().Value() < 0.5f ? ParticleMoveType::LeftUpSmall : ParticleMoveType::RightUpSmall;
    std::vector<engine::Vec3> path = GetMovePath::GetDiamondMovePath(mover.transform().position(), to, type);

    engine::Ref<ClueFireworksAnim> self = this;
    engine::Sequence* flight = engine().Get<engine::TweenManager>().NewSequence();
    flight->SetTarget(engine::Ref<engine::Object>(this));
    flight->Append(engine::TweenPath(mover.transform(), std::move(path), FLIGHT_SECONDS, engine::PathType::Linear, 10)
                       ->SetEase(engine::Ease::OutCubic));
    // The spark stays hidden for the first 0.4 s of the 1.5 s flight. OutCubic moves fastest at
    // the start, so by then its progress is 1 - (1 - 0.4 / 1.5)^3, about 0.61, and the spark
    // appears well along its way.
    flight->InsertCallback(SHOW_AFTER_SECONDS, [self] {
        if (auto* anim = self.Get()) anim->SetVisible(true);
    });
    flight->AppendInterval(LINGER_SECONDS);
    // Runs after 1.5 + 0.15 = 1.65 s. The effect is destroyed first and onComplete is called
    // second, even when the effect was already gone by then.
    flight->OnComplete([self, onComplete = std::move(onComplete)] {
        if (auto* anim = self.Get()) engine::GameObject::Destroy(anim->gameObject());
        if (onComplete) onComplete();
    });
}

}  // namespace game
