#pragma once

namespace game {

// What a lucky-spin cell pays.
enum class SpinRewardItemType { Coin = 0, Heart = 1, Random = 2, Empty = 3 };

// One cell of the lucky spin: its prize and its weight in the draw.
struct SpinRewardItemValue {
    SpinRewardItemType itemType = SpinRewardItemType::Empty;
    int itemValue = 0;  // coins, hearts, or -1 for ten minutes of unlimited lives
    float chance = 0;
    bool operator==(const SpinRewardItemValue&) const = default;
};

}  // namespace game
