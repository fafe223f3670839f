#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AssetBundle;
}

namespace game {

// Opens one story presentation as soon as its screen starts, with the player's progress
// moved there first: the preview scenes of the documentation's screenshots.
class StoryPreview : public engine::Component {
public:
    // "caseStart", "caseEnd", "choice", "choiceSolved", "ending" or "synopsis".
    std::string view = "caseStart";
    int chapter = 1;
    // When set, the chapter whose case this is, wherever the story list puts it (instead of `chapter`).
    std::string endChoice;
    // Levels of the chapter already won before the opening case file shows.
    int levelsWon = 0;

protected:
    void Start() override;

private:
    void WinUpTo(int chapterNumber, int levelsOfIt);
    void OpenChoice(bool solve);
    std::shared_ptr<engine::AssetBundle> bundle_;  // keeps the templates' pictures for the preview's life
};

}  // namespace game
