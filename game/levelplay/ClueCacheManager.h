#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Sprite;
}

namespace game {

// The clue pictures, decoded on demand from "Clues/<key>" and kept for the ten most
// recently created keys, so the memory they take stays bounded.
class ClueCacheManager final : public engine::EngineModule {
public:
    static constexpr size_t MaxCacheCount = 10;

    explicit ClueCacheManager(engine::Engine& engine) : engine_(engine) {}

    static ClueCacheManager& Instance();

    // The clue's picture; null (logged) when the resource is missing or not a picture.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& key);
    // How many decodes have happened (tests and the benchmark watch the cache with it).
    int decodeCount() const { return decodeCount_; }

private:
    struct ClueCache {
        std::string Key;
        std::shared_ptr<engine::Sprite> Sprite;
    };
    engine::Engine& engine_;
    std::deque<ClueCache> caches_;
    int decodeCount_ = 0;
};

}  // namespace game
