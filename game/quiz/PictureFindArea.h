#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/levelplay/LevelArea.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace engine {
class GameObject;
}

namespace game {

// The find game's area: one picture whose every answer region must be tapped; a miss
// leaves a mark and costs nothing, a found region tapped again does nothing.
class PictureFindArea : public LevelArea, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> rawImage;
    engine::PrefabRef correctMarkPrefab;
    engine::PrefabRef wrongMarkPrefab;
    bool blocksClick = false;

    LevelGameType AreaType() const override { return LevelGameType::FindSomething; }
    int AnswerCount() const override { return 0; }

    void SetAnswers(std::vector<NewModePictureAnswer> answers) { answers_ = std::move(answers); }
    // Judges a point measured from the picture's centre: the first region holding it that
    // is not yet found is found (Correct); only found ones: AlreadyMatched; none: Wrong.
    NewModeMatchResult Judge(engine::Vec2 p);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void HideHintMagnifier();
    void SetHintMagnifier(engine::GameObject* magnifier) { hintMagnifier_ = magnifier; }

    // The picture that is tapped (the area itself without one).
    engine::GameObject& picture() const;
    const std::vector<NewModePictureAnswer>& answers() const { return answers_; }
    bool AllMatched() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickMatched(int order);

    std::vector<NewModePictureAnswer> answers_;
    bool isSelfClicked_ = false;
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> hintMagnifier_;
};

}  // namespace game
