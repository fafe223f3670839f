#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/dialogs/BaseController.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace game {

class BaseClue;
class ChristmasBottomBar;
class ChristmasGameArea;
class MouseDispatcher;
class PinchAndDrag;
struct ChristmasChapterInfo;
struct ChristmasGameSession;
struct ChristmasLevelInfo;

// Runs one Christmas level (scene "ChristmasGame"): makes the level's scene, fills the clue
// list, gives every tap on the scene its feedback, and opens the win dialog two seconds
// after the last clue kind is found (once, however many finds follow).
class ChristmasController : public BaseController {
public:
    static constexpr float WIN_DELAY = 2.0f;
    static constexpr const char* PAUSE_DIALOG = "ChristmasPauseDialog";
    static constexpr const char* WIN_DIALOG = "ChristmasWinDialog";
    static constexpr const char* TAG_TREE = "ClickTree";
    static constexpr const char* TAG_PERSON = "ClickPerson";
    static constexpr const char* TAG_WATER = "ClickWater";

    // The tag of the last tapped clue object ("Untagged" after a tap on the background).
    static inline std::string ClickedTag = "Untagged";

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> gameContainer;
    engine::Ref<ChristmasBottomBar> bottomBar;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> titleText;

    void OnPauseClicked();
    void OnResume();
    void OnWin();
    // Tap feedback where the finger landed, picked by the tag of what it landed on.
    void OnBgClicked(engine::Vec3 worldPoint);
    bool HandleBackEvent() override;

    // The level screen now running, or null.
    static ChristmasController* Current();
    int chapter() const { return chapter_; }
    int level() const { return level_; }
    bool isWon() const { return won_; }
    std::shared_ptr<const ChristmasLevelInfo> levelInfo() const { return levelInfo_; }
    ChristmasGameArea* levelScene() const;
    PinchAndDrag* pinch() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Win();
    void ShowFeedback(engine::Ref<engine::GameObject>& slot, engine::GameObject* prefab, engine::Vec3 at);

    engine::Ref<ChristmasGameArea> levelScene_;
    engine::Ref<engine::GameObject> clickedObject_, clickedTree_, clickedPerson_, clickedWater_;
    std::shared_ptr<const ChristmasChapterInfo> chapterInfo_;
    std::shared_ptr<const ChristmasLevelInfo> levelInfo_;
    std::shared_ptr<ChristmasGameSession> gameSession_;
    int chapter_ = 0;
    int level_ = 0;
    bool won_ = false;
};

}  // namespace game
