#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/quiz/QuizPictureArea.h"

namespace engine {
class GameObject;
}

namespace game {

// The find game's area: one picture whose every answer region must be tapped; a miss
// leaves a mark and costs nothing, a found region tapped again does nothing.
class PictureFindArea : public QuizPictureArea {
public:
    engine::Ref<engine::GameObject> rawImage;

    LevelGameType AreaType() const override { return LevelGameType::FindSomething; }
    int AnswerCount() const override { return 0; }
    // The picture that is tapped (the area itself without one).
    engine::GameObject* picture() const override;

    void SetAnswers(std::vector<NewModePictureAnswer> answers) { answers_ = std::move(answers); }
    // Judges a point measured from the picture's centre: the first region holding it that
    // is not yet found is found (Correct); only found ones: AlreadyMatched; none: Wrong.
    NewModeMatchResult Judge(engine::Vec2 p);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool AllMatched() const;
};

}  // namespace game
