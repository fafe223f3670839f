/*
 * Sits between the game events and the one game mode it creates. Start loads the level, picks the
 * prefab for its type, subscribes and hands over the session; from then on events drive the
 * screen. gameState_ guards the outcome: pausing needs Ready, and the first win or fail sets
 * GameOver, after which later ones are ignored. Pausing stops game time through the global time
 * scale, which OnResume sets back to 1. Driver queries find the screen through a module that
 * records the current one.
 */
#include "game/quiz/NewModeGameController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Reg.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/SoundManager.h"
#include "game/quiz/GameBaseMode.h"
#include "game/quiz/NewModeResultDialog.h"
#include "game/ui/PauseDialogContext.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
// The one quiz screen of the scene, for the driver.
class CurrentQuizScreen final : public engine::EngineModule {
public:
    explicit CurrentQuizScreen(engine::Engine&) {}
    engine::Ref<NewModeGameController> screen;
};

}  // namespace

nlohmann::json NewModeGameController::Query() {
    NewModeGameController* screen = NewModeGameController::Current();
    if (!screen) return {{"present", false}};
    nlohmann::json j{{"present", true}, {"level", screen->level()}};
    const auto& info = screen->levelInfo();
    j["type"] = info ? NewModeLevelInfo::TypeName(info->GameType) : "unknown";
    if (GameBaseMode* mode = screen->gameMode()) {
        mode->Describe(j);
        // The screen's own state overrides the phase the mode reported, since the screen may be
        // over while the mode still describes itself as playing.
        if (screen->gameState() == GameState::GameOver) j["phase"] = "over";
    } else {
        // Without a mode the same fields are still filled in, so the answer keeps its shape.
        j["phase"] = "over";
        j["timeLeft"] = 0;
        j["regions"] = nlohmann::json::array();
        j["options"] = nlohmann::json::array();
    }
    return j;
}

// Null without an engine, a record or a living screen; Query then answers just present: false.
NewModeGameController* NewModeGameController::Current() {
    engine::Engine* e = engine::Engine::Current();
    auto* record = e ? e->Find<CurrentQuizScreen>() : nullptr;
    return record ? record->screen.Get() : nullptr;
}

void NewModeGameController::Awake() {
    engine().Get<CurrentQuizScreen>().screen = this;
    // The handler captures no screen: Query looks up the current one on each call.
    engine().Get<engine::Automation>().Register(
        COMMAND,
        [](const engine::Automation::Args& args) -> nlohmann::json {
            if (!args.empty()) throw engine::AutomationError("quiz takes no arguments");
            return Query();
        },
        COMMAND, this);
    if (engine::Button* b = pauseButton.Get()) b->onClick.AddListener([this] { OnPauseClick(); });
    if (engine::Image* w = warningBg.Get()) w->gameObject()->SetActive(false);
}

void NewModeGameController::Start() {
    if (!SoundManager::IsMusicQuiet()) SoundManager::PlayLevelMusic();
    Timer::Schedule(
        PAGE_TRANSITION_DURATION,
        [this] {
            if (gameState_ != GameState::GameOver) gameState_ = GameState::Ready;
        },
        this);

    LevelManager& levels = LevelManager::Instance();
    level_ = levels.NewModeCurrentLevel();
    levelInfo_ = levels.GetNewModeLevelInfo(level_);
    if (engine::Text* t = titleText.Get()) t->SetText("Hidden level " + std::to_string(level_));
    // GameOver keeps the pause button and the back key from opening a pause on a screen that has
    // no game. Nothing is subscribed yet, so OnDestroy has nothing to remove.
    if (!levelInfo_) {
        engine::log::Error("quiz level {} is not in the quiz list; the quiz screen cannot start", level_);
        gameState_ = GameState::GameOver;
        return;
    }
    gameSession_ = levels.CreateNewModeSession(levelInfo_);
    engine::GameObject* prefab = nullptr;
    // The shorter list bounds the search, so a type without a prefab entry is never indexed. The
    // first match wins.
    for (size_t i = 0; i < gameModeTypes.size() && i < gameModePrefabs.size(); ++i) {
        if (gameModeTypes[i] == static_cast<int>(levelInfo_->GameType)) {
            prefab = gameModePrefabs[i].Get();
            break;
        }
    }
    engine::GameObject* parent = gameAreaTransform ? gameAreaTransform.Get() : gameObject();
    if (prefab) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, parent);
        gameMode_ = copy->GetComponent<GameBaseMode>();
    }
    // Subscribing comes before SetGameSession, so an event raised while the mode takes its session
    // already finds its handler.
    auto& events = GameEvents::Instance();
    events.gameWinEvent.Add(this, &NewModeGameController::OnWin);
    events.gameStartEvent.Add(this, &NewModeGameController::OnGameStart);
    events.gameFailEvent.Add(this, &NewModeGameController::OnFail);
    events.gameResumeEvent.Add(this, &NewModeGameController::OnResume);
    events.gameCountDownEvent.Add(this, &NewModeGameController::UpdateCountDown);
    subscribed_ = true;
    // Also null when the prefab was found but carries no GameBaseMode on its root; both cases end
    // as over.
    if (GameBaseMode* mode = gameMode_.Get()) {
        mode->SetGameSession(gameSession_);
    } else {
        engine::log::Error("quiz level {} has no game for its type", level_);
        gameState_ = GameState::GameOver;
    }
}

