/*
 * Chooses where a level's differences go and which edit makes each one. Candidates yields detailed
 * points in weighted random order, and Place walks them once per slot, trying the slot's edits in
 * shuffled order. Each result is re-centred on its changed pixels and must then pass fit,
 * distance, recolour limit, visibility and the level gates, in that order. Accepted edits are
 * blended into `edited`, and refusals are added to `rejections`, which also supplies the wording
 * when a slot fails. Both methods draw from the caller's Random, so changing the number or order
 * of draws changes the later choices.
 */
#include "DifferencePlanner.h"

#include "GateCheck.h"
#include "Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace levelgen {

namespace {

constexpr int KIND_PATIENCE = 8;  // candidates tried before a kind is used twice

// True for an empty list, so the first difference is not held back. Patches of 135 pixels overlap
// only if their centres are within 134 on both axes, about 190 units at most, so a 200-unit
// spacing also keeps them from overlapping.
bool FarFrom(const std::vector<Difference>& placed, cv::Point c) {
    return std::all_of(placed.begin(), placed.end(), [&](const Difference& d) {
        return std::hypot(d.centre.x - c.x, d.centre.y - c.y) >= MIN_DISTANCE + 1;
    });
}

}  // namespace

bool DifferencePlanner::PatchInside(cv::Point centre) {
    // The patch covers PATCH_HALF pixels on both sides plus the centre itself, hence the + 1 at
    // the far edges. For 135 pixels the half is 67, so 67 is the smallest centre coordinate
    // accepted.
    return centre.x - PATCH_HALF >= 0 && centre.y - PATCH_HALF >= 0 && centre.x + PATCH_HALF + 1 <= PICTURE_WIDTH &&
           centre.y + PATCH_HALF + 1 <= PICTURE_HEIGHT;
}

