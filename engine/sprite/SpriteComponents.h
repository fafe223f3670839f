#pragma once

namespace engine {

// Registers the sprite-scene component types (camera, sprites, colliders, animation, particles).
void RegisterSpriteComponents();

}  // namespace engine
