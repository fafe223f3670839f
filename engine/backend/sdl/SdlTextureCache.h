#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The renderer's copies of engine textures: uploaded once per (id, version), reused
// while they are drawn and dropped after a while unused (a dead texture is never
// drawn again, so its copy goes the same way).
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The uploaded copy of `texture`, uploading it when new or changed; null when it cannot
    // be uploaded. `opaque`, when given, says whether every pixel of it has full alpha.
    SDL_Texture* Get(const Texture& texture, bool* opaque = nullptr);
    // Ends a rendered frame; copies unused for EVICT_AFTER_FRAMES frames are released.
    void EndFrame();
    // Releases every copy (the renderer is going away or was reset).
    void Clear();

    size_t size() const { return entries_.size(); }
    // Uploads since the cache was made: a stable scene stops adding to it.
    int uploads() const { return uploads_; }

    static constexpr uint64_t EVICT_AFTER_FRAMES = 300;

private:
    struct Entry {
        SDL_Texture* handle = nullptr;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
        bool opaque = false;
    };
    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_set<uint64_t> failed_;  // (id << 32 | version) already reported
    uint64_t frame_ = 0;
    int uploads_ = 0;
};

}  // namespace engine
