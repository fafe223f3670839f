#pragma once

namespace engine {

// Registers the user-interface component types and their template fields.
void RegisterUiComponents();

}  // namespace engine
