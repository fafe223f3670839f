#pragma once

#include "engine/core/Component.h"

namespace game {

// Opens the cross-promotion interstitial in the layout `style` for the host's first offer
// as soon as its screen starts (the preview scenes of the documentation's screenshots).
class TrfInterstitialAdPreview : public engine::Component {
public:
    int style = 1;

protected:
    void Start() override;
};

}  // namespace game
