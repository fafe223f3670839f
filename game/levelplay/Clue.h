#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// A clue that a level reveals when the difference of its order is found.
struct Clue {
    int Order = 0;    // 1-based number of the revealing difference
    std::string Key;  // names the picture "Clues/<Key>"

    // The clue picture, through the clue picture cache (null when it is missing).
    std::shared_ptr<engine::Sprite> GetSprite() const;
    // The clue's shape "Clues/<Key>_shape" (the object's outline on the picture's canvas, so
    // the two line up), null when the clue has none.
    std::shared_ptr<engine::Sprite> GetShape() const;
};

}  // namespace game
