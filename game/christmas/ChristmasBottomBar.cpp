/*
 * Builds and moves the row of clue entries, counts finds and decides when the level is won.
 * SetClues must run before finds can count: it fills items_ in row order, used for positions, and
 * byClue_ by id, used for counting and the win check. Finds arrive through FindClueEvent and
 * scroll the row with a tween, while drags and hint presses kill that tween and move the row
 * directly. Row positions are in canvas units and pointer input is in pixels, with
 * CanvasUnitsPerPixel converting between them.
 */
#include "game/christmas/ChristmasBottomBar.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/christmas/ChristmasClueItem.h"
#include "game/christmas/ChristmasLevelInfo.h"
#include "game/christmas/GameHintInfo.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

// At 180 per cell, 5 entries take 900 and get the minimum of 1080, 6 take exactly 1080 and get
// 1145 with the padding, and 8 get 1505.
float ChristmasBottomBar::RowWidth(int cluesCount, float cellSize) {
    const float cells = cellSize * static_cast<float>(cluesCount);
    return cells >= MIN_ROW_WIDTH ? cells + WIDE_ROW_PADDING : MIN_ROW_WIDTH;
}

// Falls by one cell per entry: with 8 entries of 180, entry 0 gives 1440 and entry 3 gives 900,
// before any clamping.
float ChristmasBottomBar::RowPositionFor(int cluesCount, int index, float cellSize) {
    return cellSize * static_cast<float>(cluesCount - index);
}

void ChristmasBottomBar::Awake() {
    if (engine::Button* back = backButton.Get()) back->onClick.AddListener([this] { OnBackBtnClicked(); });
    GameEvents::FindClueEvent().Add(this, &ChristmasBottomBar::ChangeClueState);
}

void ChristmasBottomBar::OnDestroy() { GameEvents::FindClueEvent().RemoveAll(this); }

void ChristmasBottomBar::OnBackBtnClicked() {
    SoundManager::ClickSound();
    SceneNavigator::GoHome();
}

ChristmasClueItem* ChristmasBottomBar::ItemFor(int clueId) const {
    auto it = byClue_.find(clueId);
    return it != byClue_.end() ? it->second.Get() : nullptr;
}

void ChristmasBottomBar::SetClues(std::shared_ptr<const ChristmasLevelInfo> levelInfo) {
    levelInfo_ = std::move(levelInfo);
    engine::GameObject* row = content.Get();
    if (!row || !levelInfo_) return;
    // The old entries go and both indexes are cleared before building, so a second level does not
    // count finds in entries of the first.
    for (auto& item : items_)
        if (item) engine::GameObject::Destroy(item->gameObject());
    items_.clear();
    byClue_.clear();
    const int n = levelInfo_->CluesCount;
    const float width = RowWidth(n, cellSizeX);
    engine::RectTransform& rt = row->transform();
    rt.SetSize({width, rt.size().y});
    rt.anchoredPosition = {RowPositionFor(n, 0, cellSizeX), 0};
    engine::GameObject* prefab = cluePrefab.Get();
    if (!prefab) return;
    // Entries are packed against the row's right edge, one cell each.
    const float start = width - cellSizeX * static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        const ChristmasClue& clue = levelInfo_->Clues[static_cast<size_t>(k)];
        engine::GameObject* node = engine::GameObject::Instantiate(*prefab, row);
        node->SetName("Clue" + std::to_string(clue.Id));
        engine::RectTransform& cell = node->transform();
        cell.anchorMin = cell.anchorMax = {0, 0.5f};
        // With 8 entries start is 1505 - 1440 = 65, so the first centre is at 155; with 4 the row
        // is 1080 wide, start is 360 and the first centre is at 450.
        cell.anchoredPosition = {start + cellSizeX * (static_cast<float>(k) + 0.5f), 0};
        auto* item = node->GetComponent<ChristmasClueItem>();
        if (!item) continue;
        item->Setup(levelInfo_->Id, clue);
        engine::Ref<ChristmasClueItem> ref(item);
        items_.push_back(ref);
        byClue_[clue.Id] = ref;
    }
}

// With 8 entries, order 1 asks for 1260 and gets it, while order 3 asks for 900 and stops at 1080.
void ChristmasBottomBar::MoveToFindClue(int order) {
    engine::GameObject* row = content.Get();
    if (!row || !levelInfo_) return;
    if (auto* t = scroll_.Get()) t->Kill();
    // Kept within the row's own range: scrolling further would leave the screen's end of the row empty.
    const float x = ClampRow(RowPositionFor(levelInfo_->CluesCount, order, cellSizeX));
    scroll_ = engine::Ref<engine::Tween>(engine::TweenAnchorPos(row->transform(), {x, 0}, SCROLL_SECONDS));
}

