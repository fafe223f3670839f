#pragma once

#include "LevelGates.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <vector>

namespace levelgates {

// One level of the game's assets decoded with the engine's own decoders: the picture as the game
// shows it, the second copy with every patch laid over it, and its differences.
struct ShippedLevel {
    int id = 0;
    Pixels shown;
    Pixels copy;
    std::vector<DifferenceInput> differences;
};

// A JSON file's contents; throws std::runtime_error naming the file when it cannot be read.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

// Decodes level `id` of `assets` (its pack's photo, template and patches); the kinds of change come
// from `record`, the tool's entry for it in content/levels/measured.json. Throws std::runtime_error
// naming the level when a file is missing, does not decode or the record is stale.
ShippedLevel LoadShippedLevel(const std::filesystem::path& assets, int id, const nlohmann::json& record);

}  // namespace levelgates
