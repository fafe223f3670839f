#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

struct ChapterInfo;
struct Clue;
struct LevelInfo;

// Puts a chapter's clue pictures into a row of slots: a found clue in a frame, a clue
// not found as a dark silhouette of its object; slots beyond the chapter's clues are hidden.
class ClueSlotFiller {
public:
    static constexpr const char* FRAME_NODE = "Frame";
    static constexpr const char* CLUE_NODE = "Clue";
    // The tint of a clue's shape while it is not found: the object's outline in dark ink.
    static constexpr engine::Color SILHOUETTE{0.11f, 0.13f, 0.2f, 0.82f};
    // The tint of the whole picture for a clue that has no shape (its card shows as a dark square).
    static constexpr engine::Color PICTURE_SILHOUETTE{0, 0, 0, 0.6f};

    // Shows `clue` in `image`: its picture, or as a silhouette its shape tinted SILHOUETTE
    // (the picture tinted PICTURE_SILHOUETTE when the clue has no shape).
    static void ShowClue(engine::Image& image, const Clue& clue, bool silhouette);

    // How the slots look.
    struct Look {
        engine::PrefabRef imagePrefab;                // one clue picture
        engine::PrefabRef imageCollectedPrefab;       // the frame around a found clue
        std::shared_ptr<engine::Sprite> frameSprite;  // replaces the frame's picture when set
        engine::Vec2 imageSize;
    };

    // Fills `slots` in clue order; `framed` says which level's clues are drawn framed.
    // Returns how many clues were placed.
    static int Fill(const std::vector<engine::Ref<engine::GameObject>>& slots, const ChapterInfo& chapter,
                    const std::function<bool(const LevelInfo&)>& framed, const Look& look);
};

}  // namespace game
