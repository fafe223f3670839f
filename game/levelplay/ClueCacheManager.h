#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Sprite;
}

namespace game {

// The clue pictures, decoded on demand from "Clues/<key>" (and their shapes from
// "Clues/<key>_shape") and kept for the ten most recently created, so the memory they take
// stays bounded.
class ClueCacheManager final : public engine::EngineModule {
public:
    static constexpr size_t MaxCacheCount = 10;

    explicit ClueCacheManager(engine::Engine& engine) : engine_(engine) {}

    static ClueCacheManager& Instance();

    // The clue's picture; null (logged) when the resource is missing or not a picture.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& key);
    // The clue's shape: its object's outline on the picture's canvas, white, for a silhouette.
    // Null when the clue has none (not logged: the caller then tints the picture itself).
    std::shared_ptr<engine::Sprite> GetShape(const std::string& key);
    // How many decodes have happened (tests and the benchmark watch the cache with it).
    int decodeCount() const { return decodeCount_; }

private:
    std::shared_ptr<engine::Sprite> Load(const std::string& name, bool required);

    struct ClueCache {
        std::string Key;
        std::shared_ptr<engine::Sprite> Sprite;
    };
    engine::Engine& engine_;
    std::deque<ClueCache> caches_;
    int decodeCount_ = 0;
};

}  // namespace game
