/*
 * Hands the play to a picture area and keeps only the count and the texts here. Starting a session
 * builds the area and fills it with the answers; the area's phase then decides whether time may
 * run and what Describe reports. Hints and click gating go straight through to the area.
 */
#include "game/quiz/GameMemoryMode.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/quiz/NewModePictureArea.h"
#include "game/quiz/QuizPicture.h"

namespace game {

void GameMemoryMode::StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) {
    area_ = CreateArea<NewModePictureArea>(*session, upContainer.Get());
    if (NewModePictureArea* a = area_.Get()) a->SetAnswers(session->Answers, levelInfo().Answer);
    if (engine::Text* t = topText.Get()) t->SetText(levelInfo().Question);
    // Until the first counted frame sets ANSWER_TIME, leftTime_ holds the story's length, so
    // Describe reports that as timeLeft while the label already reads 30.
    leftTime_ = levelInfo().StoryDuration;
    if (engine::Text* t = timeText.Get()) t->SetText(std::to_string(ANSWER_TIME));
}

void GameMemoryMode::BlockClick(bool isBlocked) {
    GameBaseMode::BlockClick(isBlocked);
    NewModePictureArea* a = area_.Get();
    if (a) a->blocksClick = isBlocked;
    // Must follow the base call, so that this test has the last word on isCountingDown.
    if (!a || a->phase() != NewModePictureArea::Phase::Question || a->gameOver() || isOver()) isCountingDown = false;
}

std::optional<NewModeAnswerPosition> GameMemoryMode::ShowHint() {
    NewModePictureArea* a = area_.Get();
    return a ? a->ShowHint() : std::nullopt;
}

void GameMemoryMode::HideHint() {
    if (NewModePictureArea* a = area_.Get()) a->HideHintMagnifier();
}

void GameMemoryMode::Describe(nlohmann::json& out) const {
    NewModePictureArea* a = area_.Get();
    // Stands for whatever phase is neither ReadyGo nor Question while the game is undecided.
    const char* phase = "story";
    if (!a || a->gameOver() || isOver()) {
        phase = "over";
    } else if (a->phase() == NewModePictureArea::Phase::ReadyGo) {
        phase = "readygo";
    } else if (a->phase() == NewModePictureArea::Phase::Question) {
        phase = "question";
    }
    out["phase"] = phase;
    out["timeLeft"] = leftTime_;
    engine::GameObject* question = a ? a->answerTransform.Get() : nullptr;
    out["regions"] = question ? quiz_picture::Regions(question->transform(), a->answers(), a->answerOrder())
                              : nlohmann::json::array();
    out["options"] = nlohmann::json::array();
}

}  // namespace game
