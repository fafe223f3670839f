#pragma once

#include <optional>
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

// What the memory and find areas share: a picture with answer regions, the found mark at a
// region announced by ClickMatchedEvent (and its position, for a tap of its own), the hint
// magnifier, and the gate that the game sets while taps must not count.
class QuizPictureArea : public LevelArea, public engine::IPointerClickHandler {
public:
    engine::PrefabRef correctMarkPrefab;
    engine::PrefabRef wrongMarkPrefab;
    bool blocksClick = false;

    // The picture that is tapped and marked.
    virtual engine::GameObject* picture() const = 0;
    const std::vector<NewModePictureAnswer>& answers() const { return answers_; }

    // Shows the hint magnifier on the first region not yet found: its position and number.
    std::optional<NewModeAnswerPosition> ShowHint();
    void HideHintMagnifier();

protected:
    void Awake() override;
    void OnDestroy() override;
    // A point of the tap measured from the picture's centre; false when it is no tap.
    bool TapPoint(const engine::PointerEventData& eventData, engine::Vec2& p) const;

    std::vector<NewModePictureAnswer> answers_;
    bool isSelfClicked_ = false;

private:
    void OnClickMatched(int order);
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> hintMagnifier_;
};

}  // namespace game
