#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/levelplay/MatchResult.h"
#include "game/levelplay/PictureAnswer.h"

namespace engine {
class Camera;
class Image;
class RawImage;
class Texture;
struct Touch;
}  // namespace engine

namespace game {

// One copy of the level's photograph: turns taps into picture coordinates, matches them
// against the differences, places the found and wrong marks, and zooms and pans with
// two fingers and one, mirrored on the other copy through the game events.
class PictureArea : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float MATCH_DISTANCE = 80;     // picture units
    static constexpr float CLICK_SLOP_PIXELS = 20;  // press to release
    static constexpr float DRAG_BLOCK_UNITS = 10;   // a drag longer than this is not a tap
    static constexpr float MIN_SCALE = 1, MAX_SCALE = 2;
    static constexpr float REFERENCE_WIDTH = 1080;

    // Set in the template.
    engine::Ref<engine::Image> image;
    engine::PrefabRef correctMarkPrefab;
    engine::PrefabRef wrongMarkPrefab;
    std::vector<engine::Ref<engine::GameObject>> answerTransforms;
    float zoomSpeed = 0.001f;

    // Stores the shared differences and shows the level's photo from its picture pack
    // (the template's own picture stays when the pack or the photo is not available).
    void SetAnswers(int levelId, std::shared_ptr<std::vector<PictureAnswer>> answers);
    // The same with the photo decoded ahead (null: the template's own picture stays).
    void SetAnswers(int levelId, std::shared_ptr<std::vector<PictureAnswer>> answers,
                    std::shared_ptr<engine::Texture> photo);
    // Lays the difference patches over the answer rectangles and shows them; `prepared`
    // holds patches decoded ahead (one per rectangle, null where decoding failed).
    void ShowDiffs(const std::vector<std::shared_ptr<engine::Texture>>* prepared = nullptr);
    // Back to the whole picture: centred pivot, no offset, scale 1.
    void ZoomOut();
    // Ignores taps while set (zoom and pan still work).
    void BlockClick(bool isBlock) { outsideBlock_ = isBlock; }
    bool clickBlocked() const { return outsideBlock_; }
    // Matches a point relative to the picture's centre, in picture units.
    MatchResult MatchAnswer(engine::Vec2 p);
    // Closes the hint magnifier opened on this copy, if any.
    void HideHintMagnifier();
    void SetHintMagnifier(engine::GameObject* magnifier) { hintMagnifier_ = magnifier; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The node that is shown, tapped and zoomed (this copy's own node).
    engine::RectTransform& shownRect() const;
    // Screen pixels of a point relative to the picture's centre (what a tap must hit).
    engine::Vec2 PictureToScreen(engine::Vec2 p) const;
    // Whether a screen point is on the frame that shows this picture (its parent).
    bool OnFrame(engine::Vec2 screen) const;
    // A screen point relative to the picture's centre, in unscaled picture units.
    bool ScreenToPicture(engine::Vec2 screen, engine::Vec2& p) const;

    float scale() const { return scale_; }
    bool isPinching() const { return isPinching_; }
    bool isDragging() const { return isDragging_; }
    bool blocksClick() const { return blocksClick_; }
    int levelId() const { return levelId_; }
    bool showsPackPicture() const { return rawImage_.IsAlive(); }
    const std::shared_ptr<std::vector<PictureAnswer>>& answers() const { return answers_; }

    // Applies a mirrored pivot, scale or position (the game events' handlers).
    void OnImagePivot(engine::Vec2 pivot);
    void OnImageScale(float scale);
    void OnImageAnchor(engine::Vec2 position);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClickMatched(int order);
    void ShowPicture(std::shared_ptr<engine::Texture> photo);
    void TrackTouches();
    void TryStartPinch(const engine::Touch& t0, const engine::Touch& t1);
    void StepPinch(const engine::Touch& t0, const engine::Touch& t1);
    void StepDrag(const engine::Touch& t);
    void Clamp();
    engine::GameObject* PlaceMark(const engine::PrefabRef& prefab, engine::Vec2 p);
    bool ScreenToLocal(engine::Vec2 screen, engine::Vec2& local) const;

    engine::Ref<engine::RawImage> rawImage_;
    std::shared_ptr<std::vector<PictureAnswer>> answers_;
    const engine::Camera* imageCamera_ = nullptr;
    float scale_ = 1;
    bool isPinching_ = false;
    bool isDragging_ = false;
    bool blocksClick_ = false;
    engine::Vec2 dragStartPos_;
    bool outsideBlock_ = false;
    bool isSelfClicked_ = false;
    bool subscribed_ = false;
    int levelId_ = 0;
    engine::Ref<engine::GameObject> hintMagnifier_;
};

}  // namespace game
