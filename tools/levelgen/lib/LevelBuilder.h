#pragma once

#include "LevelTypes.h"

#include <nlohmann/json_fwd.hpp>
#include <opencv2/core.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

class StampLibrary;

// An object to add to a photograph, with the clue it reveals (empty key: none).
struct ObjectRequest {
    cv::Mat object;  // BGRA
    double minSize = 50;
    double maxSize = 85;
    std::string clueKey;
    double cm = 0;  // its real longest side, 0 when unknown
};

// A difference an author placed on a photograph by hand: what to change and where (picture pixels).
struct PhotoSpot {
    std::string kind;  // "recolour", "remove" or "add"
    cv::Rect box;      // the object to recolour or remove
    double hue = 150;  // recolour: degrees round the colour wheel
    cv::Mat object;    // add: the object (BGRA)
    cv::Point foot;    // add: where its lowest point touches the ground
    double size = 60;  // add: its longest side
    double cm = 0;     // add: its real longest side, 0 when unknown
    bool mirror = false;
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
    std::vector<ObjectRequest> clues;   // each becomes one difference adding that object
    std::vector<ObjectRequest> extras;  // objects the other differences may add
    std::vector<std::string> edits;     // allowed kinds (empty: recolour, remove and add)
    std::vector<PhotoSpot> spots;       // authored differences, placed before any automatic ones
    std::vector<Surface> surfaces;      // where added objects can stand
    double scale = 0;                   // pixels per centimetre where objects are added, 0 when unknown
};

// Builds levels from photographs, composed scenes and edited pairs.
class LevelBuilder {
public:
    // A real photograph edited by colour changes, removals, mirrored and cloned details and added objects.
    static Level FromPhoto(const PhotoRequest& request);

    // A composed scene from a manifest (see the tool's README); paths are relative to `folder`.
    // Stamps come from `library` when given, so a batch of levels decodes each one once.
    static Level FromScene(const nlohmann::json& manifest, const std::filesystem::path& folder,
                           StampLibrary* library = nullptr);

    // A level from an original and an artist's edited copy.
    static Level FromPair(const cv::Mat& original, const cv::Mat& edited, int id, int maxCount, const Credit& credit);

    // Reads a photo manifest into a request; paths are relative to `folder`.
    static PhotoRequest PhotoRequestFromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder);
};

}  // namespace levelgen
