#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/GameState.h"
#include "game/levelplay/LevelHints.h"
#include "game/levelplay/LevelPictureLoader.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BottomBar;
class GameArea;
class HintButton;
class GameSession;
struct AnswerPosition;
struct ChapterInfo;
struct LevelInfo;

// Runs one story level of the "Game" scene from its first frame to the win or the time-out:
// builds the picture pair and the timer bar, keeps the level's state, and decides what a
// find, a miss, a pause, a time-out and a win do.
class GameController : public engine::Component {
public:
    static constexpr float TIME_DELAY_AFTER_COLLECT_CLUE = 2.8f;
    static constexpr float TIME_WAIT_SHOW_HINT_BTN_ANIM = 10;
    static constexpr float PAGE_TRANSITION_DURATION = 0.3f;
    static constexpr float WIN_PAUSE = 2.2f;
    static constexpr float FAIL_DELAY = 0.6f;
    // The pause before the purchase offer opens over a level that starts paused for it.
    static constexpr float IAP_GUIDE_DELAY = 1.0f;
    static constexpr int TIME_OUT_OFFER_COINS = 200;
    static constexpr int CONSUMES_HEART_SECONDS = 30;
    static inline const std::set<int> NORMAL_SYNOPSIS = {81, 69};

    // Set in the scene.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<GameArea> gameArea;
    engine::Ref<BottomBar> bottomBar;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Button> freeHintButton;
    engine::PrefabRef hintTipPrefab;
    engine::PrefabRef reduceTimerPrefab;
    engine::Ref<engine::GameObject> specialOfferEntry;
    engine::PrefabRef guideHandPrefab;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> coinText;

    void OnPauseClick();
    void OnPause();
    void OnResume();
    void OnTimeout() { OnFail(); }
    void OnFail();
    void OnWin();
    void OnHintClick() { hints_.OnHintClick(); }
    void OnFreeHintClick() { hints_.OnFreeHintClick(); }
    // The back key: the pause dialog.
    bool HandleBackEvent();

    GameState gameState() const { return gameState_; }
    int chapter() const { return chapter_; }
    int level() const { return level_; }
    int wrongCount() const { return wrongCount_; }
    int matchCount() const { return matchCount_; }
    // The level's picture pair has been built (it waits for its photo first).
    bool isBuilt() const { return built_; }
    const std::shared_ptr<GameSession>& gameSession() const { return gameSession_; }
    std::shared_ptr<const LevelInfo> levelInfo() const { return levelInfo_; }
    const std::array<engine::Ref<engine::GameObject>, 2>& guideHand() const { return guideHand_; }
    float waitToShowHintBtnAnim() const { return waitToShowHintBtnAnim_; }
    // The hint button's look (badge, attention animation), or null.
    HintButton* hintButtonLook() const;
    // A hint click or a find: the attention animation waits its full time again.
    void ResetHintButtonAnimCountdown() { waitToShowHintBtnAnim_ = TIME_WAIT_SHOW_HINT_BTN_ANIM; }
    const LevelHints& hints() const { return hints_; }
    // The level screen now running, or null.
    static GameController* Current();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Starts decoding the current level's pictures as the screen is made, before its
    // first frame; Start builds them once they are there.
    void StartPictureLoad();
    void OnPicturesLoaded(LevelPictureLoader::Pictures pictures);
    void Build(const LevelPictureLoader::Pictures& pictures);
    // The level cannot be played: the player is told why and taken home, instead of a dead screen.
    void LeaveUnplayable(const std::string& problem);
    void Subscribe();
    void Unsubscribe();
    void ShowSynopsisAndCaseFile();
    void ShowGuideHand(int order);
    void TryShowIapGuide();
    void OnMatchedEvent(int order);
    void OnMatchedPositionEvent(const AnswerPosition& answerPosition);
    void OnWrongEvent();
    void OnAddTimeVideoRewarded(float extraTime);
    void OnGameResume() { OnResume(); }
    void OnGamePause() { OnPause(); }
    void ShowInterstitialAdOrHintAd(int displayLevel);
    void SendWinReports(int displayLevel);
    void SetPaused(bool paused);
    void OnCoinChange(int coins);

    float timeTotal_ = 120;
    float timeDecreaseOnWrong_ = 30;
    std::shared_ptr<GameSession> gameSession_;
    int chapter_ = 0;
    int level_ = 0;
    std::shared_ptr<const ChapterInfo> chapterInfo_;
    std::shared_ptr<const LevelInfo> levelInfo_;
    GameState gameState_ = GameState::Ready;
    int wrongCount_ = 0;
    int matchCount_ = 0;
    // Game time of the last clue found: the win waits on the same clock as the clue's presentation.
    double collectClueTime_ = 0;
    bool clueCollected_ = false;
    float waitToShowHintBtnAnim_ = TIME_WAIT_SHOW_HINT_BTN_ANIM;
    std::array<engine::Ref<engine::GameObject>, 2> guideHand_;
    bool guideOver_ = false;
    bool timeOutHasShown_ = false;
    LevelHints hints_{*this};
    bool built_ = false;
    bool started_ = false;
    // OnPause was called and no OnResume since.
    bool pauseRequested_ = false;
    std::optional<LevelPictureLoader::Pictures> earlyPictures_;  // decoded before Start ran
    bool subscribed_ = false;
};

}  // namespace game
