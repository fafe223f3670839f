#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace game {

// Registers the cross-promotion components (after the dialog framework).
void RegisterCrossPromoComponents(engine::ComponentRegistry& registry);
// Makes the cross-promotion interstitial the stand-in for a missing network interstitial.
void InstallCrossPromotion(engine::Engine& engine);

}  // namespace game
