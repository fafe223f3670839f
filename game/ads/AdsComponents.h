#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the ad widgets that templates use.
void RegisterAdsComponents(engine::ComponentRegistry& registry);

}  // namespace game
