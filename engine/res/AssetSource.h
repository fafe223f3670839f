#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class Font;
class GameObject;
class Sprite;
class TextAsset;
class Texture;

// Where a template finds the assets its fields name: the shipped resources, or an
// asset bundle that falls back to them. Paths have no extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::shared_ptr<Sprite> LoadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<Texture> LoadTexture(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual std::shared_ptr<Font> LoadFont(std::string_view path) = 0;
    virtual std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) = 0;
    // A cached template root; it stays owned by the source's cache.
    virtual GameObject* LoadPrefab(std::string_view path) = 0;
};

}  // namespace engine
