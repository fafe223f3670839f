#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class AudioClip;
class Font;
class GameObject;
class Sprite;
class TextAsset;
class Texture;

// The assets one source (the resources folder or a bundle) has loaded, by key, so each is read once and shared.
struct LoadedAssets {
    std::unordered_map<std::string, std::shared_ptr<TextAsset>> texts;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    std::unordered_map<std::string, std::unique_ptr<GameObject>> prefabs;  // loaded templates
};

}  // namespace engine
