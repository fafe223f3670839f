/*
 * Turns touches on one copy of a level's picture into found differences, zoom and pan. A tap is
 * converted to centre-based picture units and matched against the stored differences; a hit goes
 * out as a game event, and each subscribed copy, the tapped one included, draws its own mark.
 * Update reads the raw touches: a pinch is announced through pivot, scale and anchor events, which
 * the pinching copy obeys through its own subscription, while a one-finger drag moves the node
 * directly. scale_ has to agree with the node's local scale, because the pivot and edge arithmetic
 * relies on it.
 */
#include "game/levelplay/PictureArea.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameLevel.h"

namespace game {

using engine::Vec2;

void PictureArea::Awake() {
    // The first frame's events find both copies subscribed, whichever starts first.
    auto& events = GameEvents::Instance();
    events.clickMatchedEvent.Add(this, &PictureArea::OnClickMatched);
    events.imagePivotEvent.Add(this, &PictureArea::OnImagePivot);
    events.imageScaleEvent.Add(this, &PictureArea::OnImageScale);
    events.imageAnchorEvent.Add(this, &PictureArea::OnImageAnchor);
    subscribed_ = true;
}

void PictureArea::Start() {}

void PictureArea::OnDestroy() {
    if (!subscribed_) return;
    // Find can come back null when the events object is gone, and then there is nothing to
    // unsubscribe from.
    if (auto* events = engine().Find<GameEvents>()) {
        events->clickMatchedEvent.RemoveAll(this);
        events->imagePivotEvent.RemoveAll(this);
        events->imageScaleEvent.RemoveAll(this);
        events->imageAnchorEvent.RemoveAll(this);
    }
}

engine::RectTransform& PictureArea::shownRect() const { return transform(); }

// A missing bundle or asset passes a null photo on without a log here; only an asset that is
// present but does not load is reported.
void PictureArea::SetAnswers(int levelId, std::shared_ptr<std::vector<PictureAnswer>> answers) {
    std::shared_ptr<engine::Texture> photo;
    auto bundle = BundleAssetsManager::GetAssetBundle(BundleAssetsManager::PackName(levelId));
    const std::string asset = BundleAssetsManager::PictureAssetName(levelId);
    if (bundle && bundle->Contains(asset)) {
        photo = bundle->LoadTexture(asset);
        if (!photo)
            engine::log::Warning("{}: {} is not a picture; the level shows its thumbnail", bundle->name(), asset);
    }
    SetAnswers(levelId, std::move(answers), std::move(photo));
}

// ShowDiffs builds its patch paths from the level id stored here, so this has to run before it.
void PictureArea::SetAnswers(int levelId, std::shared_ptr<std::vector<PictureAnswer>> answers,
                             std::shared_ptr<engine::Texture> photo) {
    levelId_ = levelId;
    answers_ = std::move(answers);
    ShowPicture(std::move(photo));
}

void PictureArea::ShowPicture(std::shared_ptr<engine::Texture> photo) {
    if (!photo) return;
    // The template's Image has to sit on a node other than this one, because that whole node is
    // destroyed while the photo is added to this one. A second photo finds image already reset and
    // just replaces the RawImage's texture.
    if (engine::GameObject* own = image ? image->gameObject() : nullptr) {
        own->SetActive(false);
        engine::GameObject::Destroy(own);
    }
    image.Reset();
    auto* raw = gameObject()->GetComponent<engine::RawImage>();
    if (!raw) raw = gameObject()->AddComponent<engine::RawImage>();
    raw->texture = std::move(photo);
    rawImage_ = raw;
}

void PictureArea::ShowDiffs(const std::vector<std::shared_ptr<engine::Texture>>* prepared) {
    auto& resources = engine().Get<engine::Resources>();
    for (size_t i = 0; i < answerTransforms.size(); ++i) {
        engine::GameObject* rect = answerTransforms[i].Get();
        if (!rect) continue;
        std::shared_ptr<engine::Texture> patch;
        const std::string path = GameLevel::PatchPath(levelId_, static_cast<int>(i) + 1);
        // A null entry in the prepared list counts as a failed decode and is not read again; only
        // rectangles past the end of the list fall back to the resources. Rectangle 0 uses patch
        // number 1, and a dead rectangle is skipped without shifting the numbers after it.
        if (prepared && i < prepared->size()) {
            patch = (*prepared)[i];
        } else if (auto bytes = resources.ReadTextAsset(path)) {
            patch = engine::Texture::Decode(bytes->bytes());
        }
        if (patch) {
            // Clamping keeps filtering at the patch's border from mixing in pixels of its opposite
            // edge.
            patch->wrap = engine::TextureWrap::Clamp;
            if (auto* old = rect->GetComponent<engine::Image>()) engine::GameObject::Destroy(old);
            auto* raw = rect->GetComponent<engine::RawImage>();
            if (!raw) raw = rect->AddComponent<engine::RawImage>();
            raw->texture = std::move(patch);
        } else {
            // The difference stays playable; only its patch is not drawn.
            engine::log::Warning("{}.png is missing or not a picture; difference {} of level {} shows no patch", path,
                                 i + 1, levelId_);
        }
        rect->SetActive(true);
    }
}

// Resets this copy alone, without raising events. The offset that the pivot change adds is
// overwritten by the zero position that follows.
void PictureArea::ZoomOut() {
    OnImagePivot({0.5f, 0.5f});
    transform().anchoredPosition = {0, 0};
    transform().localScale = {1, 1};
    scale_ = 1;
}

// The first difference in list order that lies nearer than MATCH_DISTANCE decides the result, even
// if a later one is nearer; at exactly 80 units it is a miss.
MatchResult PictureArea::MatchAnswer(Vec2 p) {
    if (!answers_) return MatchResult::Wrong;
    for (size_t i = 0; i < answers_->size(); ++i) {
        PictureAnswer& answer = (*answers_)[i];
        if (Vec2::Distance(answer.Position, p) >= MATCH_DISTANCE) continue;
        if (answer.Matched) return MatchResult::AlreadyMatched;
        // Both flags are set before the event goes out, because OnClickMatched reads
        // isSelfClicked_ and other handlers may look at the shared list.
        answer.Matched = true;
        isSelfClicked_ = true;
        GameEvents::ClickMatchedEvent().Invoke(static_cast<int>(i) + 1);
        return MatchResult::Correct;
    }
    return MatchResult::Wrong;
}

bool PictureArea::ScreenToLocal(Vec2 screen, Vec2& local) const {
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), screen, nullptr, local);
}

