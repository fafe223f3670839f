/*
 * Puts two copies of a level's picture on the screen and directs hints and guide markers at them.
 * SetGameSession has to come first: it stores the session, builds the copies and fills the list of
 * guide candidates that the hint and guide methods draw on. Both copies work from the same answer
 * list, so a difference found on one counts for the pair.
 */
#include "game/levelplay/GameArea.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/levelplay/GameSession.h"
#include "game/levelplay/HintMagnifier.h"
#include "game/levelplay/PictureArea.h"

namespace game {

// The bars scale with the width, and what they leave decides the result. At 1080 x 1920 the free
// height is 1920 - 412 = 1508, a ratio of 1.396, so the scale is 1. At 1080 x 1800 it is 1388, a
// ratio of 1.285, and the scale is 1388 * 0.7317 / 1080 = 0.94. The two constants multiply to 1,
// so the scale does not jump at the limit.
float GameArea::FitScale(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1;
    const float w = static_cast<float>(screenWidth);
    const float freeHeight = static_cast<float>(screenHeight) - 2 * (BAR_HEIGHT * w / 1080.0f);
    if (freeHeight / w >= MIN_FREE_RATIO) return 1;
    return freeHeight * PAIR_HEIGHT_PER_WIDTH / w;
}

void GameArea::Awake() {
    auto& platform = engine().Get<engine::Platform>();
    const float s = FitScale(platform.ScreenWidth(), platform.ScreenHeight());
    transform().localScale = {s, s};
}

PictureArea* GameArea::MakeCopy(engine::GameObject* container) {
    engine::GameObject* prefab = gameSession_->RawLevel.PicturePrefab.Get();
    if (!prefab || !container) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, container);
    auto& rt = copy->transform();
    // Centring with no offset puts both copies at the same place in their containers, whatever the
    // template says.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    return copy->GetComponent<PictureArea>();
}

void GameArea::SetGameSession(std::shared_ptr<GameSession> session, const LevelPictureLoader::Pictures* pictures) {
    gameSession_ = std::move(session);
    if (!gameSession_) return;
    const int levelId = gameSession_->RawLevel.Id;
    upArea_ = MakeCopy(upContainer.Get());
    downArea_ = MakeCopy(downContainer.Get());
    auto setAnswers = [&](PictureArea& area) {
        if (pictures) {
            area.SetAnswers(levelId, gameSession_->Answers, pictures->photo);
        } else {
            area.SetAnswers(levelId, gameSession_->Answers);
        }
    };
    if (PictureArea* up = upArea_.Get()) {
        setAnswers(*up);
        up->ShowDiffs(pictures ? &pictures->patches : nullptr);
    }
    if (PictureArea* down = downArea_.Get()) setAnswers(*down);
    // Starts the guide afresh for the new session: five answers give the candidates 0 to 4.
    guideHandPos_.clear();
    for (size_t i = 0; i < gameSession_->Answers->size(); ++i) guideHandPos_.push_back(static_cast<int>(i));
}

void GameArea::HideHint() {
    if (PictureArea* up = upArea_.Get()) up->HideHintMagnifier();
    if (PictureArea* down = downArea_.Get()) down->HideHintMagnifier();
}

std::optional<AnswerPosition> GameArea::ShowHint() {
    if (!gameSession_ || !gameSession_->Answers) return std::nullopt;
    const auto& answers = *gameSession_->Answers;
    size_t index = 0;
    while (index < answers.size() && answers[index].Matched) ++index;
    if (index == answers.size()) return std::nullopt;
    PictureArea* areas[] = {upArea_.Get(), downArea_.Get()};
    // The draw picks entry 0 or 1; the next line falls back to the copy that exists when the
    // chosen one is absent.
    PictureArea* area = areas[engine().random().Range(0, 2)];
    if (!area) area = areas[0] ? areas[0] : areas[1];
    if (!area) return std::nullopt;
    area->ZoomOut();
    HintMagnifier* magnifier = HintMagnifier::Zoom(area->gameObject(), answers[index].Position);
    if (!magnifier) return std::nullopt;
    area->SetHintMagnifier(magnifier->gameObject());
    return AnswerPosition{magnifier->gameObject(), static_cast<int>(index) + 1};
}

void GameArea::BlockClick(bool isBlock) {
    if (PictureArea* up = upArea_.Get()) up->BlockClick(isBlock);
    if (PictureArea* down = downArea_.Get()) down->BlockClick(isBlock);
}

void GameArea::SetGuideHand(std::array<engine::Ref<engine::GameObject>, 2>& guideHand, int fundAnswer) {
    // fundAnswer is 1-based and the list 0-based, so finding difference 3 removes 2. Nothing is
    // removed when the markers have already used that entry up.
    if (fundAnswer > 0) std::erase(guideHandPos_, fundAnswer - 1);
    if (guideHandPos_.empty() || !gameSession_) return;
    auto& random = engine().random();
    const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(guideHandPos_.size())));
    // With five answers and a player who follows the markers, the list shrinks from 5 to 4, 3 and
    // 2, and the third find ends the guide. Emptying the list makes later calls return early.
    if (guideHandPos_.size() < 3) {
        for (auto& marker : guideHand)
            if (engine::GameObject* m = marker.Get()) engine::GameObject::Destroy(m);
        guideHandPos_.clear();
        guideTarget_ = 0;
        return;
    }
    const int index = guideHandPos_[pick];
    const engine::Vec2 position = (*gameSession_->Answers)[static_cast<size_t>(index)].Position;
    PictureArea* areas[2] = {upArea_.Get(), downArea_.Get()};
    // Both markers move to the difference, but the first child of one of them is hidden, so it
    // shows over one copy at a time.
    const int hidden = random.Range(0, 2);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* marker = guideHand[static_cast<size_t>(i)].Get();
        if (!marker || !areas[i]) continue;
        marker->SetParent(areas[i]->gameObject());
        auto& rt = marker->transform();
        rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.anchoredPosition = position;
        rt.localScale = {1, 1};
        marker->SetAsLastSibling();
        if (marker->childCount() > 0) marker->GetChild(0)->SetActive(i != hidden);
    }
    guideTarget_ = index + 1;
    // Dropped as soon as it is shown, so the guide does not choose this difference again in the
    // session.
    guideHandPos_.erase(guideHandPos_.begin() + static_cast<std::ptrdiff_t>(pick));
}

}  // namespace game
