/*
 * Keeps one clue entry's counts and shows them: Setup resets the entry for a clue, AddFound
 * records a find, and both end in ShowCounter so that the display follows the counts.
 */
#include "game/christmas/ChristmasClueItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/christmas/ChristmasLevelInfo.h"

namespace game {

void ChristmasClueItem::Setup(int level, const ChristmasClue& clue) {
    levelId = level;
    clueId = clue.Id;
    count = 0;
    isFinded = clue.IsFound;
    needed = clue.Count;
    if (engine::Image* image = clueImage.Get()) {
        image->sprite = ChristmasClue::GetClueSprite(clue.Id);
        if (image->sprite) image->SetNativeSize();
    }
    ShowCounter();
}

void ChristmasClueItem::AddFound() {
    count += 1;
    // Set by the first find, even while the counter is unfinished; the bottom bar's win check
    // reads this flag.
    isFinded = true;
    ShowCounter();
}

bool ChristmasClueItem::doneShown() const {
    engine::GameObject* mark = finded.Get();
    return mark && mark->activeSelf();
}

// With needed 3, two finds show 2/3 and the third swaps the text for the mark; a needed of 0 shows
// the mark at once.
void ChristmasClueItem::ShowCounter() {
    const bool done = count >= needed;
    if (engine::Text* t = text.Get()) {
        t->SetText(fmt::format("{}/{}", count, needed));
        t->gameObject()->SetActive(!done);
    }
    if (engine::GameObject* mark = finded.Get()) mark->SetActive(done);
}

}  // namespace game
