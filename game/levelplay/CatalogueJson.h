#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class Resources;
}

namespace game {

// A shipped catalogue resource is broken (a packaging error); the message names the file.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading the shipped JSON catalogues (story, Christmas): each failure names the file and
// the place, as a CatalogueError.
namespace catalogue_json {

inline constexpr std::size_t MAX_BYTES = std::size_t{16} << 20;
inline constexpr int MAX_DEPTH = 16;

// The resource "<name>.json", parsed within the limits above.
nlohmann::json Read(engine::Resources& resources, const std::string& name);
// An integer member; `fallback` (when given) stands in for a missing or non-integer one.
int IntMember(const nlohmann::json& node, const char* member, const std::string& where,
              std::optional<int> fallback = std::nullopt);
// A text member, or empty text.
std::string TextMember(const nlohmann::json& node, const char* member);
// An array member of an object (a missing one is empty).
const nlohmann::json& ArrayMember(const nlohmann::json& node, const char* member, const std::string& where);

}  // namespace catalogue_json
}  // namespace game
