/*
 * Reads the shop's products from a JSON text asset into a list and answers lookups by product id.
 * The constructor picks the resource, loads it and hands the text to Parse. A missing or
 * unreadable document leaves the list empty, while a bad entry costs only itself. Lookups scan the
 * list in file order and compare the Google Play id.
 */
#include "game/shop/ShopConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

namespace {
int IntOr(const nlohmann::json& node, const char* member, int fallback) {
    auto it = node.find(member);
    return it != node.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// A missing member and one that is not a string both give an empty text, which is how Parse
// recognises an entry without a product id.
std::string TextOr(const nlohmann::json& node, const char* member) {
    auto it = node.find(member);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// The economy is asked once, here; a later change of it does not reload the list.
ShopConfig::ShopConfig(engine::Engine& engine)
    : resource_(UserStrategy::ShouldHintCostCoin() ? COIN_ECONOMY_RESOURCE : RESOURCE) {
    auto asset = engine.Get<engine::Resources>().LoadTextAsset(resource_);
    if (!asset) {
        engine::log::Warning("{}.json: the shop catalogue is missing; the shop sells nothing", resource_);
        return;
    }
    items_ = Parse(asset->text(), resource_ + ".json");
}

ShopConfig& ShopConfig::DefaultConfig() { return CurrentModule<ShopConfig>(); }

std::vector<ShopItem> ShopConfig::Parse(std::string_view text, std::string_view where) {
    std::vector<ShopItem> items;
    std::string error;
    const std::optional<nlohmann::json> parsed = engine::ParseBoundedJson(text, &error, {MAX_BYTES, MAX_DEPTH});
    if (!parsed) {
        engine::log::Warning("{}: the shop catalogue is refused ({}); the shop sells nothing", where, error);
        return items;
    }
    const nlohmann::json& document = *parsed;
    // find runs only on an object. The test below keeps the same order, so the iterator is not
    // dereferenced when it equals end().
    const auto list = document.is_object() ? document.find("items") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        engine::log::Warning("{}: a shop catalogue is an object with an \"items\" array; the shop sells nothing",
                             where);
        return items;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& node = (*list)[i];
        // An entry that is not an object keeps the defaults, so its empty id gets it dropped
        // below. An entry with an id but no amount is kept with amount 0.
        ShopItem item;
        if (node.is_object()) {
            item.Type = IntOr(node, "type", 0);
            item.GooglePlaySKU = TextOr(node, "sku_gp");
            item.AppStoreSKU = TextOr(node, "sku_ios");
            item.Price = engine::RepairUtf8(TextOr(node, "price"));  // shown on screen
            item.Amount = IntOr(node, "amount", 0);
        }
        if (item.GooglePlaySKU.empty() || item.Amount < 0) {
            // The logged index is the position in the file. Later products move up in the result,
            // so it can differ from their row in the shop.
            engine::log::Warning("{}: item {} has no \"sku_gp\" or a negative amount; left out", where, i);
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// With duplicate ids the first entry wins. Since 0 can also be a listed amount, use Contains to
// tell whether a product exists.
int ShopConfig::GetCoins(std::string_view sku) const {
    for (const ShopItem& item : items_)
        if (item.GooglePlaySKU == sku) return item.Amount;
    return 0;
}

bool ShopConfig::Contains(std::string_view sku) const {
    for (const ShopItem& item : items_)
        if (item.GooglePlaySKU == sku) return true;
    return false;
}

}  // namespace game
