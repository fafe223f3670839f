#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>

namespace levelgen {

// Surfaces drawn from seeded noise (wood planks or one board's grain, plaster, flagstones, bricks, cloth, awning stripes, sand),
// coloured to one paint: our own pictures, so a scene needs no photo for its walls and floors.
class Texture {
public:
    // A BGR surface of `kind` and `size` in `colour`; the same seed always draws the same surface.
    // Throws LevelError for an unknown kind.
    static cv::Mat Make(const std::string& kind, cv::Size size, cv::Scalar colour, std::uint32_t seed);

    // The kind named by a manifest image such as "procedural:wood", or an empty string for a file path.
    static std::string KindOf(const std::string& image);

    // Smooth noise in -1..1 (CV_32F) with `cells` random values across each side, summed over `octaves`.
    static cv::Mat Noise(cv::Size size, cv::Size cells, int octaves, std::uint32_t seed);
};

}  // namespace levelgen
