#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/AssetSource.h"

namespace engine {

class Resources;
class TextAsset;

// A zip archive of named assets ("Level_001a", "Synopsis_081", "Choice_knife").
// Entries are found by their path inside the archive without extension, or by their
// bare name when no other entry shares it; templates inside a bundle find their sprites
// in the bundle first and through the fallback (the engine's Resources) otherwise.
class AssetBundle final : public AssetSource {
public:
    // Largest entry a bundle may hold; bigger ones fail to read.
    static constexpr uint64_t MAX_ENTRY_BYTES = uint64_t{64} << 20;
    // Most entries a bundle may index; an archive claiming more fails to open.
    static constexpr uint64_t MAX_ENTRIES = 4096;

    // Opens and indexes the archive (any thread); null when missing or not a zip.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, std::string name,
                                             std::string* error = nullptr);
    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    // Any thread.
    bool Contains(std::string_view asset) const;
    // Every asset name (archive path without extension), sorted. Any thread.
    std::vector<std::string> AssetNames() const;
    // An entry's bytes; false (with `error` set when given) when missing or unreadable.
    // Any thread: workers use it to decode pictures off the main thread.
    bool ReadBytes(std::string_view asset, std::vector<uint8_t>& out, std::string* error = nullptr) const;

    // Main thread only, as every asset here is cached for the bundle's lifetime, except
    // pictures loaded as textures: those are shared while in use and read again once
    // nothing holds them. Names not in the bundle come from the fallback (null without one).
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view asset) override;
    std::shared_ptr<Texture> LoadTexture(std::string_view asset) override;
    std::shared_ptr<Sprite> LoadSprite(std::string_view asset) override;
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view asset) override;
    std::shared_ptr<Font> LoadFont(std::string_view asset) override;
    // A cached template of the bundle; null (the error logged once) when it is invalid.
    GameObject* LoadPrefab(std::string_view asset) override;

    // The decoded texture of `asset` while something still holds it; null otherwise (it is
    // not read or decoded here).
    std::shared_ptr<Texture> FindCachedTexture(std::string_view asset) const;

    // Where names missing from the bundle are looked up (the engine's Resources).
    void SetFallback(AssetSource* fallback) { fallback_ = fallback; }

private:
    friend class Resources;
    AssetBundle();
    // Shares a texture decoded elsewhere as this bundle's copy of `asset` (an earlier copy
    // still in use wins).
    std::shared_ptr<Texture> AdoptTexture(std::string_view asset, std::shared_ptr<Texture> texture);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    AssetSource* fallback_ = nullptr;
};

}  // namespace engine
