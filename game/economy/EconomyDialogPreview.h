#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Opens an economy dialog as soon as its screen starts (the preview scenes of the
// documentation's screenshots): the gift notice with a coin gift when `giftCoins` is set,
// else the dialog named `dialogName` without a context.
class EconomyDialogPreview : public engine::Component {
public:
    std::string dialogName;
    int giftCoins = 0;

protected:
    void Start() override;
};

}  // namespace game
