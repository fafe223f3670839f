#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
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
    // How many loads of the current engine have not answered yet.
    static int PendingCount();
};

}  // namespace game
