#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The three quiz games, as the quiz catalogue's "type" numbers them.
enum class LevelGameType { Unknown = 0, TwoPicsMemory = 1, OnePicSelection = 2, FindSomething = 3 };

// The common base of the quiz play areas: the ordered answer rectangles a level's template
// sets, which the quiz session turns into its answers.
class LevelArea : public engine::Component {
public:
    // The answer rectangles, numbered from 1 in array order.
    std::vector<engine::Ref<engine::GameObject>> choices;

    // Which game this area is made for (Unknown for the bare base).
    virtual LevelGameType AreaType() const { return LevelGameType::Unknown; }
    // How many answers a level's "answer" may name: the rectangles, or the options of a
    // selection area; 0 when an answer number is not used (the find game needs them all).
    virtual int AnswerCount() const { return static_cast<int>(choices.size()); }
};

}  // namespace game
