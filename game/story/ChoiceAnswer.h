#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

struct ChapterInfo;

// The verdict question: a picture of the suspects with one candidate area each. A tap
// on the wrong one leaves a mark and costs nothing; a tap on the right one rings the
// culprit, sends every clue of the chapter flying to its target and, once they have
// landed, announces the right answer.
class ChoiceAnswer : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float SECONDS_PER_CLUE = 1.1f;

    // A candidate area: its centre measured from the question's centre, and its size.
    struct Box {
        engine::Vec2 centre;
        engine::Vec2 size;
    };

    // Candidate areas, numbered from 1 in array order.
    std::vector<engine::Ref<engine::GameObject>> choices;
    // Where each clue of the chapter lands, in clue order.
    std::vector<engine::Ref<engine::GameObject>> cluesTarget;
    engine::PrefabRef wrongMarkPrefab;
    engine::PrefabRef correctMarkPrefab;
    int answerOrder = 1;
    // The question's own area (the node itself when not set).
    engine::Ref<engine::GameObject> rect;

    // The number of the first candidate whose box holds the point strictly inside, or 0.
    static int Match(const std::vector<Box>& boxes, engine::Vec2 point);

    void SetChapterInfo(std::shared_ptr<const ChapterInfo> chapterInfo);
    const std::shared_ptr<const ChapterInfo>& chapterInfo() const { return chapterInfo_; }
    bool isOver() const { return isOver_; }
    engine::Camera* imageCamera() const { return imageCamera_.Get(); }

    // A tap on the picture, in screen pixels.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Judges a point measured from the question's centre; true when it was the right answer.
    bool Answer(engine::Vec2 point);
    // Announces one flight per clue (to its target) and returns how many there are.
    int ShowAnswerEffect();

protected:
    void Awake() override;

private:
    engine::GameObject& Area() const;
    engine::GameObject* PlaceMark(const engine::PrefabRef& prefab, engine::Vec2 at);
    std::shared_ptr<const ChapterInfo> chapterInfo_;
    engine::Ref<engine::Camera> imageCamera_;
    bool isOver_ = false;
};

}  // namespace game
