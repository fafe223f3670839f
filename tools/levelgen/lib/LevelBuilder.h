#pragma once

#include "LevelTypes.h"

#include <nlohmann/json_fwd.hpp>
#include <opencv2/core.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

// An object to add to a photograph, with the clue it reveals (empty key: none).
struct ObjectRequest {
    cv::Mat object; // BGRA
    double minSize = 50;
    double maxSize = 85;
    std::string clueKey;
};

// What `levelgen auto` makes a level from.
struct PhotoRequest {
    int id = 0;
    cv::Mat photo;
    std::uint32_t seed = 1;
    int count = 5;
    Credit credit;
    std::string source;
    std::vector<ObjectRequest> clues;    // each becomes one difference adding that object
    std::vector<ObjectRequest> extras;   // objects the other differences may add
    std::vector<std::string> edits;      // allowed kinds (empty: all)
};

// Builds levels from photographs, composed scenes and edited pairs.
class LevelBuilder {
public:
    // A real photograph edited by colour changes, removals, mirrored and cloned details and added objects.
    static Level FromPhoto(const PhotoRequest& request);

    // A composed scene from a manifest (see the tool's README); paths are relative to `folder`.
    static Level FromScene(const nlohmann::json& manifest, const std::filesystem::path& folder);

    // A level from an original and an artist's edited copy.
    static Level FromPair(const cv::Mat& original, const cv::Mat& edited, int id, int maxCount, const Credit& credit);

    // Reads a photo manifest into a request; paths are relative to `folder`.
    static PhotoRequest PhotoRequestFromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder);
};

} // namespace levelgen
