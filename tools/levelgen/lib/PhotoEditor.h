#pragma once

#include "DifferencePlanner.h"

#include <opencv2/core.hpp>

#include <optional>

namespace levelgen {

// The edits of a real photograph: colour change, removal by inpainting, mirrored and cloned details, added objects.
class PhotoEditor {
public:
    // An object-like region near `centre` (a connected patch of one colour that stands out), as a picture-size mask.
    static std::optional<cv::Mat> FindSegment(const cv::Mat& base, cv::Point centre, Random& random, int minArea,
                                              int maxArea, double minContrast);

    // Gives a detail of the picture a clearly different colour.
    static std::optional<EditResult> Recolour(const cv::Mat& base, cv::Point centre, Random& random);

    // Removes a small detail that sits on a calm background and fills the hole by inpainting.
    static std::optional<EditResult> Remove(const cv::Mat& base, cv::Point centre, Random& random);

    // Mirrors a square of detail in place, blended into its surroundings.
    static std::optional<EditResult> Mirror(const cv::Mat& base, cv::Point centre, Random& random);

    // Copies a detail from elsewhere in the picture to `centre`.
    static std::optional<EditResult> Clone(const cv::Mat& base, cv::Point centre, Random& random);

    // An edit that adds the object (BGRA) with a soft shadow, its longest side between the two sizes,
    // standing on the nearest of `surfaces` below or above the place (none: it stays where it lands and the
    // gates refuse it). `expectedSize` is what the photo's scale gives it (0: unknown).
    static EditFunction AddObject(cv::Mat object, double minSize, double maxSize, std::vector<Surface> surfaces = {},
                                  double expectedSize = 0);

    // The object inside `box` (picture pixels) cut from its surroundings by GrabCut, as a picture-size mask.
    static cv::Mat ObjectMask(const cv::Mat& base, cv::Rect box);

    // An authored edit: the object inside `box` turned `degrees` round the colour wheel (a grey one painted).
    static EditFunction RecolourObject(cv::Rect box, double degrees);

    // An authored edit: the object inside `box` removed and its place filled from its surroundings.
    static EditFunction RemoveObject(cv::Rect box);

    // An authored edit: the object (BGRA) standing with its lowest point at `foot`, with a contact shadow;
    // `placement` (where it stands against the photo's surfaces and scale) goes to the level gates.
    static EditFunction PlaceObject(cv::Mat object, cv::Point foot, double size, bool mirror,
                                    levelgates::Placement placement);

    // The usual mix of photo edits for a difference without a clue.
    static std::vector<EditFunction> StandardEdits();
};

}  // namespace levelgen
