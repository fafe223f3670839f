#pragma once

namespace game {

// The ad placements; every host ad call carries one of these ids.
struct AdViewIDConstants {
    static constexpr int Win = 2;           // interstitial after a won level and on retry
    static constexpr int Hint = 3;          // rewarded: hint, get-coins offer, out-of-time flow
    static constexpr int FreeCoin = 4;      // rewarded, registered but shown nowhere
    static constexpr int Double = 7;        // rewarded: the win dialog's prize and the lucky spin
    static constexpr int Relive = 9;        // rewarded: a life when out of hearts
    static constexpr int MoreTime = 10;     // rewarded: more time on the countdown
    static constexpr int HINT_TEST3 = 16;   // interstitial: a hint in hint mode 3
    static constexpr int HINT_TEST1 = 17;   // rewarded: a hint in hint mode 1
    static constexpr int HINT_TEST2 = 18;   // rewarded: a hint in hint mode 2
    static constexpr int ScratchCard = 31;  // rewarded, registered but shown nowhere
};

}  // namespace game
