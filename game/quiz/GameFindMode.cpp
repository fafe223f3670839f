/*
 * Runs the find-the-spot quiz on top of a PictureFindArea copied from the session's template. A
 * new session creates the area, gives it the answers and resets the time; blocking, hints and
 * time-out are then passed on to that area. Without an area those calls do nothing, and Describe
 * reports the game as over.
 */
#include "game/quiz/GameFindMode.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quiz/PictureFindArea.h"
#include "game/quiz/QuizPicture.h"

namespace game {

// Shrinks the game on screens too short for it. At 1080x1440, x is 206 * 2 + 1476 = 1888, and
// 1.333 is below 1888 / 1080 = 1.748, so the scale is about 0.763. At 1080x1920 the ratio 1.778 is
// enough and the scale is 1.
float GameFindMode::FitScale(int w, int h) {
    if (w <= 0 || h <= 0) return 1;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float x = (fw * 206 / 1080) * 2 + 1476;
    return fh / fw < x / 1080 ? (1080 / x) * (fh / fw) : 1;
}

void GameFindMode::Awake() {
    auto& platform = engine().Get<engine::Platform>();
    const float s = FitScale(platform.ScreenWidth(), platform.ScreenHeight());
    transform().localScale = {s, s};
}

void GameFindMode::StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) {
    area_ = CreateArea<PictureFindArea>(*session, pictureContainer.Get());
    if (PictureFindArea* a = area_.Get()) a->SetAnswers(session->Answers);
    if (engine::Text* t = topText.Get()) t->SetText(levelInfo().Question);
    SetLeftTime(ANSWER_TIME);
    // Nothing else starts the find game's count: it runs once the picture has been seen.
    StartGame();
}

void GameFindMode::BlockClick(bool isBlocked) {
    GameBaseMode::BlockClick(isBlocked);
    if (PictureFindArea* a = area_.Get()) a->blocksClick = isBlocked;
    // The base class restarts the count on unblocking, so this must come after it to keep a
    // finished game from counting again.
    if (isOver()) isCountingDown = false;
}

void GameFindMode::OnTimeOut() {
    if (engine::Image* c = clock.Get()) c->gameObject()->SetActive(false);
    if (engine::Text* t = timeText.Get()) t->SetText("");
    if (engine::Text* t = topText.Get()) t->SetText(levelInfo().Question);
    if (PictureFindArea* a = area_.Get()) a->blocksClick = true;
}

std::optional<NewModeAnswerPosition> GameFindMode::ShowHint() {
    PictureFindArea* a = area_.Get();
    return a ? a->ShowHint() : std::nullopt;
}

void GameFindMode::HideHint() {
    if (PictureFindArea* a = area_.Get()) a->HideHintMagnifier();
}

void GameFindMode::Describe(nlohmann::json& out) const {
    PictureFindArea* a = area_.Get();
    // The null test comes first because AllMatched needs an area.
    const bool over = !a || isOver() || a->AllMatched();
    out["phase"] = over ? "over" : (isCountingDown || !first_) ? "counting" : "waiting";
    out["timeLeft"] = leftTime_;
    out["regions"] = a ? quiz_picture::Regions(a->picture()->transform(), a->answers(), 0) : nlohmann::json::array();
    out["options"] = nlohmann::json::array();
}

}  // namespace game
