#pragma once

#include "LevelTypes.h"

#include <LevelGates.h>
#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace levelgen {

// Holds the tool's levels to the level gates, measured on what the game will draw: the shown
// picture with each difference's patch, cut as it is written, laid over it.
class GateCheck {
public:
    // An 8-bit BGR picture as the gates' RGB pixels.
    static levelgates::Pixels FromBgr(const cv::Mat& bgr);

    // The second copy as the game draws it: `base` with every difference's patch laid over it.
    static levelgates::Pixels SecondCopy(const Level& level, const levelgates::Pixels& base);

    // Every gate of a finished level.
    static levelgates::Report Check(const Level& level, const levelgates::Limits& limits = {});

    // Throws LevelError listing every gate the level breaks (what the tool says before writing nothing).
    static void Require(const Level& level, const levelgates::Limits& limits = {});

    // The gates of one difference on its own, as the level will carry it: the edit `picture` blended into
    // `base` by `mask`, cut by `mask` into the patch at `centre` and laid over `base` (`baseRgb` is `base`
    // converted once by the caller).
    static std::vector<levelgates::Failure> CheckOne(const levelgates::Pixels& baseRgb, const cv::Mat& base,
                                                     const cv::Mat& picture, const cv::Mat& mask, cv::Point centre,
                                                     const Difference& what, const levelgates::Limits& limits = {});

    // The gates' input for one difference.
    static levelgates::DifferenceInput Input(const Difference& difference);
};

}  // namespace levelgen
