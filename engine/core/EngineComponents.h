#pragma once

namespace engine {

// Registers every engine component type with the global registry (once per process).
// Each engine folder that defines components adds its own registration call here.
void RegisterEngineComponents();

}  // namespace engine
