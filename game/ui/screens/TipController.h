#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SceneInstances.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows the short thank-you banner of a screen: one at a time, fading in, staying a
// second and fading away. Installs itself as the front end's tip link while it lives.
class TipController : public SceneSingleton<TipController> {
public:
    static constexpr float FADE_IN_SECONDS = 0.2f;
    static constexpr float STAY_SECONDS = 1;
    static constexpr float FADE_OUT_SECONDS = 0.5f;

    engine::Ref<engine::GameObject> tipContainer;
    engine::PrefabRef tipPrefab;

    // Replaces any tip on screen with a new banner showing `message`.
    void ShowTip(const std::string& message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> current_;
};

}  // namespace game
