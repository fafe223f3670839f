#pragma once

#include "engine/core/Object.h"
#include "game/quiz/GameTimedMode.h"

namespace engine {
class GameObject;
}

namespace game {

class PictureFindArea;

// The find game: every answer region of one picture within 30 s. The count starts on its
// own 0.5 s after the picture is shown.
class GameFindMode : public GameTimedMode {
public:
    engine::Ref<engine::GameObject> pictureContainer;

    void StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) override;
    // Also gates the area's taps.
    void BlockClick(bool isBlocked) override;
    std::optional<NewModeAnswerPosition> ShowHint() override;
    void HideHint() override;
    void Describe(nlohmann::json& out) const override;

    // The scale that fits the game to a screen of w × h pixels (1 when it fits as laid out).
    static float FitScale(int w, int h);

    PictureFindArea* area() const { return area_.Get(); }

protected:
    void Awake() override;
    ClockPath clockPath() const override { return {380, 716, 732}; }
    void OnTimeOut() override;

private:
    engine::Ref<PictureFindArea> area_;
};

}  // namespace game
