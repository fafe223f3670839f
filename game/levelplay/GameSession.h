#pragma once

#include <memory>
#include <vector>

#include "game/levelplay/GameLevel.h"
#include "game/levelplay/PictureAnswer.h"

namespace game {

// One play of a level: the level and its differences, shared by both pictures of the
// pair so that a difference found in either is found in both.
class GameSession {
public:
    explicit GameSession(GameLevel level);

    GameLevel RawLevel;
    std::shared_ptr<std::vector<PictureAnswer>> Answers;

    // How many differences have been found.
    int MatchedCount() const;
    bool AllMatched() const;
};

}  // namespace game