void NewModeGameController::OnDestroy() {
    if (!subscribed_) return;
    if (auto* events = engine().Find<GameEvents>()) {
        events->gameWinEvent.RemoveAll(this);
        events->gameStartEvent.RemoveAll(this);
        events->gameFailEvent.RemoveAll(this);
        events->gameResumeEvent.RemoveAll(this);
        events->gameCountDownEvent.RemoveAll(this);
    }
}

void NewModeGameController::Update() {
    // An open dialog gets the back key first; a pause is tried only if none was closed.
    if (engine().input().GetKeyDown(engine::Key::Back) && !Dialog::TryCloseDialog()) OnPauseClick();
}

void NewModeGameController::OnPauseClick() {
    // Once decided the result dialog is the way on; a pause would only cover it.
    if (gameState_ != GameState::Ready) return;
    PauseDialogContext context;
    context.QuizLevel = level_;
    // Pauses only once the dialog is really up. Stopping time without it would leave the player no
    // dialog to resume from.
    if (!DialogUtil::ShowDialogWithContext("PauseDialog", context)) return;
    OnPause();
}

void NewModeGameController::OnPause() {
    gameState_ = GameState::Pause;
    engine().time().timeScale = 0;
    if (GameBaseMode* mode = gameMode_.Get()) mode->BlockClick(true);
}

void NewModeGameController::OnResume() {
    // Time is restored before the state check, so the time scale doesn't stay at 0 even when the
    // game is already decided.
    engine().time().timeScale = 1;
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::Ready;
    if (GameBaseMode* mode = gameMode_.Get()) mode->BlockClick(false);
}

void NewModeGameController::OnGameStart() {
    if (GameBaseMode* mode = gameMode_.Get()) mode->StartGame();
}

void NewModeGameController::UpdateCountDown(int leftTime) {
    // The flag starts the overlay once, at the first tick of 5 or less. The pulse is a 2 s loop
    // without end, so StopWarning has to kill it.
    if (leftTime <= WARNING_SECONDS && !isShowWarning_) {
        if (engine::Image* w = warningBg.Get()) {
            w->gameObject()->SetActive(true);
            w->SetAlpha(0);
            engine::Sequence* warning = engine().Get<engine::TweenManager>().NewSequence();
            warning->Append(engine::TweenAlpha(*w, WARNING_ALPHA, 0.6f)->SetEase(engine::Ease::OutCubic))
                ->AppendInterval(0.4f)
                ->Append(engine::TweenAlpha(*w, 0, 0.6f)->SetEase(engine::Ease::OutCubic))
                ->AppendInterval(0.4f)
                ->SetLoops(-1)
                ->SetTarget(w->gameObject());
            warningBySequence_ = warning;
        }
        isShowWarning_ = true;
    }
    // The flag flips on every tick, including those before the warning, so every second tick can
    // sound. A count from 30 sends 29 first, which puts the sounds at 5, 3 and 1.
    if (leftTime >= 0 && leftTime <= WARNING_SECONDS && !isSoundWarning_) SoundManager::CountDownSound();
    isSoundWarning_ = !isSoundWarning_;
}

void NewModeGameController::StopWarning() {
    if (engine::Sequence* s = warningBySequence_.Get()) s->Kill();
    warningBySequence_.Reset();
    if (engine::Image* w = warningBg.Get()) w->gameObject()->SetActive(false);
}

void NewModeGameController::OnFail() {
    // Comes before the state check, so the warning is cleared even by an event that is otherwise
    // ignored.
    StopWarning();
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::GameOver;
    if (GameBaseMode* mode = gameMode_.Get()) {
        mode->BlockClick(true);
        mode->HideHint();
    }
    SoundManager::FailSound();
    OpenResult(false);
}

void NewModeGameController::OnWin() {
    StopWarning();
    // A win after a decision stops here, so no second panel or result is set up.
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::GameOver;
    if (GameBaseMode* mode = gameMode_.Get()) mode->BlockClick(true);
    engine::GameObject* parent = canvas ? canvas.Get() : gameObject();
    if (engine::GameObject* prefab = winAnimPrefab.Get()) {
        engine::GameObject* panel = engine::GameObject::Instantiate(*prefab, parent);
        auto* anim = panel->GetComponent<WinAnimPanel>();
        if (engine::GameObject* moving = anim ? anim->pivot.Get() : nullptr) {
            engine::Ref<engine::GameObject> ref(panel);
            // The panel takes 0.2 + 2.5 + 0.4 = 3.1 s to come and go, then is destroyed. The
            // result opens after 1.5 s, while the panel is still holding.
            engine::Sequence* slide = engine().Get<engine::TweenManager>().NewSequence();
            slide->Append(engine::TweenAnchorPosY(moving->transform(), WIN_PANEL_IN_Y, 0.2f))
                ->AppendInterval(WIN_PANEL_HOLD)
                ->Append(engine::TweenAnchorPosY(moving->transform(), WIN_PANEL_OUT_Y, 0.4f))
                ->OnComplete([ref] {
                    if (ref) engine::GameObject::Destroy(ref.Get());
                })
                ->SetTarget(panel);
        }
    }
    // The state is already GameOver during this wait, so neither a pause nor a late fail can come
    // between the win and its result.
    Timer::Schedule(
        RESULT_DELAY,
        [this] {
            SoundManager::WinSound();
            OpenResult(true);
        },
        this);
}

void NewModeGameController::OpenResult(bool isWin) {
    if (!levelInfo_) return;
    DialogUtil::ShowDialogWithContext(
        NewModeResultDialog::NAME,
        NewModeResultDialogContext(level_, levelInfo_, isWin, Reg::Instance().isNewModePlayFirstFail));
}

}  // namespace game
