#pragma once

#include <LevelGates.h>
#include <opencv2/core.hpp>

#include <optional>

#include <stdexcept>
#include <string>
#include <vector>

namespace levelgen {

// The picture area and the patches are the game's; the gates measure in the same units.
inline constexpr int PICTURE_WIDTH = levelgates::PICTURE_WIDTH;
inline constexpr int PICTURE_HEIGHT = levelgates::PICTURE_HEIGHT;
inline constexpr int SHOWN_WIDTH = 1024;
inline constexpr int SHOWN_HEIGHT = 683;
inline constexpr int PATCH_SIZE = levelgates::PATCH_SIZE;
inline constexpr int PATCH_HALF = levelgates::PATCH_HALF;
inline constexpr double MIN_DISTANCE = 200.0;
inline constexpr int THUMB_WIDTH = 256;
inline constexpr int CLUE_WIDTH = 267;
inline constexpr int CLUE_HEIGHT = 286;
inline constexpr int JPEG_QUALITY = 88;
inline constexpr int MAX_DIFFERENCES = 9;

// A problem with the tool's input; the command stops and prints it.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How strongly one difference shows, measured over its patch.
struct Visibility {
    double deltaE = 0;        // mean CIE76 colour distance over the patch
    double ssim = 1;          // structural similarity of the lightness over the patch
    double changedArea = 0;   // fraction of the patch whose colour moved noticeably
    double clutter = 0;       // how busy the untouched picture is around it, 0..1
    double contrast = 0;      // mean colour distance over the changed pixels only: how hard the change stands out
    double pictureShare = 0;  // changed pixels as a share of the whole picture: how big it looks
};

// One difference of a level: where it is, which pixels it changes and how it shows.
struct Difference {
    cv::Point centre;  // picture pixels, y down
    cv::Mat mask;      // CV_8U, picture size, feathered weight of the edit
    std::string kind;
    std::string clueKey;
    cv::Mat clueObject;  // BGRA picture of the changed object, empty when it has none
    cv::Rect objectBox;  // where the changed object sits in the edited picture
    Visibility visibility;
    double difficulty = 0;                           // 0 (obvious) .. 1 (hard)
    std::optional<levelgates::Placement> placement;  // an object brought in: where it stands and its scale
};

// Where objects can stand in a photograph, in picture pixels: a line (a table's edge, a shelf, a
// windowsill) or an area (a floor, a table seen from above).
struct Surface {
    cv::Point2d from, to;  // a line from one end to the other
    cv::Rect area;         // or, when not empty, an area anywhere on which an object stands
};

// The height at which an object whose lowest point is at `foot` would stand on the nearest surface
// under or above it (`foot.y` itself inside an area); none when no surface spans its x.
std::optional<double> SurfaceY(const std::vector<Surface>& surfaces, cv::Point2d foot);

// Pixels between `foot` and the nearest surface under or above it; -1 when none is there at all.
double SurfaceGap(const std::vector<Surface>& surfaces, cv::Point2d foot);

// Who made a level's source pictures and under which licence.
struct Credit {
    std::string author;
    std::string url;
    std::string licence;
};

// A finished level in picture units, ready to be written.
struct Level {
    int id = 0;
    std::vector<unsigned char> shownJpeg;  // 1024 x 683, as packed
    cv::Mat base;                          // the shown picture as the game draws it, 1080 x 720 BGR
    cv::Mat edited;                        // the edited copy the patches are cut from, 1080 x 720 BGR
    std::vector<Difference> differences;
    Credit credit;
    std::string source;     // short description for the contact sheet
    double difficulty = 0;  // 0..100
};

}  // namespace levelgen