bool DifferencePlanner::MaskFits(const cv::Mat& mask, cv::Point centre) {
    cv::Rect box = cv::boundingRect(mask);
    // An all-zero mask has an empty box, which would equal its own intersection below and count as
    // fitting.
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
        // The margin lets a centre move by up to 4 units when Place re-centres it without the
        // patch leaving the picture.
        cv::Point p(random.Int(PATCH_HALF + margin, PICTURE_WIDTH - PATCH_HALF - 1 - margin),
                    random.Int(PATCH_HALF + margin, PICTURE_HEIGHT - PATCH_HALF - 1 - margin));
        double d = detail.at<float>(p);
        // Besides dropping flat regions, this keeps the divisor below away from zero as long as
        // minDetail is positive. The list may thus hold fewer than 3000 points, or none.
        if (d < minDetail) {
            continue;
        }
        // Weighted random order: more detail, earlier (Efraimidis-Spirakis keys).
        double u = std::max(random.Uniform(0, 1), 1e-9);
        // With u = 0.5, detail 0.8 gives a key of about 0.34 and detail 0.3 about 0.0005, so the
        // detailed point usually sorts first.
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
    // Starts afresh on each call, unlike `rejections`, which keeps growing.
    edited = base.clone();
    const levelgates::Pixels baseRgb = GateCheck::FromBgr(base);
    for (const EditSlot& slot : slots) {
        std::optional<Difference> fallback;
        cv::Mat fallbackPicture;
        int tried = 0;
        bool done = false;
        // An authored slot has its own point as the single candidate. It skips the early position
        // checks, so that a refusal is recorded with a reason.
        std::vector<cv::Point> own = slot.at ? std::vector<cv::Point>{*slot.at} : candidates;
        size_t rejectedBefore = rejections.size();
        for (cv::Point c : own) {
            if (!slot.at && (!PatchInside(c) || !FarFrom(placed, c))) {
                continue;
            }
            // Counts only candidates that passed the position checks, so skipped points do not use
            // up the patience.
            ++tried;
            std::vector<EditFunction> order = slot.edits;
            random.Shuffle(order);
            for (const EditFunction& edit : order) {
                // Edits always start from the untouched base, so the result holds this change
                // alone and is measured without the earlier ones.
                std::optional<EditResult> result = edit(base, c, random);
                if (!result) {
                    continue;
                }
                // Re-centre on what changed so the patch holds all of it.
                cv::Rect box = cv::boundingRect(result->mask);
                // A box at x = 100 with width 41 gives centre x = 120. The centre may have moved
                // away from the candidate, so position and distance are checked again below.
                cv::Point centre(box.x + box.width / 2, box.y + box.height / 2);
                if (!PatchInside(centre) || !MaskFits(result->mask, centre)) {
                    rejections.push_back(result->kind + ": change does not fit its patch");
                    continue;
                }
                if (!FarFrom(placed, centre)) {
                    rejections.push_back(result->kind + ": closer than 200 units to another difference");
                    continue;
                }
                if (result->kind == "recolour" && used["recolour"] >= limits.maxRecolours) {
                    rejections.push_back(result->kind + ": the level has its " + std::to_string(limits.maxRecolours) +
                                         " recolours already");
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
                d.placement = result->placement;
                // Kind and placement must be set in `d` before this call, because the gates' input
                // is built from them.
                std::vector<levelgates::Failure> gates =
                    GateCheck::CheckOne(baseRgb, base, result->picture, result->mask, centre, d, limits);
                if (!gates.empty()) {
                    // "level 0, " names no level yet: the reason starts at the gate's name.
                    const std::string& text = gates.front().message;
                    rejections.push_back(result->kind + ": " + text.substr(text.find(", ") + 2));
                    continue;
                }
                d.clueKey = slot.clueKey;
                d.clueObject = result->clueObject;
                // Without an object box, the box of the changed pixels stands in for it.
                d.objectBox = result->objectBox.area() > 0 ? result->objectBox : box;
                d.visibility = v;
                d.difficulty = VisibilityRule::Difficulty(v);
                // A kind already used waits a little in case another kind fits elsewhere.
                if (!slot.at && used[d.kind] > 0 && tried <= KIND_PATIENCE) {
                    // The kind used least so far is kept; on a tie the earlier find stays.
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
            // From the ninth counted candidate on, a held fallback ends the search. With no
            // fallback the search runs on to the last candidate.
            if (done || (fallback && tried > KIND_PATIENCE)) {
                break;
            }
        }
        if (!fallback && slot.at) {
            std::string why =
                rejections.size() > rejectedBefore ? rejections.back() : "the edit found nothing to change there";
            throw LevelError("level " + std::to_string(levelId) + ": the difference authored at (" +
                             std::to_string(slot.at->x) + ", " + std::to_string(slot.at->y) +
                             ") does not work: " + why);
        }
        if (!fallback) {
            // Name the most common reasons so the author knows what to change.
            std::map<std::string, int> reasons;
            for (size_t i = rejectedBefore; i < rejections.size(); ++i) {
                // Groups reasons by the text up to the colon and 11 characters after it, so
                // messages that differ only further on count together. "recolour: closer than 200
                // units..." becomes "recolour: closer tha".
                reasons[rejections[i].substr(0, rejections[i].find(':') + 12)]++;
            }
            std::vector<std::pair<int, std::string>> ranked;
            for (const auto& [text, n] : reasons) {
                ranked.emplace_back(n, text);
            }
            // Sorting through reverse iterators puts the highest count first.
            std::sort(ranked.rbegin(), ranked.rend());
            std::string why;
            for (size_t i = 0; i < ranked.size() && i < 3; ++i) {
                why += (i ? "; " : " (refused: ") + ranked[i].second + "... x" + std::to_string(ranked[i].first);
            }
            throw LevelError(
                "level " + std::to_string(levelId) + ": could place only " + std::to_string(placed.size()) + " of " +
                std::to_string(slots.size()) +
                " differences at least 200 units apart on detailed, visibly editable regions; lower the count" +
                (why.empty() ? std::string(" (no edit fitted any candidate)") : why + ")"));
        }
        // Counted only once the slot is settled, so held or refused edits do not affect the
        // recolour limit or the patience rule. The blend must come before the move below, which
        // empties the fallback's contents.
        used[fallback->kind]++;
        Imaging::Blend(edited, fallbackPicture, fallback->mask);
        placed.push_back(std::move(*fallback));
    }
    return placed;
}

}  // namespace levelgen
