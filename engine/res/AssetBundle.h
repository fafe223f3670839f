#pragma once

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
// Entries are found by name without extension; templates inside a bundle find their
// sprites in the bundle first and in the shipped resources otherwise.
class AssetBundle final : public AssetSource {
public:
    // Opens and indexes the archive (any thread); null when missing or not a zip.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, std::string name,
                                             std::string* error = nullptr);
    ~AssetBundle() override;

    const std::string& name() const { return name_; }
    bool Contains(std::string_view asset) const;
    std::vector<std::string> AssetNames() const;

    // Main thread only, as every asset here is cached for the bundle's lifetime.
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view asset) override;
    std::shared_ptr<Texture> LoadTexture(std::string_view asset) override;
    std::shared_ptr<Sprite> LoadSprite(std::string_view asset) override;
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view asset) override;
    std::shared_ptr<Font> LoadFont(std::string_view asset) override;
    GameObject* LoadPrefab(std::string_view asset) override;

    // Where names missing from the bundle are looked up (the engine's Resources).
    void SetFallback(AssetSource* fallback) { fallback_ = fallback; }

private:
    AssetBundle() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    AssetSource* fallback_ = nullptr;
};

}  // namespace engine
