#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A viewport the player drags its content through, horizontally and/or vertically,
// with inertia that slows down after release and edges that are elastic, clamped or
// open. Paging helpers move the content a whole viewport (or `pageSize`) at a time.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // default: this node
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    // Size of one page along the scrolling axis; zero: the viewport's size.
    float pageSize = 0;
    // After a drag, glide to the nearest page (or the next one in the swipe's direction).
    bool snapOnRelease = false;
    float snapDuration = 0.3f;

    UiEvent<Vec2> onValueChanged;  // the normalized position
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onDrag;
    UiEvent<PointerEventData&> onEndDrag;

    Vec2 velocity() const { return velocity_; }
    void StopMovement();
    bool isDragging() const { return dragging_; }
    bool isSnapping() const { return snapping_; }

    // 0 at the left (bottom) end, 1 at the right (top) end.
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    int pageCount();
    // The page nearest to the current position.
    int currentPage();
    // Glides to page `page` (clamped) over `duration` seconds of real time; 0 jumps.
    void SnapToPage(int page, float duration);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* ContentTransform() const;
    RectTransform& ViewTransform() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    bool PointerLocal(const PointerEventData& e, Vec2& local) const;
    int axis() const { return horizontal ? 0 : 1; }
    // The normalized position along axis `a` (0 horizontal, 1 vertical), and moving the content to one.
    float NormalizedPosition(int a);
    void SetNormalizedPosition(int a, float value);
    float PageLength();
    float PageOffset();  // distance scrolled from the first page, along the paging axis

    Rect viewBounds_;
    Rect contentBounds_;
    Vec2 velocity_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    bool snapping_ = false;
    Vec2 snapFrom_, snapTo_;
    float snapTime_ = 0, snapLength_ = 0;
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::ScrollRect::MovementType, "unrestricted", "elastic", "clamped");
