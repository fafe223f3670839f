#pragma once

namespace engine {

class Engine;

// Makes every scene name without a registered builder load the template
// "Scenes/<name>": a copy of the template is made and its top node's children become
// the scene's roots (the top node itself is only a container). A template that fails
// validation fails the load with its message, and the current scene stays.
void InstallTemplateScenes(Engine& engine);

}  // namespace engine
