/*
 * Carries out a scene change behind a full-screen overlay. The static entry points go to the live
 * helper, or load directly when there is none. CrossFade creates the overlay and fades it in,
 * OnFadedIn starts the load, and FinishWhenLoaded waits for it, lets a level card play its exit
 * and then removes the overlay. Overlay and image travel through these steps as Refs, which are
 * tested before use because either may be destroyed between frames.
 */
#include "game/ui/navigation/TransitionHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/navigation/LevelTransition.h"

namespace game {

namespace {

// Ends a transition. Without an image there is nothing to fade, so the overlay is destroyed at
// once; otherwise it is destroyed when the 0.3 second fade completes.
void FadeOutAndRemove(engine::Ref<engine::GameObject> overlay, engine::Ref<engine::Graphic> image) {
    if (!image) {
        if (overlay) engine::GameObject::Destroy(overlay.Get());
        return;
    }
    engine::TweenAlpha(*image, 0, TransitionHelper::PageTransitionDuration)->SetUpdate(true)->OnComplete([overlay] {
        if (overlay) engine::GameObject::Destroy(overlay.Get());
    });
}

void LoadDirectly(const std::string& sceneName) {
    engine::log::Warning("no transition helper is running; loading scene '{}' without a fade", sceneName);
    engine::Engine* engine = engine::Engine::Current();
    if (engine) {
        // CrossFade resets the time scale as well, so a scene left while paused does not hand its
        // pause to the next one on either path.
        engine->time().timeScale = 1;
        engine->scenes().LoadSceneAsync(sceneName);
    }
}

}  // namespace

void TransitionHelper::Transition(const std::string& sceneName) {
    if (TransitionHelper* helper = Instance()) {
        helper->DoTransition(sceneName);
    } else {
        LoadDirectly(sceneName);
    }
}

void TransitionHelper::TransitionForLevel(const std::string& sceneName) {
    if (TransitionHelper* helper = Instance()) {
        helper->DoTransitionForLevel(sceneName);
    } else {
        LoadDirectly(sceneName);
    }
}

bool TransitionHelper::IsTransitioning() {
    TransitionHelper* helper = Instance();
    if (!helper) return false;
    // Finished overlays are not taken out of the list when they are destroyed, so dead and dying
    // entries are dropped here before the list is tested.
    std::erase_if(helper->overlays_, [](const engine::Ref<engine::GameObject>& o) { return !o || o->isDestroying(); });
    return !helper->overlays_.empty();
}

void TransitionHelper::DoTransition(const std::string& sceneName) { CrossFade(sceneName, false); }

void TransitionHelper::DoTransitionForLevel(const std::string& sceneName) { CrossFade(sceneName, true); }

void TransitionHelper::CrossFade(const std::string& sceneName, bool forLevel) {
    const engine::PrefabRef& overlayTemplate = forLevel ? levelOverlay : plainOverlay;
    // A missing template costs only the fade: the scene change itself still goes ahead.
    if (!overlayTemplate) {
        engine::log::Warning("the transition helper has no {} overlay; loading scene '{}' without a fade",
                             forLevel ? "level" : "plain", sceneName);
        engine().time().timeScale = 1;
        engine().scenes().LoadSceneAsync(sceneName);
        return;
    }
    engine::GameObject* overlay = engine::GameObject::Instantiate(*overlayTemplate.Get());
    overlay->SetName(OVERLAY_NAME);
    overlays_.emplace_back(overlay);
    // The overlay has to outlive the old scene, since it covers the swap and is faded out over the
    // new one.
    engine::GameObject::DontDestroyOnLoad(overlay);
    engine::GameObject* imageNode = overlay->Find(IMAGE_NAME);
    engine::Graphic* image = imageNode ? imageNode->GetComponent<engine::Graphic>() : nullptr;
    engine().time().timeScale = 1;
    if (!image) {
        engine::log::Warning("the transition overlay has no '{}' image", IMAGE_NAME);
        // With a null image the load starts immediately, and FadeOutAndRemove later destroys the
        // overlay without a fade.
        OnFadedIn(sceneName, overlay, nullptr, forLevel);
        return;
    }
    // The layer must start transparent, or the tween to alpha 1 would have nothing to show and the
    // old scene would vanish abruptly.
    image->color = engine::Color::Clear();
    engine::Ref<engine::GameObject> overlayRef(overlay);
    engine::Ref<engine::Graphic> imageRef(image);
    engine::Ref<TransitionHelper> self(this);
    engine::TweenAlpha(*image, 1, PageTransitionDuration)
        ->SetUpdate(true)
        ->OnComplete([self, sceneName, overlayRef, imageRef, forLevel] {
            // The callback runs after CrossFade has returned, so it goes through a Ref to the
            // helper and not through a bare this.
            if (self) self->OnFadedIn(sceneName, overlayRef, imageRef, forLevel);
        });
}

void TransitionHelper::OnFadedIn(const std::string& sceneName, engine::Ref<engine::GameObject> overlay,
                                 engine::Ref<engine::Graphic> image, bool forLevel) {
    // The load begins only once the layer is opaque, which keeps the swap of scenes out of sight.
    std::shared_ptr<engine::AsyncOperation> load = engine().scenes().LoadSceneAsync(sceneName);
    StartRoutine(FinishWhenLoaded(std::move(load), overlay, image, forLevel));
}

engine::Routine TransitionHelper::FinishWhenLoaded(std::shared_ptr<engine::AsyncOperation> load,
                                                   engine::Ref<engine::GameObject> overlay,
                                                   engine::Ref<engine::Graphic> image, bool forLevel) {
    while (!load->isDone()) co_await engine::NextFrame();
    // A failed load keeps the old scene; the layer still goes, so the screen is not left black.
    LevelTransition* card = forLevel && overlay ? overlay->GetComponentInChildren<LevelTransition>(true) : nullptr;
    if (card) {
        // The removal is passed as the card's completion callback, so the black layer stays until
        // the card's wait and exit are both over.
        card->PlayGoneAnim([overlay, image] { FadeOutAndRemove(overlay, image); });
    } else {
        FadeOutAndRemove(overlay, image);
    }
}

}  // namespace game
