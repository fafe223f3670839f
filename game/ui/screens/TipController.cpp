/*
 * Turns a call to the front end's showTip link into a banner that removes itself. ShowTip clones
 * tipPrefab, writes the message and runs one fade-in, hold and fade-out sequence that ends by
 * destroying the clone. current_ remembers the latest clone, so a new call can remove it early.
 */
#include "game/ui/screens/TipController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/screens/FrontEndLinks.h"

namespace game {

void TipController::Awake() {
    SceneSingleton::Awake();
    FrontEndLinks::Current().showTip = [](const std::string& message) {
        if (TipController* tips = Instance()) tips->ShowTip(message);
    };
}

void TipController::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Tested after the base class has run: while another instance is registered, the link must
    // keep working.
    if (Instance() == nullptr) {
        if (auto* links = engine().Find<FrontEndLinks>()) links->showTip = nullptr;
    }
}

void TipController::ShowTip(const std::string& message) {
    engine::GameObject* container = tipContainer ? tipContainer.Get() : gameObject();
    if (!tipPrefab) return;
    auto& tweens = engine().Get<engine::TweenManager>();
    if (engine::GameObject* old = current_.Get()) {
        // The sequence animates the old banner's CanvasGroup, so it is stopped before that object
        // goes. SetTarget(tip) below is what lets this call find it.
        tweens.KillTweensOf(old);
        engine::GameObject::Destroy(old);
    }
    engine::GameObject* tip = engine::GameObject::Instantiate(*tipPrefab.Get(), container);
    current_ = tip;
    if (auto* label = tip->GetComponentInChildren<engine::Text>(true)) label->SetText(message);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    if (!group) group = tip->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::Ref<engine::GameObject> ref(tip);
    tweens.NewSequence()
        ->Append(engine::TweenAlpha(*group, 1, FADE_IN_SECONDS))
        ->AppendInterval(STAY_SECONDS)
        ->Append(engine::TweenAlpha(*group, 0, FADE_OUT_SECONDS))
        ->SetUpdate(true)
        ->SetTarget(tip)
        ->OnComplete([ref] {
            if (ref) engine::GameObject::Destroy(ref.Get());
        });
}

}  // namespace game
