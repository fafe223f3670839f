#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct ChristmasClue;

// One entry of the clue list: the clue's picture, its found/needed counter and the done
// mark that replaces the counter once every object of the kind is found.
class ChristmasClueItem : public engine::Component {
public:
    int levelId = 0;
    int clueId = 0;
    int count = 0;  // found so far
    bool isFinded = false;
    int needed = 1;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> finded;
    engine::Ref<engine::Image> clueImage;

    // Fills the entry for a clue of a level (nothing found yet unless the clue says so).
    void Setup(int level, const ChristmasClue& clue);
    // One more object of the kind found.
    void AddFound();
    bool doneShown() const;

private:
    void ShowCounter();
};

}  // namespace game
