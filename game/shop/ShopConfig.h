#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "game/shop/ShopItem.h"

namespace game {

// The shop's product catalogue, read once per run from "shop_new" in the coin economy
// and from "shop" otherwise.
class ShopConfig final : public engine::EngineModule {
public:
    static constexpr const char* RESOURCE = "shop";
    static constexpr const char* COIN_ECONOMY_RESOURCE = "shop_new";

    // Reads the catalogue of the economy the player is in at this moment.
    explicit ShopConfig(engine::Engine& engine);

    // The run's catalogue, made on first use.
    static ShopConfig& DefaultConfig();

    // The products of a catalogue text in file order; entries without a product id are
    // skipped and an unreadable text gives none (both logged).
    // A text larger than MAX_BYTES or nested deeper than MAX_DEPTH gives none.
    static std::vector<ShopItem> Parse(std::string_view text, std::string_view where);
    static constexpr size_t MAX_BYTES = size_t{1} << 20;
    static constexpr int MAX_DEPTH = 16;

    const std::vector<ShopItem>& ShopItems() const { return items_; }
    // The amount of the first product with this id; 0 when the catalogue has none.
    int GetCoins(std::string_view sku) const;
    // Whether the catalogue sells this product id.
    bool Contains(std::string_view sku) const;
    // The resource that was read.
    const std::string& resource() const { return resource_; }

private:
    std::string resource_;
    std::vector<ShopItem> items_;
};

}  // namespace game
