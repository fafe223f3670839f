#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/Destroyable.h"
#include "game/quiz/QuizPictureArea.h"

namespace engine {
class GameObject;
}

namespace game {

// The memory game's area: a story part (a picture or an animation) shown first, then,
// after a ReadyGo, the question picture on which one tap decides.
class NewModePictureArea : public QuizPictureArea {
public:
    static constexpr const char* READY_GO = "Prefabs/ReadyGo/ReadyGo";
    static constexpr float READY_GO_SECONDS = 3;
    static constexpr float QUESTION_FADE_SECONDS = 1;

    enum class Phase { Story, ReadyGo, Question };

    engine::Ref<engine::GameObject> storyTransform;
    engine::Ref<engine::GameObject> answerTransform;
    engine::PrefabRef magnifyingGuidePrefab;

    LevelGameType AreaType() const override { return LevelGameType::TwoPicsMemory; }
    engine::GameObject* picture() const override { return answerTransform.Get(); }

    void SetAnswers(std::vector<NewModePictureAnswer> answers, int answerOrder);
    // Ends the story: hides it, plays the ReadyGo for 3 s, then shows the question picture
    // (fading in over 1 s) and announces the start of the game.
    void SwitchToQuestion();
    // Judges a point measured from the question picture's centre; what a tap there does.
    NewModeMatchResult Judge(engine::Vec2 p);
    void OnPointerClick(engine::PointerEventData& eventData) override;

    Phase phase() const { return phase_; }
    bool gameOver() const { return gameOver_; }
    int answerOrder() const { return answerOrder_; }

protected:
    void Awake() override;

private:
    void SetQuestionAlpha(float alpha);

    int answerOrder_ = 0;
    Phase phase_ = Phase::Story;
    bool gameOver_ = false;
    engine::Ref<engine::GameObject> readyGo_;
};

// Placed in a story part: the story's animation ends by calling Destroy(), which inside a
// memory area switches it to its question (leaving the story in place) and elsewhere
// removes its own object.
class StoryDestroyable : public Destroyable {
public:
    void Destroy() override;
};

}  // namespace game
