#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "game/levelplay/Destroyable.h"
#include "game/levelplay/LevelArea.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace engine {
class GameObject;
}

namespace game {

// The memory game's area: a story part (a picture or an animation) shown first, then,
// after a ReadyGo, the question picture on which one tap decides.
class NewModePictureArea : public LevelArea, public engine::IPointerClickHandler {
public:
    static constexpr const char* READY_GO = "Prefabs/ReadyGo/ReadyGo";
    static constexpr float READY_GO_SECONDS = 3;
    static constexpr float QUESTION_FADE_SECONDS = 1;

    enum class Phase { Story, ReadyGo, Question };

    engine::Ref<engine::GameObject> storyTransform;
    engine::Ref<engine::GameObject> answerTransform;
    engine::PrefabRef correctMarkPrefab;
    engine::PrefabRef wrongMarkPrefab;
    engine::PrefabRef magnifyingGuidePrefab;
    bool blocksClick = false;

    LevelGameType AreaType() const override { return LevelGameType::TwoPicsMemory; }

    void SetAnswers(std::vector<NewModePictureAnswer> answers, int answerOrder);
    // Ends the story: hides it, plays the ReadyGo for 3 s, then shows the question picture
    // (fading in over 1 s) and announces the start of the game.
    void SwitchToQuestion();
    // Judges a point measured from the question picture's centre; what a tap there does.
    NewModeMatchResult Judge(engine::Vec2 p);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void HideHintMagnifier();
    void SetHintMagnifier(engine::GameObject* magnifier) { hintMagnifier_ = magnifier; }

    Phase phase() const { return phase_; }
    bool gameOver() const { return gameOver_; }
    int answerOrder() const { return answerOrder_; }
    const std::vector<NewModePictureAnswer>& answers() const { return answers_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickMatched(int order);
    void SetQuestionAlpha(float alpha);

    std::vector<NewModePictureAnswer> answers_;
    int answerOrder_ = 0;
    Phase phase_ = Phase::Story;
    bool gameOver_ = false;
    bool isSelfClicked_ = false;
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> hintMagnifier_;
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
