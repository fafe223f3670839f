#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levelplay/NewModeLevelInfo.h"

namespace game {

// Base of the three quiz games: holds the play of the level, the tap gate and whether
// the game's count runs. The games judge taps and report on the game events; the quiz
// screen only reacts.
class GameBaseMode : public engine::Component {
public:
    bool isClickBlocked = false;
    bool isCountingDown = false;

    const std::shared_ptr<NewModeGameSession>& GameSession() const { return gameSession_; }
    // A different play starts the game on it.
    void SetGameSession(std::shared_ptr<NewModeGameSession> session);

    virtual void StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session);
    virtual void StartGame();
    virtual void BlockClick(bool isBlocked);
    virtual std::optional<NewModeAnswerPosition> ShowHint();
    virtual void HideHint();

    // What the driver reports: "phase", "timeLeft", "regions" and "options" (screen pixels
    // from the top-left corner).
    virtual void Describe(nlohmann::json& out) const = 0;

protected:
    const NewModeLevelInfo& levelInfo() const { return *gameSession_->RawLevel.LevelInfo; }
    // A copy of the session's play-area template under `container` (the game itself when
    // none); its area of type T, or null.
    template <class T>
    T* CreateArea(const NewModeGameSession& session, engine::GameObject* container) {
        engine::GameObject* prefab = session.RawLevel.PicturePrefab.Get();
        if (!prefab) return nullptr;
        return engine::GameObject::Instantiate(*prefab, container ? container : gameObject())
            ->template GetComponent<T>();
    }

private:
    std::shared_ptr<NewModeGameSession> gameSession_;
};

}  // namespace game
