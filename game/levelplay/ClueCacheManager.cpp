/*
 * Answers picture requests from a small queue of decoded sprites and, on a miss, loads, decodes
 * and appends one.
 */
#include "game/levelplay/ClueCacheManager.h"

#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

ClueCacheManager& ClueCacheManager::Instance() { return CurrentModule<ClueCacheManager>(); }

std::shared_ptr<engine::Sprite> ClueCacheManager::GetSprite(const std::string& key) {
    // A hit does not move its entry, so the queue stays in order of creation.
    for (const auto& entry : caches_)
        if (entry.Key == key) return entry.Sprite;
    const std::string path = "Clues/" + key;
    auto bytes = engine::Resources::IsValidPath(path) ? engine_.Get<engine::Resources>().LoadTextAsset(path) : nullptr;
    if (!bytes) {
        engine::log::Warning("the clue picture {} is missing", path);
        return nullptr;
    }
    // Counted before decoding, so a failed decode counts too; failures are not cached and are
    // tried again on the next request.
    ++decodeCount_;
    std::string error;
    auto texture = engine::Texture::Decode(bytes->bytes(), &error);
    if (!texture) {
        engine::log::Warning("the clue picture {} is not a picture: {}", path, error);
        return nullptr;
    }
    texture->name = key;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = key;
    caches_.push_back({key, sprite});
    // The eleventh key drops the first one.
    if (caches_.size() > MaxCacheCount) caches_.pop_front();
    return sprite;
}

}  // namespace game
