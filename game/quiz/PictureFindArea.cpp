/*
 * Handles taps on one picture until its answer regions have all been found. A tap that passes
 * TapPoint goes to Judge, which sets the region's Matched flag and raises the matched event;
 * OnPointerClick then checks whether that was the last one and raises the win event. The Matched
 * flags are the only record of progress.
 */
#include "game/quiz/PictureFindArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/foundation/GameEvents.h"
#include "game/quiz/QuizPicture.h"

namespace game {

engine::GameObject* PictureFindArea::picture() const {
    engine::GameObject* p = rawImage.Get();
    return p ? p : gameObject();
}

// True for an empty list as well, but it is asked only after a Correct tap, which needs a region.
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
            // The search goes on past a found region, so where a found and an unfound one overlap,
            // the tap still finds the second.
            continue;
        }
        region.Matched = true;
        // Set before the event, because OnClickMatched reads it while the event is being raised.
        isSelfClicked_ = true;
        GameEvents::ClickMatchedEvent().Invoke(static_cast<int>(i) + 1);
        return NewModeMatchResult::Correct;
    }
    return inFound ? NewModeMatchResult::AlreadyMatched : NewModeMatchResult::Wrong;
}

void PictureFindArea::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Vec2 p;
    if (!TapPoint(eventData, p)) return;
    engine::Ref<PictureFindArea> alive(this);
    switch (Judge(p)) {
        case NewModeMatchResult::Wrong: quiz_picture::PlaceMark(wrongMarkPrefab, *picture(), p); break;
        case NewModeMatchResult::Correct:
            // Listeners of the matched event may have destroyed the area, so alive is tested
            // before answers_ is read.
            if (alive && AllMatched()) GameEvents::GameWinEvent().Invoke();
            break;
        case NewModeMatchResult::AlreadyMatched:
        case NewModeMatchResult::OutOfBounds: break;
    }
}

}  // namespace game
