/*
 * Finds where an edited picture departs from its original and turns each changed region into a
 * Difference. Prepare brings both pictures to the working size and has to come first, because
 * Detect compares them pixel by pixel. Detect thresholds the colour distance, joins nearby pieces
 * into regions, and then checks count, size, spacing, visibility and the level gates in that
 * order. The first check that fails throws a LevelError naming the region or the count, so a
 * returned list has passed them all.
 */
#include "PairDetector.h"

#include "GateCheck.h"

#include "DifferencePlanner.h"
#include "Imaging.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>

namespace levelgen {

namespace {

std::string Where(cv::Point c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

}  // namespace

std::pair<cv::Mat, cv::Mat> PairDetector::Prepare(const cv::Mat& original, const cv::Mat& edited) {
    // Each picture is fitted to the working size on its own. Equal input sizes are what guarantee
    // the same scale and crop for both; otherwise the whole picture would appear changed.
    if (original.size() != edited.size()) {
        throw LevelError("the original is " + std::to_string(original.cols) + " x " + std::to_string(original.rows) +
                         " but the edited copy is " + std::to_string(edited.cols) + " x " +
                         std::to_string(edited.rows) + "; they must be the same size");
    }
    if (original.cols < SHOWN_WIDTH || original.rows < SHOWN_HEIGHT) {
        throw LevelError("picture " + std::to_string(original.cols) + " x " + std::to_string(original.rows) +
                         " is smaller than 1024 x 683");
    }
    return {Imaging::CoverResize(original, PICTURE_WIDTH, PICTURE_HEIGHT),
            Imaging::CoverResize(edited, PICTURE_WIDTH, PICTURE_HEIGHT)};
}

std::vector<Difference> PairDetector::Detect(const cv::Mat& original, const cv::Mat& edited) const {
    cv::Mat a, b;
    // A light blur on both sides evens out single-pixel compression noise before the colours are
    // compared.
    cv::GaussianBlur(original, a, cv::Size(3, 3), 0);
    cv::GaussianBlur(edited, b, cv::Size(3, 3), 0);
    cv::Mat changed = Imaging::DeltaE(a, b) > 6.0f;
    // Opening removes specks too small to hold the 3 x 3 element, which the dilation below would
    // otherwise grow into regions.
    cv::morphologyEx(changed, changed, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    // Pieces of one edit lie close together: join them before counting.
    cv::Mat joined;
    cv::dilate(changed, joined, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(25, 25)));
    cv::Mat labels, stats, centroids;
    int n = cv::connectedComponentsWithStats(joined, labels, stats, centroids, 8);
    std::vector<Difference> found;
    for (int i = 1; i < n; ++i) {
        // Label 0 is the background, so the loop starts at 1. Intersecting with `changed` drops
        // the margin that the dilation added: the 25-pixel element reaches 12 pixels each way and
        // serves only to decide which pieces belong together, not how large the edit is.
        cv::Mat region = (labels == i) & changed;
        if (cv::countNonZero(region) < 25) {
            continue;  // compression noise, not an edit
        }
        cv::Rect box = cv::boundingRect(region);
        Difference d;
        // The middle of the box rather than the centre of mass, so a lopsided edit has equal room
        // on both sides of its patch.
        d.centre = cv::Point(box.x + box.width / 2, box.y + box.height / 2);
        d.mask = Imaging::Feather(region, 2, 3);
        d.kind = "pair";
        d.objectBox = box;
        found.push_back(std::move(d));
    }
    if (found.empty()) {
        throw LevelError("no changed regions found between the original and the edited copy");
    }
    if (static_cast<int>(found.size()) > maxCount) {
        throw LevelError("too many changed regions: found " + std::to_string(found.size()) + ", at most " +
                         std::to_string(maxCount));
    }
    // Converted once here because the gate check needs it for each region.
    const levelgates::Pixels originalRgb = GateCheck::FromBgr(original);
    for (size_t i = 0; i < found.size(); ++i) {
        const cv::Rect& box = found[i].objectBox;
        // Eight pixels less than the patch, so 127 of 135, leaves about four on each side for the
        // feathered edge.
        if (box.width > PATCH_SIZE - 8 || box.height > PATCH_SIZE - 8) {
            throw LevelError("changed region " + std::to_string(i + 1) + " at " + Where(found[i].centre) + " is " +
                             std::to_string(box.width) + " x " + std::to_string(box.height) +
                             ", too large for a 135 x 135 patch");
        }
        // Comparing with earlier regions only covers each pair once.
        for (size_t j = 0; j < i; ++j) {
            double distance = std::hypot(found[i].centre.x - found[j].centre.x, found[i].centre.y - found[j].centre.y);
            if (distance < MIN_DISTANCE) {
                throw LevelError("changed regions at " + Where(found[j].centre) + " and " + Where(found[i].centre) +
                                 " are too close: " + std::to_string(static_cast<int>(distance)) +
                                 " units apart, at least 200 needed");
            }
        }
        found[i].visibility = VisibilityRule::Measure(original, edited, found[i].centre);
        std::string problem = rule.Check(found[i].visibility);
        if (!problem.empty()) {
            throw LevelError("changed region at " + Where(found[i].centre) + " is " + problem);
        }
        std::vector<levelgates::Failure> gates =
            GateCheck::CheckOne(originalRgb, original, edited, found[i].mask, found[i].centre, found[i]);
        if (!gates.empty()) {
            // The gate's message is cut after its first comma and space because the position is
            // already named here. It relies on the message containing that separator.
            const std::string& text = gates.front().message;
            throw LevelError("changed region at " + Where(found[i].centre) +
                             " breaks a level gate: " + text.substr(text.find(", ") + 2));
        }
        found[i].difficulty = VisibilityRule::Difficulty(found[i].visibility);
    }
    return found;
}

}  // namespace levelgen
