#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Button;
class Tween;
}  // namespace engine

namespace game {

class ChristmasClueItem;
class GameHintInfo;
struct ChristmasLevelInfo;

// The scrolling row of the level's clue kinds at the bottom of the Christmas screen: each
// find counts in its entry and scrolls the row to it, and the level is won once every kind
// has been found at least once. Pressing an entry shows its hint text; dragging scrolls.
class ChristmasBottomBar : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr float SCROLL_SECONDS = 0.5f;
    static constexpr float MIN_ROW_WIDTH = 1080.0f;
    static constexpr float WIDE_ROW_PADDING = 65.0f;

    engine::Ref<engine::GameObject> content;  // the moving row; its right edge is its anchored x
    engine::Ref<GameHintInfo> gameHintInfo;
    engine::PrefabRef cluePrefab;
    engine::Ref<engine::Button> backButton;
    float cellSizeX = 180;

    // The row's width for `cluesCount` entries: one cell each, at least the screen's width,
    // with a margin once the cells alone fill it.
    static float RowWidth(int cluesCount, float cellSize = 180);
    // The row's anchored x that brings entry `index` to the left edge (0: the start).
    static float RowPositionFor(int cluesCount, int index, float cellSize = 180);

    // Builds the entries for a level.
    void SetClues(std::shared_ptr<const ChristmasLevelInfo> levelInfo);
    // Scrolls the row towards entry `order` (0-based), as far as the row reaches.
    void MoveToFindClue(int order);
    // One object of the kind found; raises the win once every kind has been found.
    void ChangeClueState(int clueId);
    void OnBackBtnClicked();

    const std::vector<engine::Ref<ChristmasClueItem>>& Items() const { return items_; }
    ChristmasClueItem* ItemFor(int clueId) const;
    bool isShow() const { return isShow_; }
    // The entry nearest a world point, or null.
    ChristmasClueItem* NearestItem(engine::Vec2 world) const;
    // Shows the hint of the entry nearest a screen point (pixels, y up), scrolling it in first.
    void ShowHintAt(engine::Vec2 screenPoint);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MoveRowBy(float canvasUnits);
    float ClampRow(float x) const;
    float CanvasUnitsPerPixel() const;

    std::shared_ptr<const ChristmasLevelInfo> levelInfo_;
    std::vector<engine::Ref<ChristmasClueItem>> items_;
    std::map<int, engine::Ref<ChristmasClueItem>> byClue_;
    bool isShow_ = true;
    engine::Ref<engine::Tween> scroll_;
};

}  // namespace game
