#pragma once

#include "engine/core/Component.h"

namespace game {

// Opens the win dialog for a chosen level as soon as its screen starts, with the progress
// and wallet moved there first (the preview scene of the documentation's screenshots).
class WinDialogPreview : public engine::Component {
public:
    int chapter = 1;
    int level = 4;
    bool coinEconomy = false;
    // Hearts taken before the dialog opens, so the heart counter shows its countdown.
    int heartsTaken = 0;
    // Opens the lucky spin over the win dialog, as its video's reward does.
    bool openSpin = false;

protected:
    void Start() override;
};

}  // namespace game
