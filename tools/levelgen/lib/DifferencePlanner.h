#pragma once

#include "LevelTypes.h"
#include "Random.h"
#include "VisibilityRule.h"

#include <opencv2/core.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// One edit made around a centre: the whole edited picture and the weight of the changed pixels.
struct EditResult {
    cv::Mat picture;  // BGR, picture size
    cv::Mat mask;     // CV_8U, picture size
    std::string kind;
    cv::Mat clueObject;  // BGRA object, when the edit is about one
    cv::Rect objectBox;
    std::optional<levelgates::Placement> placement;  // an object brought in: where it stands and its scale
};

// Makes one kind of edit at a centre, or nothing when the place does not suit it.
using EditFunction = std::function<std::optional<EditResult>(const cv::Mat& base, cv::Point centre, Random& random)>;

// A difference still to be placed: the edits it may use and the clue it reveals.
struct EditSlot {
    std::vector<EditFunction> edits;
    std::string clueKey;
    std::optional<cv::Point> at;  // an authored difference: tried only here, and a refusal stops the level
};

// Places differences apart from each other on detailed regions and keeps only edits that pass the level gates.
class DifferencePlanner {
public:
    VisibilityRule rule;
    levelgates::Limits limits;  // the level gates every placed difference must pass
    int levelId = 0;            // named in the reasons a level cannot be made
    double minDetail = 0.22;
    std::vector<std::string> rejections;  // why edits were turned down, for the report
    cv::Mat edited;                       // the base with every placed edit, filled by Place

    // True when the whole 135 x 135 patch around `centre` lies inside the picture area.
    static bool PatchInside(cv::Point centre);

    // True when every changed pixel of `mask` lies inside the patch around `centre`.
    static bool MaskFits(const cv::Mat& mask, cv::Point centre);

    // Centres whose patch is inside and whose region is detailed, in a seeded order favouring detail.
    std::vector<cv::Point> Candidates(const cv::Mat& detail, Random& random) const;

    // Places one difference per slot; throws LevelError when they do not all fit.
    std::vector<Difference> Place(const cv::Mat& base, const std::vector<cv::Point>& candidates,
                                  const std::vector<EditSlot>& slots, Random& random);
};

}  // namespace levelgen
