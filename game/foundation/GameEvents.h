#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/foundation/GameEvent.h"

namespace game {

struct AnswerPosition;
struct LevelInfo;
class SelectionModeOption;

// The typed game events of a level: taps found and missed, win, fail, pause and resume,
// zoom and pan of the pictures, coin and heart changes. One set per engine; the static
// accessors reach the current engine's set.
class GameEvents final : public engine::EngineModule {
public:
    explicit GameEvents(engine::Engine&) {}

    static GameEvents& Instance();

    static GameEvent<>& GameWinEvent() { return Instance().gameWinEvent; }
    static GameEvent<>& GameResumeEvent() { return Instance().gameResumeEvent; }
    static GameEvent<>& GamePauseEvent() { return Instance().gamePauseEvent; }
    static GameEvent<int>& FindClueEvent() { return Instance().findClueEvent; }
    static GameEvent<int>& ClickMatchedEvent() { return Instance().clickMatchedEvent; }
    static GameEvent<const AnswerPosition&>& ClickMatchedPositionEvent() {
        return Instance().clickMatchedPositionEvent;
    }
    static GameEvent<>& ClickWrongEvent() { return Instance().clickWrongEvent; }
    static GameEvent<float>& GameAddTimeEvent() { return Instance().gameAddTimeEvent; }
    static GameEvent<engine::Vec2>& ImagePivotEvent() { return Instance().imagePivotEvent; }
    static GameEvent<float>& ImageScaleEvent() { return Instance().imageScaleEvent; }
    static GameEvent<engine::Vec2>& ImageAnchorEvent() { return Instance().imageAnchorEvent; }
    static GameEvent<int>& CoinChangeEvent() { return Instance().coinChangeEvent; }
    static GameEvent<bool>& ReliveTimerDialogResume() { return Instance().reliveTimerDialogResume; }
    static GameEvent<int>& EnergyChangeEvent() { return Instance().energyChangeEvent; }
    static GameEvent<int>& EnergyCountDownChangeEvent() { return Instance().energyCountDownChangeEvent; }
    static GameEvent<>& GameAnswerRightEvent() { return Instance().gameAnswerRightEvent; }
    static GameEvent<engine::Vec2, int, const LevelInfo&>& GameAnswerRightEffectEvent() {
        return Instance().gameAnswerRightEffectEvent;
    }
    static GameEvent<>& GameFailEvent() { return Instance().gameFailEvent; }
    static GameEvent<int>& GameCountDownEvent() { return Instance().gameCountDownEvent; }
    static GameEvent<SelectionModeOption&>& SelectionModeCorrect() { return Instance().selectionModeCorrect; }
    static GameEvent<SelectionModeOption&>& SelectionModeWrong() { return Instance().selectionModeWrong; }
    static GameEvent<>& GameStartEvent() { return Instance().gameStartEvent; }
    static GameEvent<>& VideoAdCheatEvent() { return Instance().videoAdCheatEvent; }

    GameEvent<> gameWinEvent;
    GameEvent<> gameResumeEvent;
    GameEvent<> gamePauseEvent;
    GameEvent<int> findClueEvent;      // clue id
    GameEvent<int> clickMatchedEvent;  // 1-based order of the found difference
    GameEvent<const AnswerPosition&> clickMatchedPositionEvent;
    GameEvent<> clickWrongEvent;
    GameEvent<float> gameAddTimeEvent;         // seconds to add
    GameEvent<engine::Vec2> imagePivotEvent;   // pivot as fractions of the picture
    GameEvent<float> imageScaleEvent;          // zoom factor
    GameEvent<engine::Vec2> imageAnchorEvent;  // picture position
    GameEvent<int> coinChangeEvent;            // new coin balance
    GameEvent<bool> reliveTimerDialogResume;
    GameEvent<int> energyChangeEvent;           // heart count
    GameEvent<int> energyCountDownChangeEvent;  // seconds until the next heart
    GameEvent<> gameAnswerRightEvent;
    GameEvent<engine::Vec2, int, const LevelInfo&> gameAnswerRightEffectEvent;
    GameEvent<> gameFailEvent;
    GameEvent<int> gameCountDownEvent;  // seconds left
    GameEvent<SelectionModeOption&> selectionModeCorrect;
    GameEvent<SelectionModeOption&> selectionModeWrong;
    GameEvent<> gameStartEvent;
    GameEvent<> videoAdCheatEvent;
};

// The event carrying a 2-D position, an index and a level record.
using GameEventWithTwoPara = GameEvent<engine::Vec2, int, const LevelInfo&>;

}  // namespace game
