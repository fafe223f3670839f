#include "game/quiz/GameMemoryMode.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/levelplay/HintMagnifier.h"
#include "game/quiz/NewModePictureArea.h"
#include "game/quiz/QuizPicture.h"

namespace game {

void GameMemoryMode::StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) {
    engine::GameObject* prefab = session->RawLevel.PicturePrefab.Get();
    engine::GameObject* container = upContainer ? upContainer.Get() : gameObject();
    if (!prefab) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, container);
    area_ = copy->GetComponent<NewModePictureArea>();
    if (NewModePictureArea* a = area_.Get()) a->SetAnswers(session->Answers, levelInfo().Answer);
    if (engine::Text* t = topText.Get()) t->SetText(levelInfo().Question);
    leftTime_ = levelInfo().StoryDuration;
    if (engine::Text* t = timeText.Get()) t->SetText(std::to_string(ANSWER_TIME));
}

void GameMemoryMode::BlockClick(bool isBlocked) {
    GameBaseMode::BlockClick(isBlocked);
    NewModePictureArea* a = area_.Get();
    if (a) a->blocksClick = isBlocked;
    if (!a || a->phase() != NewModePictureArea::Phase::Question || a->gameOver() || isOver()) isCountingDown = false;
}

std::optional<NewModeAnswerPosition> GameMemoryMode::ShowHint() {
    NewModePictureArea* a = area_.Get();
    engine::GameObject* question = a ? a->answerTransform.Get() : nullptr;
    if (!question) return std::nullopt;
    const auto& answers = a->answers();
    for (size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].Matched) continue;
        HintMagnifier* magnifier = HintMagnifier::Zoom(question, answers[i].Position);
        if (!magnifier) return std::nullopt;
        a->SetHintMagnifier(magnifier->gameObject());
        return NewModeAnswerPosition{magnifier->transform().position(), static_cast<int>(i) + 1};
    }
    return std::nullopt;
}

void GameMemoryMode::HideHint() {
    if (NewModePictureArea* a = area_.Get()) a->HideHintMagnifier();
}

void GameMemoryMode::Describe(nlohmann::json& out) const {
    NewModePictureArea* a = area_.Get();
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