// Tests the parent's rectangle, which does not grow with the zoom; without a parent the picture's
// own rectangle is used.
bool PictureArea::OnFrame(Vec2 screen) const {
    const engine::GameObject* frame = gameObject()->parent();
    const engine::RectTransform& shown = frame ? frame->transform() : transform();
    Vec2 local;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(shown, screen, nullptr, local) &&
           shown.rect().Contains(local);
}

bool PictureArea::ScreenToPicture(Vec2 screen, Vec2& p) const {
    Vec2 local;
    if (!ScreenToLocal(screen, local)) return false;
    const engine::RectTransform& rt = transform();
    // Local points are measured from the pivot, which a pinch moves, so the pivot's distance from
    // the centre is added. With pivot x 0.7 and width 1000, local x 0 is 200 right of the centre.
    p = local + (rt.pivot - Vec2{0.5f, 0.5f}) * rt.size();
    return true;
}

Vec2 PictureArea::PictureToScreen(Vec2 p) const {
    const engine::RectTransform& rt = transform();
    // The inverse of ScreenToPicture: it takes the pivot's offset off again before going to the
    // screen.
    Vec2 local = p - (rt.pivot - Vec2{0.5f, 0.5f}) * rt.size();
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, rt.TransformPoint(local));
}

void PictureArea::OnPointerClick(engine::PointerEventData& eventData) {
    if (outsideBlock_ || (isDragging_ && blocksClick_) || isPinching_ || eventData.dragging) return;
    // Press and release are compared in screen pixels, so this limit does not depend on the zoom;
    // a release exactly 20 pixels away still counts as a tap.
    if (Vec2::Distance(eventData.position, eventData.pressPosition) > CLICK_SLOP_PIXELS) return;
    Vec2 p;
    if (!ScreenToPicture(eventData.position, p)) return;
    // Handlers of the match event may destroy this component, so it is checked again before
    // answers_ is read for the win test.
    engine::Ref<PictureArea> alive(this);
    switch (MatchAnswer(p)) {
        case MatchResult::Wrong:
            PlaceMark(wrongMarkPrefab, p);
            GameEvents::ClickWrongEvent().Invoke();
            break;
        case MatchResult::Correct:
            if (alive && answers_ &&
                std::all_of(answers_->begin(), answers_->end(), [](const PictureAnswer& a) { return a.Matched; }))
                GameEvents::GameWinEvent().Invoke();
            break;
        case MatchResult::AlreadyMatched: break;
    }
}