void ChristmasBottomBar::ChangeClueState(int clueId) {
    ChristmasClueItem* found = ItemFor(clueId);
    if (!found) return;
    found->AddFound();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] && items_[i]->clueId == clueId) MoveToFindClue(static_cast<int>(i));
    // One find of each kind is enough here, whatever number its counter still needs. Finds after
    // that raise the event again, and ChristmasController::OnWin ignores the repeats.
    for (const auto& [id, item] : byClue_)
        if (!item || !item->isFinded) return;
    GameEvents::GameWinEvent().Invoke();
}

float ChristmasBottomBar::CanvasUnitsPerPixel() const {
    engine::Camera* cam = engine::Camera::main();
    const int w = cam ? cam->screenSize().x : 1080;
    return w > 0 ? engine::Camera::REFERENCE_WIDTH / static_cast<float>(w) : 1.0f;
}

float ChristmasBottomBar::ClampRow(float x) const {
    if (!levelInfo_) return x;
    const float start = RowPositionFor(levelInfo_->CluesCount, 0, cellSizeX);
    // The lower bound is the smaller of the two values because std::clamp needs an ordered range.
    // 8 entries may move between 1080 and 1440, while 4 entries have start 720 and both bounds at
    // 720, which pins a short row in place.
    return std::clamp(x, std::min(start, MIN_ROW_WIDTH), start);
}

void ChristmasBottomBar::MoveRowBy(float canvasUnits) {
    engine::GameObject* row = content.Get();
    if (!row) return;
    // A running scroll would otherwise go on overwriting the position set here. The range is left
    // to the caller; OnDrag clamps right after.
    if (auto* t = scroll_.Get()) t->Kill();
    engine::Vec2& p = row->transform().anchoredPosition;
    p.x += canvasUnits;
}

void ChristmasBottomBar::OnBeginDrag(engine::PointerEventData&) {
    isShow_ = false;
    if (GameHintInfo* hint = gameHintInfo.Get()) hint->Hide();
}

void ChristmasBottomBar::OnDrag(engine::PointerEventData& eventData) {
    engine::GameObject* row = content.Get();
    if (!row) return;
    MoveRowBy(eventData.delta.x * CanvasUnitsPerPixel());
    row->transform().anchoredPosition.x = ClampRow(row->transform().anchoredPosition.x);
}

void ChristmasBottomBar::OnEndDrag(engine::PointerEventData&) { isShow_ = true; }

ChristmasClueItem* ChristmasBottomBar::NearestItem(engine::Vec2 world) const {
    ChristmasClueItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& item : items_) {
        if (!item) continue;
        // Squared distances sort the same way as real ones, and a tie keeps the earlier entry.
        const float d = (item->transform().position().xy() - world).SqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = item.Get();
        }
    }
    return best;
}

void ChristmasBottomBar::OnPointerUp(engine::PointerEventData& eventData) {
    if (!isShow_ || eventData.dragging) return;
    ShowHintAt(eventData.position);
}

void ChristmasBottomBar::ShowHintAt(engine::Vec2 screenPoint) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !levelInfo_) return;
    ChristmasClueItem* item = NearestItem(cam->ScreenToWorldPoint(screenPoint).xy());
    if (!item) return;
    const float screenWidth = static_cast<float>(cam->screenSize().x);
    // Half a cell is turned from canvas units into pixels for Measure, and the overhangs it
    // returns are turned back before the row moves.
    const float halfWidth = cellSizeX * 0.5f / CanvasUnitsPerPixel();
    const float v = cam->WorldToViewportPoint(item->transform().position()).x;
    const GameHintInfo::Overhang o = GameHintInfo::Measure(v, halfWidth, screenWidth);
    // An entry cut by the screen's edge is brought fully in before its hint shows.
    if (o.right > 0) MoveRowBy(-o.right * CanvasUnitsPerPixel());
    if (o.left > 0) MoveRowBy(o.left * CanvasUnitsPerPixel());
    const ChristmasClue* clue = levelInfo_->FindClue(item->clueId);
    // The entry's position is read again here because the shift above may have moved it.
    if (GameHintInfo* hint = gameHintInfo.Get(); hint && clue)
        hint->SetHintInfo(clue->Text, item->transform().position());
}

}  // namespace game
