#pragma once

#include <opencv2/core.hpp>

namespace levelgen {

// Frames a found object as a small evidence card for the case file.
class ClueFramer {
public:
    // A card and the cut-out that stands for it while the clue is not found yet.
    struct Card {
        cv::Mat picture;  // 267 x 286 BGRA: the card with the object (or the crop) on it
        // 267 x 286 BGRA, white, opaque only where the object sits on the card (its own alpha,
        // without card, shadow or frame), so a tinted copy lines up with the picture. A crop has
        // no object: its shape is the edit's mask over the same crop, the outline of what changed.
        cv::Mat shape;
    };

    // The card showing `object` (BGRA) or, when it is empty, the `box` of the edited picture;
    // `mask` (CV_8U, picture size, may be empty) is the edit's weight, the crop's shape.
    static Card Frame(const cv::Mat& object, const cv::Mat& edited, cv::Rect box, const cv::Mat& mask);
};

}  // namespace levelgen