// The mark becomes a child of the picture and therefore zooms and pans with it. Returns null when
// no prefab is set.
engine::GameObject* PictureArea::PlaceMark(const engine::PrefabRef& prefab, Vec2 p) {
    engine::GameObject* original = prefab.Get();
    if (!original) return nullptr;
    engine::GameObject* mark = engine::GameObject::Instantiate(*original, gameObject());
    auto& rt = mark->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    // Positions are measured from the picture's centre whatever its current pivot.
    rt.anchoredPosition = p;
    return mark;
}

// Runs on each subscribed copy for a match on any of them. The order is 1-based, and one outside
// the list still closes the magnifier but places no mark.
void PictureArea::OnClickMatched(int order) {
    HideHintMagnifier();
    if (!answers_ || order < 1 || order > static_cast<int>(answers_->size())) return;
    engine::GameObject* mark = PlaceMark(correctMarkPrefab, (*answers_)[static_cast<size_t>(order - 1)].Position);
    // Only the copy that matched the tap reports the mark's position, so one find is announced
    // once although several copies draw a mark.
    if (!isSelfClicked_) return;
    isSelfClicked_ = false;
    AnswerPosition position{mark, order};
    GameEvents::ClickMatchedPositionEvent().Invoke(position);
}

void PictureArea::HideHintMagnifier() {
    if (engine::GameObject* magnifier = hintMagnifier_.Get()) engine::GameObject::Destroy(magnifier);
    hintMagnifier_.Reset();
}

void PictureArea::OnImagePivot(Vec2 pivot) {
    engine::RectTransform& rt = transform();
    const Vec2 old = rt.pivot;
    rt.pivot = pivot;
    // Moving the pivot alone would shift the drawn picture, so the position makes up for it. For
    // width 1000 at scale 2, pivot x 0.5 to 0.7 adds 1000 * 0.2 * 2 = 400.
    rt.anchoredPosition -= (rt.size() * (old - pivot)) * scale_;
}

void PictureArea::OnImageScale(float scale) {
    scale_ = scale;
    transform().localScale = {scale, scale};
}

void PictureArea::OnImageAnchor(Vec2 position) {
    transform().anchoredPosition = position;
    Clamp();
}

// Keeps the scaled picture covering an area of its unscaled size centred on the anchor. c is the
// scaled picture's lower left corner measured from that area's corner, so it must lie between s -
// S and 0 on each axis. With size 1000, scale 2 and a centred pivot, position 600 gives c = 100
// and is pulled back to 500; -600 gives c = -1100 and becomes -500.
void PictureArea::Clamp() {
    engine::RectTransform& rt = transform();
    const Vec2 s = rt.size();
    const Vec2 S = s * scale_;
    const Vec2 o = rt.pivot * S;
    Vec2& position = rt.anchoredPosition;
    const Vec2 c = position + s / 2 - o;
    if (c.x > 0) {
        position.x = o.x - s.x / 2;
    } else if (s.x > S.x + c.x) {
        position.x = s.x + o.x - s.x / 2 - S.x;
    }
    if (c.y > 0) {
        position.y = o.y - s.y / 2;
    } else if (s.y > S.y + c.y) {
        position.y = s.y + o.y - s.y / 2 - S.y;
    }
}

