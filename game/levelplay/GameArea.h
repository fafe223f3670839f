#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/levelplay/LevelPictureLoader.h"

namespace engine {
class Texture;
}

namespace game {

class GameSession;
class PictureArea;
struct PictureAnswer;

// The pair of pictures of a level: the upper copy shows the differences, both copies
// share the session's answers, and the first level's guide markers point at them.
class GameArea : public engine::Component {
public:
    // Height of the top and the bottom bar on the 1080-unit-wide layout.
    static constexpr float BAR_HEIGHT = 206;
    static constexpr float MIN_FREE_RATIO = 1.3666667f;
    static constexpr float PAIR_HEIGHT_PER_WIDTH = 0.73170733f;

    // Set in the scene.
    engine::Ref<engine::GameObject> upContainer;
    engine::Ref<engine::GameObject> downContainer;

    // Builds both copies of the session's picture (the upper one with its patches), from
    // pictures decoded ahead when given, else from the loaded picture pack.
    void SetGameSession(std::shared_ptr<GameSession> session, const LevelPictureLoader::Pictures* pictures = nullptr);
    // Closes the hint magnifier on both copies.
    void HideHint();
    // Points a magnifier at the first difference not found yet, on one of the two copies
    // chosen at random and zoomed out; nothing when every difference is found.
    std::optional<AnswerPosition> ShowHint();
    void BlockClick(bool isBlock);
    // Moves the first level's guide markers after a find (`fundAnswer` 1-based, 0 at the start).
    void SetGuideHand(std::array<engine::Ref<engine::GameObject>, 2>& guideHand, int fundAnswer);
    // The uniform scale that fits the pair between the bars on a w × h pixel screen.
    static float FitScale(int screenWidth, int screenHeight);

    PictureArea* upArea() const { return upArea_.Get(); }
    PictureArea* downArea() const { return downArea_.Get(); }
    const std::shared_ptr<GameSession>& gameSession() const { return gameSession_; }
    // How many differences the guide may still point at.
    size_t guideCandidates() const { return guideHandPos_.size(); }
    // The 1-based difference the guide points at now (0 when none).
    int guideTarget() const { return guideTarget_; }

protected:
    void Awake() override;

private:
    PictureArea* MakeCopy(engine::GameObject* container);

    engine::Ref<PictureArea> upArea_;
    engine::Ref<PictureArea> downArea_;
    std::shared_ptr<GameSession> gameSession_;
    std::vector<int> guideHandPos_;  // 0-based answer indexes
    int guideTarget_ = 0;
};

}  // namespace game
