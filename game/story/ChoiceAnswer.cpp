/*
 * Turns a tap on the question picture into a verdict. The tap is converted to a point measured
 * from the picture's centre, matched against the candidate boxes and compared with answerOrder. A
 * wrong pick leaves the question open; the right one sets isOver_, which shuts out later taps,
 * then raises one effect event per clue and, after a delay, the right-answer event. SetChapterInfo
 * has to come before the answer, or no clue flies.
 */
#include "game/story/ChoiceAnswer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/story/ClueSlotRules.h"

namespace game {

// Boxes may overlap: the lowest number wins. The comparison is strict, so a point on an edge
// misses and a box of zero size can never match.
int ChoiceAnswer::Match(const std::vector<Box>& boxes, engine::Vec2 point) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (std::fabs(point.x - b.centre.x) < b.size.x * 0.5f && std::fabs(point.y - b.centre.y) < b.size.y * 0.5f)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void ChoiceAnswer::Awake() { imageCamera_ = engine::Camera::main(); }

void ChoiceAnswer::SetChapterInfo(std::shared_ptr<const ChapterInfo> chapterInfo) {
    chapterInfo_ = std::move(chapterInfo);
}

engine::GameObject& ChoiceAnswer::Area() const {
    if (auto* node = rect.Get()) return *node;
    return *gameObject();
}

void ChoiceAnswer::OnPointerClick(engine::PointerEventData& eventData) {
    if (isOver_) return;
    engine::RectTransform& area = Area().transform();
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, imageCamera(),
                                                                          local))
        return;
    // The local point is measured from the pivot, while the boxes are measured from the centre.
    // With pivot (0, 0) and size 200 x 100, a tap on the pivot corner is local (0, 0) and becomes
    // (-100, -50).
    Answer(local + (area.pivot - engine::Vec2{0.5f, 0.5f}) * area.size());
}

bool ChoiceAnswer::Answer(engine::Vec2 point) {
    if (isOver_) return false;
    std::vector<Box> boxes;
    for (const auto& choice : choices) {
        if (auto* node = choice.Get()) {
            boxes.push_back({node->transform().anchoredPosition, node->transform().size()});
        } else {
            // An unset choice still takes up a place, so the numbers after it do not shift: with
            // the second of three missing, the third is still number 3.
            boxes.push_back({{}, {}});
        }
    }
    int picked = Match(boxes, point);
    if (picked == 0 || picked != answerOrder) {
        PlaceMark(wrongMarkPrefab, point);
        return false;
    }
    isOver_ = true;
    // The flights are started first because their number sets the delay: three flights give (3 +
    // 1) * 1.1 = 4.4 seconds, and none gives 1.1.
    int flights = ShowAnswerEffect();
    Timer::Schedule(
        static_cast<float>(flights + 1) * SECONDS_PER_CLUE, [] { GameEvents::GameAnswerRightEvent().Invoke(); }, this);
    PlaceMark(correctMarkPrefab, boxes[static_cast<size_t>(answerOrder - 1)].centre);
    return true;
}

int ChoiceAnswer::ShowAnswerEffect() {
    if (cluesTarget.empty() || !chapterInfo_) return 0;
    int flights = 0;
    for (const ClueSlotRules::Entry& entry : ClueSlotRules::ChapterClues(*chapterInfo_)) {
        if (static_cast<size_t>(entry.slot) >= cluesTarget.size()) {
            engine::log::Debug("ChoiceAnswer: no target for clue {}", entry.clue->Key);
            // A clue without a target is not counted, so it does not lengthen the wait in Answer.
            continue;
        }
        engine::GameObject* target = cluesTarget[static_cast<size_t>(entry.slot)].Get();
        engine::Vec2 at = target ? target->transform().position().xy() : transform().position().xy();
        GameEvents::GameAnswerRightEffectEvent().Invoke(at, entry.slot, *entry.level);
        ++flights;
    }
    return flights;
}

engine::GameObject* ChoiceAnswer::PlaceMark(const engine::PrefabRef& prefab, engine::Vec2 at) {
    engine::GameObject* original = prefab.Get();
    if (!original) return nullptr;
    engine::GameObject* mark = engine::GameObject::Instantiate(*original, &Area());
    mark->transform().anchoredPosition = at;
    return mark;
}

}  // namespace game
