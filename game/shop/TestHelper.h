#pragma once

#include "game/shop/PayableUnit.h"

namespace game {

// Decides when the time-limited offer is made, and what it offers.
class TestHelper {
public:
    // Whether to make the offer now: five hours after the last window, at display level 20 on
    // the level screen, later (from 50 on the level screen, 100 from home) to players short of
    // coins or stuck on a level.
    static bool ShouldShowIAPGuide(bool isFromHome);
    static PayableUnit GetIAPGuidePayableUnit();
    static PayableUnit GetIAPBeginnerGuideSkuInfo();

    // Hours that must pass between the end of one window and the next.
    static constexpr int GAP_HOURS = 5;
    static constexpr int FEW_COINS = 300;
};

}  // namespace game
