#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
// "UI/panel_frame", "levels"). Loaded assets are cached by path and named after the
// file (its last path component). Templates are cached as dormant trees: a caller may
// edit the cached tree, and every copy made afterwards carries the edit. Asset bundles
// are zip archives under "StreamingAssets/AssetBundles/", opened on a worker thread
// with completion on the main thread. Paths are relative names: absolute paths and
// "..", "." or empty components are refused, so data never reaches outside the folder.
// Everything but the worker runs on the main thread.
class Resources final : public EngineModule, public AssetSource {
public:
    // The order in which Resolve tries extensions.
    static constexpr std::array<std::string_view, 10> EXTENSIONS = {".json",  ".png", ".jpg", ".jpeg", ".txt",
                                                                    ".bytes", ".ttf", ".otf", ".wav",  ".ogg"};

    explicit Resources(Engine& engine);
    ~Resources() override;

    // True for a relative asset path that stays inside the assets folder.
    static bool IsValidPath(std::string_view path);

    const std::filesystem::path& root() const { return root_; }
    // The file a path resolves to (first matching extension), or empty.
    std::filesystem::path Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const { return !Resolve(path).empty(); }

    // The bytes of any resolvable file (encoded pictures too: "Diffs/001_001").
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override;
    // The same bytes read afresh and not kept (a level's difference patches, used once per
    // level screen); the cached copy when LoadTextAsset already holds one.
    std::shared_ptr<TextAsset> ReadTextAsset(std::string_view path);
    // A .png, .jpg or .jpeg picture, decoded.
    std::shared_ptr<Texture> LoadTexture(std::string_view path) override;
    // The picture as a sprite, shaped by its sidecar "<path>.sprite.json" when present.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;
    // A .wav or .ogg file.
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) override;
    // A .ttf or .otf file.
    std::shared_ptr<Font> LoadFont(std::string_view path) override;
    // The cached template "<path>.json"; null (the error logged once) when missing or invalid.
    GameObject* LoadPrefab(std::string_view path) override;
    // Like LoadPrefab but throws the TemplateError (or a missing-file error) instead.
    GameObject* LoadPrefabOrThrow(std::string_view path);

    // Opens "StreamingAssets/AssetBundles/<name>" on the worker; `done` runs on the main
    // thread (at the start of a later frame) with the bundle, whose fallback is these
    // resources, or with null when the file is missing or unreadable (logged).
    void LoadBundleAsync(const std::string& name, std::function<void(std::shared_ptr<AssetBundle>)> done);
    // Decodes encoded picture bytes on the worker; `done` runs on the main thread with
    // the texture, or null when the bytes are not a picture (logged).
    void DecodeTextureAsync(std::vector<uint8_t> bytes, std::string name,
                            std::function<void(std::shared_ptr<Texture>)> done);
    // Reads and decodes a bundle's picture on the worker; on the main thread the texture
    // becomes the bundle's shared copy (so the bundle's LoadTexture returns it at once
    // while it is in use) and `done` runs with it, or with null when it is missing or not
    // a picture.
    void LoadTextureAsync(std::shared_ptr<AssetBundle> bundle, std::string asset,
                          std::function<void(std::shared_ptr<Texture>)> done);

    // Drops every cached asset and template (tests, memory pressure).
    void ClearCache();
    // Drops the cached template of `path` (copies made from it live on); a later load reads
    // it again. For templates used once or per level, so they do not pile up over a run.
    void UnloadPrefab(std::string_view path);
    // Drops cached pictures and sprites that nothing outside the cache holds any more (no
    // cached template, live object or caller); a later load decodes them again. Returns how
    // many entries went.
    size_t UnloadUnusedAssets();

private:
    struct Impl;
    Engine& engine_;
    std::filesystem::path root_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
