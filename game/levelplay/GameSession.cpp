/*
 * Turns a level's answer rectangles into the list of differences that one play of the level works
 * on. The constructor takes them from the level's template in order, and the counting methods read
 * the Matched flags afresh on each call, so no separate total has to be kept in step.
 */
#include "game/levelplay/GameSession.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/levelplay/PictureArea.h"

namespace game {

// Answers is allocated before the early return, so it is an empty list, never null, when the
// template or its PictureArea is absent.
GameSession::GameSession(GameLevel level) : RawLevel(level), Answers(std::make_shared<std::vector<PictureAnswer>>()) {
    engine::GameObject* prefab = RawLevel.PicturePrefab.Get();
    auto* area = prefab ? prefab->GetComponent<PictureArea>() : nullptr;
    if (!area) return;
    const engine::RectTransform& picture = prefab->transform();
    for (const auto& rect : area->answerTransforms) {
        PictureAnswer answer;
        answer.AnswerRect = rect;
        if (engine::GameObject* node = rect.Get()) {
            // Relative to the picture's centre, in the picture's own (unscaled) units.
            engine::Vec2 local = picture.InverseTransformPoint(node->transform().position().xy());
            // InverseTransformPoint measures from the pivot, so this shifts the origin to the
            // centre: with pivot (0, 0) and size 100 x 100, local (30, 40) becomes (-20, -10).
            answer.Position = local + (picture.pivot - engine::Vec2{0.5f, 0.5f}) * picture.size();
        }
        // A null rectangle still gets an entry, which keeps the answers' indices equal to those of
        // answerTransforms.
        Answers->push_back(answer);
    }
}

int GameSession::MatchedCount() const {
    return static_cast<int>(
        std::count_if(Answers->begin(), Answers->end(), [](const PictureAnswer& a) { return a.Matched; }));
}

// An empty list also gives true, since 0 == 0.
bool GameSession::AllMatched() const { return MatchedCount() == static_cast<int>(Answers->size()); }

}  // namespace game
