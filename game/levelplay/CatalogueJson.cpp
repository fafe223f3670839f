/*
 * Reads catalogue JSON and picks typed members out of it. Read turns a missing or unparsable
 * resource into a CatalogueError, and the member helpers then work on nodes of the document it
 * returns. They differ in strictness: text falls back to empty, integers to an optional default,
 * and arrays must have the right type if present.
 */
#include "game/levelplay/CatalogueJson.h"

#include <fmt/format.h>

#include "engine/core/BoundedJson.h"
#include "engine/res/Resources.h"

namespace game::catalogue_json {

using nlohmann::json;

json Read(engine::Resources& resources, const std::string& name) {
    // Read afresh and not kept: the catalogue lives on parsed, and a rebuild (a late referral
    // keyword) reads the file again.
    auto asset = resources.ReadTextAsset(name);
    if (!asset) throw CatalogueError(fmt::format("{}.json: the catalogue resource is missing", name));
    std::string error;
    std::optional<json> document = engine::ParseBoundedJson(asset->text(), &error, {MAX_BYTES, MAX_DEPTH});
    if (!document) throw CatalogueError(fmt::format("{}.json: {}", name, error));
    return std::move(*document);
}

int IntMember(const json& node, const char* member, const std::string& where, std::optional<int> fallback) {
    auto it = node.find(member);
    // A number written as 3.0 is not an integer here and takes the fallback or the error.
    if (it != node.end() && it->is_number_integer()) return it->get<int>();
    if (fallback) return *fallback;
    throw CatalogueError(fmt::format("{}: member \"{}\" must be an integer", where, member));
}

std::string TextMember(const json& node, const char* member) {
    auto it = node.find(member);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const json& ArrayMember(const json& node, const char* member, const std::string& where) {
    // The function returns a reference, so the empty result needs static storage. Other results
    // point into `node`, which must outlive them.
    static const json EMPTY = json::array();
    if (!node.is_object()) throw CatalogueError(fmt::format("{}: expected an object", where));
    auto it = node.find(member);
    if (it == node.end()) return EMPTY;
    if (!it->is_array()) throw CatalogueError(fmt::format("{}: member \"{}\" must be an array", where, member));
    return *it;
}

}  // namespace game::catalogue_json
