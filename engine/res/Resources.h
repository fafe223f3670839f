#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/res/AssetSource.h"

namespace engine {

class AssetBundle;

// Raw bytes of a shipped file (JSON catalogues, encoded images kept as data, texts).
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

// Shipped content by path without extension under the assets folder ("Dialogs/WinDialog",
// "UI/panel_frame", "levels"). Loaded assets are cached; templates are cached as dormant
// trees that callers may edit before making copies. Asset bundles are zip archives under
// "StreamingAssets/AssetBundles/", opened on a worker thread with completion on the main thread.
class Resources final : public EngineModule, public AssetSource {
public:
    explicit Resources(Engine& engine);
    ~Resources() override;

    const std::filesystem::path& root() const { return root_; }
    // The file a path resolves to (first matching extension), or empty.
    std::filesystem::path Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const { return !Resolve(path).empty(); }

    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override;
    std::shared_ptr<Texture> LoadTexture(std::string_view path) override;
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) override;
    std::shared_ptr<Font> LoadFont(std::string_view path) override;
    // Null (the error logged once) when missing or invalid.
    GameObject* LoadPrefab(std::string_view path) override;
    // Like LoadPrefab but throws the TemplateError (or a missing-file error) instead.
    GameObject* LoadPrefabOrThrow(std::string_view path);

    // Opens "StreamingAssets/AssetBundles/<name>"; `done` runs on the main thread with the
    // bundle, or with null when the file is missing or unreadable.
    void LoadBundleAsync(const std::string& name, std::function<void(std::shared_ptr<AssetBundle>)> done);

    // Drops every cached asset and template (tests, memory pressure).
    void ClearCache();

private:
    struct Impl;
    Engine& engine_;
    std::filesystem::path root_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
