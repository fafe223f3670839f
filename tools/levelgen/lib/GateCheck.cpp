/*
 * Turns the tool's OpenCV pictures into the pixel form of the level gates and runs the gates on
 * them. Whole levels and single edits both go through Lay, which cuts a patch with PatchCutter and
 * draws it over the shown picture, so a planned edit is judged in the same form as a finished one.
 * Input supplies the matching description of each difference. Separately, SurfaceY and SurfaceGap
 * find how far a foot point is from the nearest surface at its x.
 */
#include "GateCheck.h"

#include "Imaging.h"
#include "PatchCutter.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

// BGR or BGRA to the gates' RGB or RGBA.
levelgates::Pixels Converted(const cv::Mat& image) {
    // Any other pixel type raises a cv::Exception here, since the byte steps below assume 8-bit
    // pixels of three or four channels.
    CV_Assert(image.type() == CV_8UC3 || image.type() == CV_8UC4);
    int channels = image.channels();
    levelgates::Pixels p(image.cols, image.rows, channels);
    for (int y = 0; y < image.rows; ++y) {
        // The pointer is fetched anew per row because the rows of a cv::Mat need not be contiguous
        // in memory.
        const std::uint8_t* row = image.ptr<std::uint8_t>(y);
        for (int x = 0; x < image.cols; ++x) {
            const std::uint8_t* in = row + x * channels;
            std::uint8_t* o = p.At(x, y);
            o[0] = in[2];
            o[1] = in[1];
            o[2] = in[0];
            if (channels == 4) {
                o[3] = in[3];
            }
        }
    }
    return p;
}

// Changes `copy` in place. The patch's top left corner is the centre less PATCH_HALF, so with a
// half of 67 a centre of 300 starts at 233.
void Lay(levelgates::Pixels& copy, const cv::Mat& edited, const cv::Mat& mask, cv::Point centre) {
    levelgates::DrawPatch(copy, Converted(PatchCutter::Cut(edited, mask, centre)), centre.x - PATCH_HALF,
                          centre.y - PATCH_HALF);
}

}  // namespace

// Returns the surface height closest to the foot among the surfaces that span its x, or nothing
// when none does.
std::optional<double> SurfaceY(const std::vector<Surface>& surfaces, cv::Point2d foot) {
    std::optional<double> best;
    for (const Surface& s : surfaces) {
        std::optional<double> y;
        if (s.area.area() > 0) {
            if (foot.x >= s.area.x && foot.x <= s.area.x + s.area.width) {
                // A foot within the area keeps its own y, giving a gap of 0. For an area from 400
                // to 500, a foot at 380 yields 400.
                y = std::clamp(foot.y, static_cast<double>(s.area.y), static_cast<double>(s.area.y + s.area.height));
            }
        } else {
            // The ends may be given in either order, so the range is sorted first.
            double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
            if (foot.x >= x0 && foot.x <= x1) {
                // Linear interpolation: from (100, 300) to (200, 320), a foot at x = 150 gives t =
                // 0.5 and y = 310. A vertical line uses t = 0, its `from` end, which avoids
                // dividing by zero.
                double t = x1 > x0 ? (foot.x - s.from.x) / (s.to.x - s.from.x) : 0;
                y = s.from.y + t * (s.to.y - s.from.y);
            }
        }
        if (y && (!best || std::abs(*y - foot.y) < std::abs(*best - foot.y))) {
            best = y;
        }
    }
    return best;
}

double SurfaceGap(const std::vector<Surface>& surfaces, cv::Point2d foot) {
    std::optional<double> y = SurfaceY(surfaces, foot);
    // A real gap is zero or more, so -1 clearly means that no surface lies at this x. Callers must
    // test for it before comparing gaps.
    return y ? std::abs(*y - foot.y) : -1;
}

levelgates::Pixels GateCheck::FromBgr(const cv::Mat& bgr) {
    CV_Assert(bgr.type() == CV_8UC3);
    return Converted(bgr);
}

levelgates::DifferenceInput GateCheck::Input(const Difference& difference) {
    levelgates::DifferenceInput in;
    in.centreX = difference.centre.x;
    in.centreY = difference.centre.y;
    // The kind of an artist's change found between two pictures is not known.
    in.kind = difference.kind == "pair" ? std::string() : difference.kind;
    in.placement = difference.placement;
    return in;
}

// `base` must be the converted form of the level's own base, as the patches are cut from
// `level.edited`.
levelgates::Pixels GateCheck::SecondCopy(const Level& level, const levelgates::Pixels& base) {
    levelgates::Pixels copy = base;
    for (const Difference& d : level.differences) {
        Lay(copy, level.edited, d.mask, d.centre);
    }
    return copy;
}

levelgates::Report GateCheck::Check(const Level& level, const levelgates::Limits& limits) {
    levelgates::Pixels base = FromBgr(level.base);
    levelgates::Pixels copy = SecondCopy(level, base);
    std::vector<levelgates::DifferenceInput> inputs;
    // Inputs keep the order of the level's differences.
    for (const Difference& d : level.differences) {
        inputs.push_back(Input(d));
    }
    return levelgates::CheckLevel(level.id, base, copy, inputs, limits);
}

void GateCheck::Require(const Level& level, const levelgates::Limits& limits) {
    // The verdict and the error text come from one report, so they cannot disagree.
    levelgates::Report report = Check(level, limits);
    if (!report.Passed()) {
        std::string text = report.Text();
        throw LevelError("level " + std::to_string(level.id) + " breaks the level gates:\n" +
                         text.substr(0, text.size() - 1));
    }
}

std::vector<levelgates::Failure> GateCheck::CheckOne(const levelgates::Pixels& baseRgb, const cv::Mat& base,
                                                     const cv::Mat& picture, const cv::Mat& mask, cv::Point centre,
                                                     const Difference& what, const levelgates::Limits& limits) {
    // Assigning a cv::Mat shares its pixels, so without the clone the blend would alter the
    // caller's base.
    cv::Mat edited = base.clone();
    Imaging::Blend(edited, picture, mask);
    levelgates::Pixels copy = baseRgb;
    Lay(copy, edited, mask, centre);
    levelgates::DifferenceInput in = Input(what);
    // The centre passed in decides where the patch is cut and measured, overriding the one stored
    // in `what`.
    in.centreX = centre.x;
    in.centreY = centre.y;
    // The first 0 is the level id that appears as "level 0, " in the messages;
    // DifferencePlanner::Place cuts that prefix off.
    return levelgates::CheckDifference(0, 0, in, levelgates::Measure(baseRgb, copy, in, limits), limits);
}

}  // namespace levelgen
