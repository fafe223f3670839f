/*
 * Fills a row of slots with the clues of a chapter. Fill walks the entries that ClueSlotRules
 * lists and asks the caller's `framed` test about each clue's level. If it says yes, the slot gets
 * a frame with the full picture inside; if not, just a silhouette. MakeImage creates the nodes
 * from the prefabs in `look`, and ShowClue chooses sprite and tint.
 */
#include "game/story/ClueSlotFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/Clue.h"
#include "game/levelplay/LevelInfo.h"
#include "game/story/ClueSlotRules.h"

namespace game {

namespace {
engine::Image* MakeImage(const engine::PrefabRef& prefab, engine::GameObject& parent, const char* name,
                         engine::Vec2 size) {
    engine::GameObject* original = prefab.Get();
    if (!original) return nullptr;
    engine::GameObject* node = engine::GameObject::Instantiate(*original, &parent);
    node->SetName(name);
    node->transform().anchoredPosition = {};
    // A size that is not positive in both directions keeps the prefab's own size; Fill relies on
    // this for the frame.
    if (size.x > 0 && size.y > 0) node->transform().SetSize(size);
    return node->GetComponent<engine::Image>();
}
}  // namespace

// There are three cases: the real picture in white, which leaves its colours untinted; the clue's
// own shape in SILHOUETTE; or, when it has no shape, the picture itself tinted with
// PICTURE_SILHOUETTE.
void ClueSlotFiller::ShowClue(engine::Image& image, const Clue& clue, bool silhouette) {
    if (!silhouette) {
        image.sprite = clue.GetSprite();
        image.color = engine::Color::White();
    } else if (std::shared_ptr<engine::Sprite> shape = clue.GetShape()) {
        image.sprite = std::move(shape);
        image.color = SILHOUETTE;
    } else {
        image.sprite = clue.GetSprite();
        image.color = PICTURE_SILHOUETTE;
    }
}

int ClueSlotFiller::Fill(const std::vector<engine::Ref<engine::GameObject>>& slots, const ChapterInfo& chapter,
                         const std::function<bool(const LevelInfo&)>& framed, const Look& look) {
    int placed = 0;
    for (const ClueSlotRules::Entry& entry : ClueSlotRules::ChapterClues(chapter)) {
        // Slots count from 0, so with five slots an entry for slot 5 ends the filling; the clues
        // placed before it stay.
        if (static_cast<size_t>(entry.slot) >= slots.size()) {
            engine::log::Debug("ClueSlotFiller: chapter {} has more clues than slots", chapter.Id);
            break;
        }
        engine::GameObject* slot = slots[static_cast<size_t>(entry.slot)].Get();
        if (!slot) continue;
        // The slot may have been switched off, for instance by an earlier call for a chapter with
        // fewer clues.
        slot->SetActive(true);
        if (framed(*entry.level)) {
            engine::GameObject* frameNode = nullptr;
            if (engine::Image* frame = MakeImage(look.imageCollectedPrefab, *slot, FRAME_NODE, {})) {
                // Without a frame sprite in `look`, the frame keeps the sprite of its prefab.
                if (look.frameSprite) frame->sprite = look.frameSprite;
                frameNode = frame->gameObject();
            } else if (engine::GameObject* original = look.imageCollectedPrefab.Get()) {
                frameNode = engine::GameObject::Instantiate(*original, slot);
                frameNode->SetName(FRAME_NODE);
            }
            // The picture becomes a child of the frame, so it moves and scales with it; without a
            // frame it goes straight into the slot.
            if (engine::Image* image =
                    MakeImage(look.imagePrefab, frameNode ? *frameNode : *slot, CLUE_NODE, look.imageSize))
                ShowClue(*image, *entry.clue, false);
        } else if (engine::Image* image = MakeImage(look.imagePrefab, *slot, CLUE_NODE, look.imageSize)) {
            ShowClue(*image, *entry.clue, true);
        }
        ++placed;
    }
    for (size_t i = static_cast<size_t>(placed); i < slots.size(); ++i)
        if (engine::GameObject* slot = slots[i].Get()) slot->SetActive(false);
    return placed;
}

}  // namespace game
