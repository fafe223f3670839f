#pragma once

namespace game {

// Fills in what lower subsystems ask of higher ones (LayerHooks) and installs the level
// screen's hand-offs to the story (LevelHandOffs), once per process. RegisterGameComponents
// calls it; the answers reach the running engine's modules when they are asked.
void ConnectGameLayers();

}  // namespace game
