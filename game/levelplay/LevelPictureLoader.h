#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class Engine;
class Texture;
}  // namespace engine

namespace game {

// Decodes a level's pictures off the main thread before the pair is built: the photo
// from its picture pack (waiting for the pack when its load is still under way) and the
// difference patches. A photo that cannot be had leaves the template's thumbnail.
class LevelPictureLoader {
public:
    struct Pictures {
        std::shared_ptr<engine::Texture> photo;                 // null: the thumbnail stays
        std::vector<std::shared_ptr<engine::Texture>> patches;  // one per difference, null when broken
    };

    // Starts the work; `done` runs on the main thread once everything has answered, and
    // not at all when `owner` is gone by then.
    static void Load(int levelId, int patchCount, engine::Component& owner, std::function<void(Pictures)> done);
    // Starts decoding a level's pictures as soon as the level is chosen, so that they
    // decode while the transition plays and the screen is built; the level screen's Load
    // of the same level then takes them, done or still in flight. Another level's prefetch
    // or DropPrefetch releases them.
    static void Prefetch(engine::Engine& engine, int levelId);
    static void DropPrefetch(engine::Engine& engine);
    // The level whose pictures wait for their screen, if any.
    static std::optional<int> PrefetchedLevel(engine::Engine& engine);
    // How many loads (each decoding a photo and its patches once) the engine has started.
    static int StartedCount(engine::Engine& engine);
    // How many loads of the current engine have not answered yet.
    static int PendingCount();
};

}  // namespace game