void PictureArea::Update() { TrackTouches(); }

void PictureArea::TrackTouches() {
    const engine::Input& input = engine().input();
    std::vector<const engine::Touch*> down;
    for (const engine::Touch& t : input.touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) down.push_back(&t);
    if (down.size() >= 2) {
        // Dropping the drag here makes a finger left over from a pinch record a new start point,
        // so the picture does not jump to the old one.
        isDragging_ = false;
        if (!isPinching_) {
            TryStartPinch(*down[0], *down[1]);
        } else {
            StepPinch(*down[0], *down[1]);
        }
    } else if (down.size() == 1) {
        isPinching_ = false;
        // There is no frame test for a drag, so each copy follows the same finger by itself and no
        // event is needed.
        if (!isDragging_) {
            Vec2 p;
            if (ScreenToLocal(down[0]->position, p)) {
                dragStartPos_ = p;
                isDragging_ = true;
                blocksClick_ = false;
            }
        } else {
            StepDrag(*down[0]);
        }
    } else {
        isPinching_ = false;
        isDragging_ = false;
    }
}

void PictureArea::TryStartPinch(const engine::Touch& t0, const engine::Touch& t1) {
    // The pinch is this picture's when its middle is on this picture's visible frame:
    // zoomed in, the picture reaches far past its frame, under the other picture, and
    // would take the other's pinch.
    if (!OnFrame((t0.position + t1.position) / 2)) return;
    Vec2 a, b;
    if (!ScreenToLocal(t0.position, a) || !ScreenToLocal(t1.position, b)) return;
    const engine::Rect r = transform().rect();
    if (!r.Contains(a) || !r.Contains(b)) return;
    Vec2 mid;
    if (!ScreenToLocal((t0.position + t1.position) / 2, mid)) return;
    // The middle of the fingers as a fraction of the rectangle: with the left edge at -500 and
    // width 1000, x 200 gives 0.7.
    const Vec2 pivot = (mid - r.min()) / r.size();
    if (!(pivot.y > 0 && pivot.y < 1)) return;
    isPinching_ = true;
    blocksClick_ = true;
    GameEvents::ImagePivotEvent().Invoke(pivot);
}

void PictureArea::StepPinch(const engine::Touch& t0, const engine::Touch& t1) {
    const float previous = Vec2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    const float current = Vec2::Distance(t0.position, t1.position);
    // The spread counts in layout units (1080 across), so a pinch over the same share of
    // the screen zooms as much on every screen and window size.
    const float screenWidth = static_cast<float>(std::max(1, engine().Get<engine::Platform>().ScreenWidth()));
    const float units = (previous - current) * (REFERENCE_WIDTH / screenWidth);
    // With a 540 pixel wide screen, fingers moving 100 pixels apart give -200 units, which at a
    // zoomSpeed of 0.001 raises the scale by 0.2.
    const float next = std::clamp(scale_ - units * zoomSpeed, MIN_SCALE, MAX_SCALE);
    // The scale goes out before the position, because OnImageAnchor clamps with the scale each
    // copy holds by then.
    GameEvents::ImageScaleEvent().Invoke(next);
    const Vec2 moved = (t0.deltaPosition + t1.deltaPosition) / 2;
    GameEvents::ImageAnchorEvent().Invoke(transform().anchoredPosition + moved);
}

void PictureArea::StepDrag(const engine::Touch& t) {
    Vec2 p;
    if (!ScreenToLocal(t.position, p)) return;
    // dragStartPos_ stays fixed for the whole drag: it is the picture point the finger took hold
    // of, and d is how far the finger is from it now. When the edges hold the picture still, d
    // keeps growing with the finger, so such a swipe is still kept from counting as a tap.
    const Vec2 d = p - dragStartPos_;
    if (d.Length() > DRAG_BLOCK_UNITS) blocksClick_ = true;
    transform().anchoredPosition += d;
    Clamp();
}

}  // namespace game
