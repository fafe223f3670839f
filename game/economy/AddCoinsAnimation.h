#pragma once

#include <optional>

#include "game/economy/RewardFlight.h"

namespace game {

// The coin fly-in overlay ("Dialogs/AddCoinsAnimation"): coins fly to the coin counter and
// the wallet gains them when the flight ends or is cut short.
class AddCoinsAnimation final : public RewardFlight {
public:
    static constexpr const char* RESOURCE = "Dialogs/AddCoinsAnimation";

    engine::PrefabRef coinImagePrefab;
    engine::Ref<engine::GameObject> coinAnimContainer;
    // The coin counter icon in the overlay: where the coins fly unless told otherwise.
    engine::Ref<engine::GameObject> coinGroupImage;

    // Flies `coins` from the world position `from` to the coin counter; returns the overlay
    // (null when nothing flies: no coins, or no overlay, in which case the coins are credited at once).
    static AddCoinsAnimation* AddCoins(int coins, engine::Vec3 from, bool caclCoinNum);
    // The same, flying to the world position `traget`.
    static AddCoinsAnimation* AddCoins(int coins, engine::Vec3 from, engine::Vec3 traget, bool caclCoinNum);
    // Flies coins the wallet already holds in reserve (a win's coins, staged with the win) to
    // the coin counter, settling that reservation when the flight ends or is cut short.
    static AddCoinsAnimation* AddReservedCoins(int coins, engine::Vec3 from, bool caclCoinNum);
    // The same, flying to the world position `target`.
    static AddCoinsAnimation* AddReservedCoins(int coins, engine::Vec3 from, engine::Vec3 target, bool caclCoinNum);

private:
    static AddCoinsAnimation* Open(int coins, engine::Vec3 from, std::optional<engine::Vec3> target, bool calculate,
                                   bool reserved);
    // Puts the overlay's counter icon over the coin counter on screen, when one is shown.
    void AlignTargetWithCounter();
};

}  // namespace game
