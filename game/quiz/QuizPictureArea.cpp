/*
 * Holds what the picture quizzes share: the gate that turns a pointer event into a picture point,
 * the mark on a matched region, and the hint magnifier. A matched event, rather than the tap
 * itself, places the mark, so Awake must have subscribed first.
 */
#include "game/quiz/QuizPictureArea.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/levelplay/HintMagnifier.h"
#include "game/quiz/QuizPicture.h"

namespace game {

void QuizPictureArea::Awake() {
    GameEvents::Instance().clickMatchedEvent.Add(this, &QuizPictureArea::OnClickMatched);
    subscribed_ = true;
}

// Uses Find and a null test, so nothing is unsubscribed if GameEvents no longer exists.
void QuizPictureArea::OnDestroy() {
    if (!subscribed_) return;
    if (auto* events = engine().Find<GameEvents>()) events->clickMatchedEvent.RemoveAll(this);
}

// The point is meaningful only when this returns true. The picture is tested first because the
// last step dereferences it.
bool QuizPictureArea::TapPoint(const engine::PointerEventData& eventData, engine::Vec2& p) const {
    engine::GameObject* pic = picture();
    return pic && !blocksClick && quiz_picture::IsTap(eventData) &&
           quiz_picture::ScreenToPicture(pic->transform(), eventData.position, p);
}

// Marks the region whoever raised the event, but announces the mark's position only for a tap
// judged by this area. Orders count from 1, so order 3 reads answers_[2]; others out of range are
// ignored.
void QuizPictureArea::OnClickMatched(int order) {
    HideHintMagnifier();
    engine::GameObject* pic = picture();
    if (!pic || order < 1 || order > static_cast<int>(answers_.size())) return;
    engine::GameObject* mark =
        quiz_picture::PlaceMark(correctMarkPrefab, *pic, answers_[static_cast<size_t>(order - 1)].Position);
    if (!isSelfClicked_) return;
    isSelfClicked_ = false;
    AnswerPosition position{mark, order};
    GameEvents::ClickMatchedPositionEvent().Invoke(position);
}

// Points at the first region not yet matched and returns its number counted from 1. The old
// magnifier is removed only once a new one exists, so a failed Zoom leaves it in place.
std::optional<NewModeAnswerPosition> QuizPictureArea::ShowHint() {
    engine::GameObject* pic = picture();
    if (!pic) return std::nullopt;
    for (size_t i = 0; i < answers_.size(); ++i) {
        if (answers_[i].Matched) continue;
        HintMagnifier* magnifier = HintMagnifier::Zoom(pic, answers_[i].Position);
        if (!magnifier) return std::nullopt;
        HideHintMagnifier();
        hintMagnifier_ = magnifier->gameObject();
        return NewModeAnswerPosition{magnifier->transform().position(), static_cast<int>(i) + 1};
    }
    return std::nullopt;
}

void QuizPictureArea::HideHintMagnifier() {
    if (engine::GameObject* magnifier = hintMagnifier_.Get()) engine::GameObject::Destroy(magnifier);
    hintMagnifier_.Reset();
}

}  // namespace game
