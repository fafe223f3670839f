#pragma once

#include <string>

namespace game {

// One product of the shop catalogue: what the host is asked to sell and what it grants.
struct ShopItem {
    int Type = 0;
    std::string GooglePlaySKU;
    std::string AppStoreSKU;
    // The price label as shown, currency included.
    std::string Price;
    // Coins, or free hints for a hint pack, granted on success.
    int Amount = 0;

    // The product id sent to the host.
    const std::string& SKU() const { return GooglePlaySKU; }
    std::string Title() const { return std::to_string(Amount); }
};

}  // namespace game
