#pragma once

namespace engine {

// Registers the video components with the component registry.
void RegisterVideoComponents();

}  // namespace engine
