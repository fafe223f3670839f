#pragma once

#include "engine/core/Object.h"
#include "game/quiz/GameTimedMode.h"

namespace engine {
class GameObject;
}

namespace game {

class NewModePictureArea;

// The memory game: the level's story plays, then one tap on the question picture within
// 30 s decides; a tap in the wrong region fails at once, one outside every region costs nothing.
class GameMemoryMode : public GameTimedMode {
public:
    engine::Ref<engine::GameObject> upContainer;

    void StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) override;
    // Also gates the area's taps. The count never runs before the question is shown: a
    // resume during the story leaves it stopped.
    void BlockClick(bool isBlocked) override;
    std::optional<NewModeAnswerPosition> ShowHint() override;
    void HideHint() override;
    void Describe(nlohmann::json& out) const override;

    NewModePictureArea* area() const { return area_.Get(); }

protected:
    ClockPath clockPath() const override { return {420, 600, 620}; }
    void OnFirstCountedFrame() override { SetLeftTime(ANSWER_TIME); }

private:
    engine::Ref<NewModePictureArea> area_;
};

}  // namespace game
