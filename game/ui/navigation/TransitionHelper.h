#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/foundation/SceneInstances.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Graphic;
}  // namespace engine

namespace game {

// The long-lived service that runs scene changes: a black layer fades in on real time,
// the next scene loads in the background, and the layer fades away again (after the
// level card's exit for level screens). It lives across scene loads, so its routine can
// finish the change after the old scene is gone.
class TransitionHelper final : public SceneSingleton<TransitionHelper> {
public:
    // Seconds of each fade; the level screens time their first moves after it.
    static constexpr float PageTransitionDuration = 0.3f;
    static constexpr const char* OVERLAY_NAME = "InternalTransitionObject";
    static constexpr const char* IMAGE_NAME = "RawImage";

    // A full-screen layer with a full-screen image child named "RawImage".
    engine::PrefabRef plainOverlay;
    // The same with a level card.
    engine::PrefabRef levelOverlay;

    // A plain change of scene.
    void DoTransition(const std::string& sceneName);
    // A change into a level screen, showing the level card.
    void DoTransitionForLevel(const std::string& sceneName);

    // Through the live instance; without one the scene is loaded straight away (and logged).
    static void Transition(const std::string& sceneName);
    static void TransitionForLevel(const std::string& sceneName);
    // Whether a transition's layer is up (from the request until its fade-out ends).
    static bool IsTransitioning();

private:
    void CrossFade(const std::string& sceneName, bool forLevel);
    void OnFadedIn(const std::string& sceneName, engine::Ref<engine::GameObject> overlay,
                   engine::Ref<engine::Graphic> image, bool forLevel);
    engine::Routine FinishWhenLoaded(std::shared_ptr<engine::AsyncOperation> load,
                                     engine::Ref<engine::GameObject> overlay, engine::Ref<engine::Graphic> image,
                                     bool forLevel);

    std::vector<engine::Ref<engine::GameObject>> overlays_;
};

}  // namespace game
