#pragma once

#include "game/economy/RewardFlight.h"

namespace game {

// The heart fly-in overlay ("Dialogs/AddHeartsAnimation"): hearts fly to the heart counter
// and the wallet gains them when the flight ends or is cut short.
class AddHeartsAnimation final : public RewardFlight {
public:
    static constexpr const char* RESOURCE = "Dialogs/AddHeartsAnimation";

    engine::PrefabRef heartImagePrefab;
    engine::Ref<engine::GameObject> heartAnimContainer;
    // The heart counter icon in the overlay: where the hearts fly.
    engine::Ref<engine::GameObject> heartGroupImage;

    // Flies `hearts` from the world position `from`; returns the overlay, or null when nothing
    // flies (no hearts, or no overlay, in which case the hearts are credited at once).
    static AddHeartsAnimation* AddHearts(int hearts, engine::Vec3 from, bool caclCoinNum);
    // The same for hearts the wallet already holds in reserve (a spin prize), settling that
    // reservation when the flight ends or is cut short.
    static AddHeartsAnimation* AddReservedHearts(int hearts, engine::Vec3 from, bool caclCoinNum);

private:
    static AddHeartsAnimation* Open(int hearts, engine::Vec3 from, bool calculate, bool reserved);
    void AlignTargetWithCounter();
};

}  // namespace game
