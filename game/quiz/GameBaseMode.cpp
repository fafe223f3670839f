/*
 * Default behaviour for the quiz games: most hooks do nothing until a subclass overrides them.
 */
#include "game/quiz/GameBaseMode.h"

namespace game {

// Setting the same session again does not restart the game, and null only clears it. The session
// is stored before the start hook runs, so levelInfo() already works there.
void GameBaseMode::SetGameSession(std::shared_ptr<NewModeGameSession> session) {
    if (session == gameSession_) return;
    gameSession_ = std::move(session);
    if (gameSession_) StartNewGameSession(gameSession_);
}

void GameBaseMode::StartNewGameSession(const std::shared_ptr<NewModeGameSession>&) {}

void GameBaseMode::StartGame() {}

void GameBaseMode::BlockClick(bool isBlocked) {
    isClickBlocked = isBlocked;
    isCountingDown = !isBlocked;
}

std::optional<NewModeAnswerPosition> GameBaseMode::ShowHint() { return std::nullopt; }

void GameBaseMode::HideHint() {}

}  // namespace game
