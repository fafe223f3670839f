#include "DifferencePlanner.h"

#include "Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace levelgen {

namespace {

constexpr int KIND_PATIENCE = 8; // candidates tried before a kind is used twice

bool FarFrom(const std::vector<Difference>& placed, cv::Point c) {
    return std::all_of(placed.begin(), placed.end(), [&](const Difference& d) {
        return std::hypot(d.centre.x - c.x, d.centre.y - c.y) >= MIN_DISTANCE + 1;
    });
}

} // namespace

bool DifferencePlanner::PatchInside(cv::Point centre) {
    return centre.x - PATCH_HALF >= 0 && centre.y - PATCH_HALF >= 0 &&
           centre.x + PATCH_HALF + 1 <= PICTURE_WIDTH && centre.y + PATCH_HALF + 1 <= PICTURE_HEIGHT;
}

bool DifferencePlanner::MaskFits(const cv::Mat& mask, cv::Point centre) {
    cv::Rect box = cv::boundingRect(mask);
    if (box.area() == 0) {
        return false;
    }
    cv::Rect patch(centre.x - PATCH_HALF, centre.y - PATCH_HALF, PATCH_SIZE, PATCH_SIZE);
    return (box & patch) == box;
}

std::vector<cv::Point> DifferencePlanner::Candidates(const cv::Mat& detail, Random& random) const {
    struct Keyed {
        double key;
        cv::Point p;
    };
    std::vector<Keyed> keyed;
    const int margin = 4;
    for (int i = 0; i < 3000; ++i) {
        cv::Point p(random.Int(PATCH_HALF + margin, PICTURE_WIDTH - PATCH_HALF - 1 - margin),
                    random.Int(PATCH_HALF + margin, PICTURE_HEIGHT - PATCH_HALF - 1 - margin));
        double d = detail.at<float>(p);
        if (d < minDetail) {
            continue;
        }
        // Weighted random order: more detail, earlier (Efraimidis-Spirakis keys).
        double u = std::max(random.Uniform(0, 1), 1e-9);
        keyed.push_back({std::pow(u, 1.0 / (d * d)), p});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<cv::Point> out;
    for (const Keyed& k : keyed) {
        out.push_back(k.p);
    }
    return out;
}

std::vector<Difference> DifferencePlanner::Place(const cv::Mat& base, const std::vector<cv::Point>& candidates,
                                                 const std::vector<EditSlot>& slots, Random& random) {
    std::vector<Difference> placed;
    std::map<std::string, int> used;
    edited = base.clone();
    for (const EditSlot& slot : slots) {
        std::optional<Difference> fallback;
        cv::Mat fallbackPicture;
        int tried = 0;
        bool done = false;
        for (cv::Point c : candidates) {
            if (!PatchInside(c) || !FarFrom(placed, c)) {
                continue;
            }
            ++tried;
            std::vector<EditFunction> order = slot.edits;
            random.Shuffle(order);
            for (const EditFunction& edit : order) {
                std::optional<EditResult> result = edit(base, c, random);
                if (!result) {
                    continue;
                }
                // Re-centre on what changed so the patch holds all of it.
                cv::Rect box = cv::boundingRect(result->mask);
                cv::Point centre(box.x + box.width / 2, box.y + box.height / 2);
                if (!PatchInside(centre) || !MaskFits(result->mask, centre)) {
                    rejections.push_back(result->kind + ": change does not fit its patch");
                    continue;
                }
                if (!FarFrom(placed, centre)) {
                    continue;
                }
                Visibility v = VisibilityRule::Measure(base, result->picture, centre);
                std::string problem = rule.Check(v);
                if (!problem.empty()) {
                    rejections.push_back(result->kind + ": " + problem);
                    continue;
                }
                Difference d;
                d.centre = centre;
                d.mask = result->mask;
                d.kind = result->kind;
                d.clueKey = slot.clueKey;
                d.clueObject = result->clueObject;
                d.objectBox = result->objectBox.area() > 0 ? result->objectBox : box;
                d.visibility = v;
                d.difficulty = VisibilityRule::Difficulty(v);
                // A kind already used waits a little in case another kind fits elsewhere.
                if (used[d.kind] > 0 && tried <= KIND_PATIENCE) {
                    if (!fallback || used[d.kind] < used[fallback->kind]) {
                        fallback = std::move(d);
                        fallbackPicture = result->picture;
                    }
                    continue;
                }
                fallback = std::move(d);
                fallbackPicture = result->picture;
                done = true;
                break;
            }
            if (done || (fallback && tried > KIND_PATIENCE)) {
                break;
            }
        }
        if (!fallback) {
            throw LevelError("could place only " + std::to_string(placed.size()) + " of " + std::to_string(slots.size()) +
                             " differences at least 200 units apart on detailed, visibly editable regions; lower the count");
        }
        used[fallback->kind]++;
        Imaging::Blend(edited, fallbackPicture, fallback->mask);
        placed.push_back(std::move(*fallback));
    }
    return placed;
}

} // namespace levelgen
