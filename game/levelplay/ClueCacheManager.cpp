/*
 * Decodes clue pictures on first use and keeps a limited number of sprites. GetSprite and GetShape
 * both go through Load and share one cache, with shapes told apart by their name suffix. Failures
 * are not cached, so the next request tries again.
 */
#include "game/levelplay/ClueCacheManager.h"

#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

ClueCacheManager& ClueCacheManager::Instance() { return CurrentModule<ClueCacheManager>(); }

std::shared_ptr<engine::Sprite> ClueCacheManager::GetSprite(const std::string& key) { return Load(key, true); }

std::shared_ptr<engine::Sprite> ClueCacheManager::GetShape(const std::string& key) {
    return Load(key + "_shape", false);
}

std::shared_ptr<engine::Sprite> ClueCacheManager::Load(const std::string& name, bool required) {
    for (const auto& entry : caches_)
        if (entry.Key == name) return entry.Sprite;
    const std::string path = "Clues/" + name;
    auto& resources = engine_.Get<engine::Resources>();
    const bool present = engine::Resources::IsValidPath(path) && resources.Exists(path);
    // Shapes are optional, so an absent one gives null without a warning. One that is present but
    // cannot be decoded still warns below.
    if (!present && !required) return nullptr;
    auto bytes = present ? resources.LoadTextAsset(path) : nullptr;
    if (!bytes) {
        engine::log::Warning("the clue picture {} is missing", path);
        return nullptr;
    }
    ++decodeCount_;
    std::string error;
    auto texture = engine::Texture::Decode(bytes->bytes(), &error);
    if (!texture) {
        engine::log::Warning("the clue picture {} is not a picture: {}", path, error);
        return nullptr;
    }
    texture->name = name;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = name;
    caches_.push_back({name, sprite});
    // The oldest entry goes first, and a cache hit does not renew its place. Sprites are shared
    // pointers, so one still in use outlives its entry.
    if (caches_.size() > MaxCacheCount) caches_.pop_front();
    return sprite;
}

}  // namespace game
