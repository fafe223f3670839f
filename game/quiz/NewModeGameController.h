#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/GameState.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
}  // namespace engine

namespace game {

class GameBaseMode;

// The quiz screen: loads the current quiz level, creates the game its type names, keeps
// the screen's state, warns in the last seconds, plays the win panel and opens the result.
// Costs no hearts, coins or time.
class NewModeGameController : public engine::Component {
public:
    static constexpr const char* COMMAND = "quiz";
    static constexpr float PAGE_TRANSITION_DURATION = 0.3f;
    static constexpr int WARNING_SECONDS = 5;
    static constexpr float WARNING_ALPHA = 0.65f;
    static constexpr float RESULT_DELAY = 1.5f;
    static constexpr float WIN_PANEL_IN_Y = -20, WIN_PANEL_OUT_Y = -855;
    static constexpr float WIN_PANEL_HOLD = 2.5f;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> gameAreaTransform;
    engine::Ref<engine::Image> warningBg;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> titleText;
    // One game template per game type: gameModeTypes[i] is played by gameModePrefabs[i].
    std::vector<int> gameModeTypes;
    std::vector<engine::PrefabRef> gameModePrefabs;
    engine::PrefabRef winAnimPrefab;

    static NewModeGameController* Current();
    // What the driver's quiz command answers: present, level, type, phase, timeLeft,
    // regions and options (points in pixels from the screen's top-left corner).
    static nlohmann::json Query();

    void OnPauseClick();
    void OnPause();
    void OnResume();
    void OnGameStart();
    void UpdateCountDown(int leftTime);
    void OnWin();
    void OnFail();

    GameState gameState() const { return gameState_; }
    int level() const { return level_; }
    const std::shared_ptr<const NewModeLevelInfo>& levelInfo() const { return levelInfo_; }
    GameBaseMode* gameMode() const { return gameMode_.Get(); }
    bool isShowWarning() const { return isShowWarning_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopWarning();
    void OpenResult(bool isWin);

    engine::Ref<GameBaseMode> gameMode_;
    std::shared_ptr<NewModeGameSession> gameSession_;
    std::shared_ptr<const NewModeLevelInfo> levelInfo_;
    engine::Ref<engine::Sequence> warningBySequence_;
    GameState gameState_ = GameState::Ready;
    int level_ = 0;
    bool isShowWarning_ = false;
    bool isSoundWarning_ = false;
    bool subscribed_ = false;
};

// What the quiz screen's win panel slides: its moving part.
class WinAnimPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> pivot;
};

}  // namespace game
