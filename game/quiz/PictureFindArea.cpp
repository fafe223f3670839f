#include "game/quiz/PictureFindArea.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/quiz/QuizPicture.h"

namespace game {

void PictureFindArea::Awake() {
    GameEvents::Instance().clickMatchedEvent.Add(this, &PictureFindArea::OnClickMatched);
    subscribed_ = true;
}

void PictureFindArea::OnDestroy() {
    if (!subscribed_) return;
    if (auto* events = engine().Find<GameEvents>()) events->clickMatchedEvent.RemoveAll(this);
}

engine::GameObject& PictureFindArea::picture() const {
    engine::GameObject* p = rawImage.Get();
    return p ? *p : *gameObject();
}

bool PictureFindArea::AllMatched() const {
    return std::all_of(answers_.begin(), answers_.end(), [](const NewModePictureAnswer& a) { return a.Matched; });
}

NewModeMatchResult PictureFindArea::Judge(engine::Vec2 p) {
    bool inFound = false;
    for (size_t i = 0; i < answers_.size(); ++i) {
        NewModePictureAnswer& region = answers_[i];
        if (!quiz_picture::Contains(region, p)) continue;
        if (region.Matched) {
            inFound = true;
            continue;
        }
        region.Matched = true;
        isSelfClicked_ = true;
        GameEvents::ClickMatchedEvent().Invoke(static_cast<int>(i) + 1);
        return NewModeMatchResult::Correct;
    }
    return inFound ? NewModeMatchResult::AlreadyMatched : NewModeMatchResult::Wrong;
}

void PictureFindArea::OnPointerClick(engine::PointerEventData& eventData) {
    if (blocksClick || !quiz_picture::IsTap(eventData)) return;
    engine::Vec2 p;
    if (!quiz_picture::ScreenToPicture(picture().transform(), eventData.position, p)) return;
    engine::Ref<PictureFindArea> alive(this);
    switch (Judge(p)) {
        case NewModeMatchResult::Wrong:
            quiz_picture::PlaceMark(wrongMarkPrefab, picture(), p);
            break;
        case NewModeMatchResult::Correct:
            if (alive && AllMatched()) GameEvents::GameWinEvent().Invoke();
            break;
        case NewModeMatchResult::AlreadyMatched:
        case NewModeMatchResult::OutOfBounds:
            break;
    }
}

void PictureFindArea::OnClickMatched(int order) {
    HideHintMagnifier();
    if (order < 1 || order > static_cast<int>(answers_.size())) return;
    engine::GameObject* mark =
        quiz_picture::PlaceMark(correctMarkPrefab, picture(), answers_[static_cast<size_t>(order - 1)].Position);
    if (!isSelfClicked_) return;
    isSelfClicked_ = false;
    AnswerPosition position{mark, order};
    GameEvents::ClickMatchedPositionEvent().Invoke(position);
}

void PictureFindArea::HideHintMagnifier() {
    if (engine::GameObject* magnifier = hintMagnifier_.Get()) engine::GameObject::Destroy(magnifier);
    hintMagnifier_.Reset();
}

}  // namespace game
