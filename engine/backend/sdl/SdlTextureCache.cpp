/*
 * Get looks a texture up by id, has Upload copy the pixels when the version differs, and stamps
 * the entry with the current frame. EndFrame advances that frame number and uses the stamps to
 * release textures not asked for lately. Returned handles stay owned by the cache, so callers
 * should fetch them again each frame.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"

namespace engine {

// The SDL renderer must still exist at this point, because destroying it frees its textures as
// well.
SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [id, entry] : entries_)
        if (entry.handle) SDL_DestroyTexture(entry.handle);
    entries_.clear();
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, bool* opaque) {
    auto [it, inserted] = entries_.try_emplace(texture.id());
    Entry& entry = it->second;
    entry.lastUsedFrame = frame_;
    if (inserted || entry.version != texture.version()) {
        if (!Upload(texture, entry)) {
            // No entry is left without a usable texture, so the next Get counts as new and tries
            // the upload again.
            if (entry.handle) SDL_DestroyTexture(entry.handle);
            entries_.erase(it);
            return nullptr;
        }
    }
    SDL_SetTextureScaleMode(entry.handle,
                            texture.filter == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (opaque) *opaque = entry.opaque;
    return entry.handle;
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    const int w = texture.width(), h = texture.height();
    auto report = [&](const char* why) {
        // A failing texture is retried on every Get, so the warning is limited to one per id and
        // version.
        uint64_t key = (texture.id() << 32) ^ texture.version();
        if (failed_.insert(key).second) log::Warning("texture '{}' ({}x{}) not drawn: {}", texture.name, w, h, why);
        return false;
    };
    if (w <= 0 || h <= 0 || texture.pixels().size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return report("no pixels");
    // An SDL texture can't change size; with equal dimensions the old one is refilled.
    if (entry.handle && (entry.width != w || entry.height != h)) {
        SDL_DestroyTexture(entry.handle);
        entry.handle = nullptr;
    }
    if (!entry.handle) {
        entry.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!entry.handle) return report(SDL_GetError());
        SDL_SetTextureBlendMode(entry.handle, SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
    }
    if (SDL_UpdateTexture(entry.handle, nullptr, texture.pixels().data(), w * 4) != 0) return report(SDL_GetError());
    entry.version = texture.version();
    entry.opaque = true;
    const std::vector<uint8_t>& pixels = texture.pixels();
    // Starts at the first alpha byte and stops at the first one below 255.
    for (size_t i = 3; i < static_cast<size_t>(w) * static_cast<size_t>(h) * 4 && entry.opaque; i += 4)
        entry.opaque = pixels[i] == 255;
    ++uploads_;
    return true;
}

void SdlTextureCache::EndFrame() {
    ++frame_;
    // A texture last used in frame 1 has age 299 at the sweep in frame 300 and stays; the sweep in
    // frame 330 releases it.
    if (frame_ % 30 != 0) return;  // a sweep now and then is plenty
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        if (frame_ - entry.lastUsedFrame < EVICT_AFTER_FRAMES) return false;
        SDL_DestroyTexture(entry.handle);
        return true;
    });
}

}  // namespace engine
