/*
 * Makes the picture edits that become differences, each returned as an EditResult with the new
 * picture, a feathered mask and the object's box. The automatic edits look for a detail near a
 * given centre with FindSegment and return nothing when the place does not suit. The authored ones
 * work on a box or foot point captured when they are created, cutting objects out with ObjectMask.
 * Each edit draws on copies and leaves the base picture unchanged. Masks are the size of the whole
 * picture, while the costly image work runs on small rectangles whose coordinates have to be
 * shifted back.
 */
#include "PhotoEditor.h"

#include "Imaging.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace levelgen {

namespace {

// The square is 2 * 56 + 1 = 113 pixels wide, which leaves 11 on each side of a 135-pixel patch.
constexpr int INNER_HALF = 56;  // edits stay this close to the centre so the feathered change fits the patch
constexpr std::uint64_t GRABCUT_SEED = 0xffffffff;  // OpenCV's own default state of its generator

// Clipped to the picture, so near an edge it is smaller and no longer centred: for x = 20 it spans
// 0 to 76, 77 pixels wide.
cv::Rect InnerRect(cv::Point centre) {
    return cv::Rect(centre.x - INNER_HALF, centre.y - INNER_HALF, 2 * INNER_HALF + 1, 2 * INNER_HALF + 1) &
           cv::Rect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
}

// The distance between the two mean colours, not the mean of pixel distances, so texture inside
// either area averages out. An empty mask counts as a mean of zero.
double MeanDeltaE(const cv::Mat& lab, const cv::Mat& maskA, const cv::Mat& maskB) {
    cv::Scalar a = cv::mean(lab, maskA), b = cv::mean(lab, maskB);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Only outer contours are collected, so drawing them filled covers any holes inside.
void FillHoles(cv::Mat& mask) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::drawContours(mask, contours, -1, cv::Scalar(255), cv::FILLED);
}

// Turns the colours of a float Lab patch by `angle` (radians) round the colour wheel; a grey patch has no hue to
// turn, so it is pushed `greyPush` towards that hue instead and its lightness moved by `greyLight`.
cv::Mat TurnColours(cv::Mat lab, double angle, bool grey, double greyPush, double greyLight) {
    // `lab` is a matrix header that shares the caller's pixels, so the caller's patch is
    // overwritten. Means must be taken before this call.
    double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < lab.rows; ++y) {
        auto* p = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < lab.cols; ++x) {
            float a = p[x][1], b = p[x][2];
            if (grey) {
                p[x][1] = static_cast<float>(a + greyPush * ca);
                p[x][2] = static_cast<float>(b + greyPush * sa);
                if (greyLight != 0) {
                    p[x][0] = std::clamp(static_cast<float>(p[x][0] + greyLight), 0.0f, 100.0f);
                }
            } else {
                // A plain rotation in the a-b plane keeps lightness and colour strength: (20, 0)
                // turned by 90 degrees becomes (0, 20). Near (0, 0) it would hardly move anything,
                // which is why grey patches take the other branch.
                p[x][1] = static_cast<float>(a * ca - b * sa);
                p[x][2] = static_cast<float>(a * sa + b * ca);
            }
        }
    }
    cv::Mat bgrF, bgr;
    cv::cvtColor(lab, bgrF, cv::COLOR_Lab2BGR);
    // The conversion saturates, so turned colours that fall outside the displayable range are
    // clipped to 0..255.
    bgrF.convertTo(bgr, CV_8UC3, 255.0);
    return bgr;
}

// The base with `patch` pasted over the part `at`.
cv::Mat Pasted(const cv::Mat& base, const cv::Mat& patch, cv::Rect at) {
    // The patch must have exactly the size of `at` and the type of the base.
    cv::Mat out = base.clone();
    patch.copyTo(out(at));
    return out;
}

// An edit whose picture is `changed` blended into the base through the (feathered) mask.
EditResult Blended(const char* kind, const cv::Mat& base, const cv::Mat& changed, cv::Mat mask, cv::Rect objectBox) {
    // The mask used for blending is also the one handed on, so the recorded weights match the
    // picture they produced.
    EditResult result;
    result.kind = kind;
    result.mask = std::move(mask);
    result.picture = base.clone();
    Imaging::Blend(result.picture, changed, result.mask);
    result.objectBox = objectBox;
    return result;
}

// Dims or brightens the colour channels of a BGRA sprite to the light of the part `around` of the base,
// and returns its channels.
std::vector<cv::Mat> MatchLight(cv::Mat& sprite, const cv::Mat& base, cv::Rect around) {
    // The sample area is clipped at the picture's edge. A lightness of 55 gives factor 1, 30 gives
    // about 0.83, and 20 would give 0.74 but is held at 0.75. The low exponent and the limits keep
    // the object recognisable in very dark or bright places.
    cv::Scalar light = cv::mean(Imaging::ToLab(base(around & cv::Rect(0, 0, base.cols, base.rows))));
    double factor = std::clamp(std::pow(light[0] / 55.0, 0.3), 0.75, 1.1);
    std::vector<cv::Mat> ch;
    cv::split(sprite, ch);
    // The fourth channel is skipped: scaling alpha would make the object see-through, and callers
    // use it for its outline and shadow.
    for (int c = 0; c < 3; ++c) {
        ch[c].convertTo(ch[c], CV_8U, factor);
    }
    cv::merge(ch, sprite);
    return ch;
}

}  // namespace

// Grows a region of similar colour from a point near `centre` and accepts it only if its size,
// outline and contrast make it a detail of its own. Returns a mask of the whole picture, or
// nothing after ten failed attempts.
std::optional<cv::Mat> PhotoEditor::FindSegment(const cv::Mat& base, cv::Point centre, Random& random, int minArea,
                                                int maxArea, double minContrast) {
    cv::Rect r = InnerRect(centre);
    cv::Mat roi;
    cv::GaussianBlur(base(r), roi, cv::Size(5, 5), 0);
    cv::Mat lab8;
    cv::cvtColor(roi, lab8, cv::COLOR_BGR2Lab);
    // Twelve pixels wider than the search area, so the contrast ring, which reaches seven pixels
    // out, is not cut off at its border.
    cv::Rect context = cv::Rect(r.x - 12, r.y - 12, r.width + 24, r.height + 24) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat contextLab = Imaging::ToLab(base(context));
    for (int attempt = 0; attempt < 10; ++attempt) {
        // The first attempt uses the middle, later ones wander up to 26 pixels. Even with the
        // centre on the picture's edge the area is 57 wide, and 28 plus or minus 26 stays inside
        // it.
        cv::Point seed(r.width / 2, r.height / 2);
        if (attempt > 0) {
            seed += cv::Point(random.Int(-26, 26), random.Int(-26, 26));
        }
        // Flood fill requires a mask one pixel larger on each side; the cut at (1, 1) below
        // removes that frame.
        cv::Mat ff = cv::Mat::zeros(r.height + 2, r.width + 2, CV_8U);
        // Cycles through 7, 10 and 13, so both tight and loose fills are tried at different seeds.
        int tolerance = 7 + attempt % 3 * 3;
        // The fixed range compares each pixel with the seed instead of its neighbour, so the fill
        // cannot creep along a gradient. Mask-only mode leaves `lab8` intact for the next attempt,
        // and 255 << 8 is the value written into the mask.
        cv::floodFill(lab8, ff, seed, cv::Scalar(), nullptr, cv::Scalar(tolerance, tolerance, tolerance),
                      cv::Scalar(tolerance, tolerance, tolerance),
                      4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
        cv::Mat seg = ff(cv::Rect(1, 1, r.width, r.height)).clone();
        cv::morphologyEx(seg, seg, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
        FillHoles(seg);
        int area = cv::countNonZero(seg);
        if (area < minArea || area > maxArea) {
            continue;
        }
        int border = cv::countNonZero(seg.row(0)) + cv::countNonZero(seg.row(seg.rows - 1)) +
                     cv::countNonZero(seg.col(0)) + cv::countNonZero(seg.col(seg.cols - 1));
        // Allows about a twelfth of the outline: for the full 113 x 113 square, 452 / 12 = 37
        // pixels.
        if (border > 2 * (r.width + r.height) / 12) {
            continue;  // it runs on far beyond the patch: not a detail
        }
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        seg.copyTo(full(r));
        cv::Mat inContext = full(context);
        cv::Mat ring;
        // The ring is the dilated segment minus the segment itself: the immediate surroundings it
        // has to stand out from.
        cv::dilate(inContext, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(15, 15)));
        ring -= inContext;
        if (MeanDeltaE(contextLab, inContext, ring) < minContrast) {
            continue;
        }
        return full;
    }
    return std::nullopt;
}

std::optional<EditResult> PhotoEditor::Recolour(const cv::Mat& base, cv::Point centre, Random& random) {
    // Smaller details than about 1200 pixels never make the gates' smallest segment (48 x 48).
    std::optional<cv::Mat> seg = FindSegment(base, centre, random, 1200, 6000, 6.0);
    if (!seg) {
        return std::nullopt;
    }
    // The eight-pixel margin lets a soft mask edge that reaches past the segment still blend with
    // recoloured pixels.
    cv::Rect box = cv::boundingRect(*seg);
    cv::Rect work =
        cv::Rect(box.x - 8, box.y - 8, box.width + 16, box.height + 16) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat lab = Imaging::ToLab(base(work));
    // Measured over the segment alone, and before TurnColours overwrites `lab`. A mean chroma
    // under 12 counts as grey.
    cv::Scalar mean = cv::mean(lab, (*seg)(work));
    double chroma = std::hypot(mean[1], mean[2]);
    // Stays at least 110 degrees from the original hue in either direction, so the new colour is
    // clearly different.
    double angle = random.Uniform(110, 250) * CV_PI / 180.0;
    // Skips shifts between -8 and 8 as too slight. The draw happens for colourful details too,
    // though only grey ones use it, so the sequence of random numbers does not depend on the
    // colour found.
    double lightShift = random.Chance(0.5) ? random.Uniform(-18, -8) : random.Uniform(8, 18);
    cv::Mat bgr = TurnColours(lab, angle, chroma < 12, 34, lightShift);
    return Blended("recolour", base, Pasted(base, bgr, work), Imaging::Feather(*seg, 1, 3), box);
}

// Asks for more contrast than Recolour, 14 against 6, because what disappears has to be noticed
// against the background that replaces it.
std::optional<EditResult> PhotoEditor::Remove(const cv::Mat& base, cv::Point centre, Random& random) {
    std::optional<cv::Mat> seg = FindSegment(base, centre, random, 1200, 4500, 14.0);
    if (!seg) {
        return std::nullopt;
    }
    cv::Rect box = cv::boundingRect(*seg);
    cv::Rect context =
        cv::Rect(box.x - 24, box.y - 24, box.width + 48, box.height + 48) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat hole;
    // Three extra pixels take in the detail's blended outline, which would otherwise bleed into
    // the fill.
    cv::dilate((*seg)(context), hole, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    // Inpainting smears over texture: only remove details that sit on calm surroundings.
    cv::Mat ring;
    cv::dilate(hole, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(17, 17)));
    ring -= hole;
    cv::Mat gray;
    cv::cvtColor(base(context), gray, cv::COLOR_BGR2GRAY);
    cv::Scalar m, sd;
    // The spread of grey levels in an eight-pixel band around the hole stands for how textured the
    // surroundings are; above 16 the place is refused.
    cv::meanStdDev(gray, m, sd, ring);
    if (sd[0] > 16) {
        return std::nullopt;
    }
    cv::Mat filled;
    cv::inpaint(base(context), hole, filled, 6, cv::INPAINT_TELEA);
    // The mask is built from the grown hole, since all of it was refilled, while the reported box
    // stays that of the detail.
    cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
    hole.copyTo(full(context));
    return Blended("remove", base, Pasted(base, filled, context), Imaging::Feather(full, 1, 4), box);
}

std::optional<EditResult> PhotoEditor::Mirror(const cv::Mat& base, cv::Point centre, Random& random) {
    int size = random.Int(64, 100);
    cv::Rect block(centre.x - size / 2, centre.y - size / 2, size, size);
    cv::Rect context(block.x - 16, block.y - 16, size + 32, size + 32);
    // The context has to lie wholly inside the picture, because the clone works on it at fixed
    // offsets. With size 100 it reaches 66 pixels from the centre, so centres nearer to an edge
    // give nothing.
    if ((context & cv::Rect(0, 0, base.cols, base.rows)) != context) {
        return std::nullopt;
    }
    cv::Mat flipped;
    cv::flip(base(block), flipped, 1);
    cv::Mat ellipse = cv::Mat::zeros(block.size(), CV_8U);
    // Three pixels smaller than the block, so the cloned area never touches its border.
    cv::ellipse(ellipse, cv::Point(size / 2, size / 2), cv::Size(size / 2 - 3, size / 2 - 3), 0, 0, 360,
                cv::Scalar(255), cv::FILLED);
    cv::Mat cloned;
    // Gradient cloning adapts the flipped detail's colours to its surroundings and hides the seam.
    // The context's middle equals the block's middle: 16 + size / 2.
    cv::seamlessClone(flipped, base(context), ellipse, cv::Point(context.width / 2, context.height / 2), cloned,
                      cv::NORMAL_CLONE);
    cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
    ellipse.copyTo(full(block));
    return Blended("mirror", base, Pasted(base, cloned, context), Imaging::Feather(full, 0, 4), block);
}

std::optional<EditResult> PhotoEditor::Clone(const cv::Mat& base, cv::Point centre, Random& random) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Keeps the source far enough from the edges for FindSegment to search its full square.
        cv::Point source(random.Int(PATCH_HALF + 4, PICTURE_WIDTH - PATCH_HALF - 5),
                         random.Int(PATCH_HALF + 4, PICTURE_HEIGHT - PATCH_HALF - 5));
        // A copy taken from nearby would sit beside its twin and could overlap it; such draws use
        // up one of the six attempts.
        if (std::hypot(source.x - centre.x, source.y - centre.y) < 260) {
            continue;
        }
        std::optional<cv::Mat> seg = FindSegment(base, source, random, 250, 3500, 14.0);
        if (!seg) {
            continue;
        }
        cv::Rect box = cv::boundingRect(*seg);
        cv::Rect target(centre.x - box.width / 2, centre.y - box.height / 2, box.width, box.height);
        // A segment's box is at most 113 x 113, so this fails only where the inner square is
        // clipped near the picture's edge.
        if ((target & InnerRect(centre)) != target) {
            continue;
        }
        // Feathered within the cropped box, so no weight falls outside `target`, where nothing was
        // pasted.
        cv::Mat weight = Imaging::Feather((*seg)(box).clone(), 0, 2);
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        weight.copyTo(full(target));
        return Blended("clone", base, Pasted(base, base(box), target), full, target);
    }
    return std::nullopt;
}

EditFunction PhotoEditor::AddObject(cv::Mat object, double minSize, double maxSize, std::vector<Surface> surfaces,
                                    double expectedSize) {
    // Captures by value, so the function can outlive this call. The matrix copy still shares its
    // pixels with the caller's object, which must therefore stay unchanged.
    return [object, minSize, maxSize, surfaces, expectedSize](const cv::Mat& base, cv::Point centre,
                                                              Random& random) -> std::optional<EditResult> {
        double size = random.Uniform(minSize, maxSize);
        cv::Mat sprite = Imaging::TransformSprite(object, size, random.Uniform(-12, 12), random.Chance(0.5));
        // Match the object's brightness to the light of the place it lands in.
        std::vector<cv::Mat> ch = MatchLight(sprite, base, cv::Rect(centre.x - 50, centre.y - 50, 100, 100));
        cv::Point at(centre.x - sprite.cols / 2, centre.y - sprite.rows / 2);
        // Alpha above 100 marks the visible body. Faint edges and the transparent margin left by
        // rotation would put the foot too low.
        cv::Rect solid = cv::boundingRect(ch[3] > 100);
        levelgates::Placement placement;
        placement.size = size;
        placement.expectedSize = expectedSize;
        cv::Point2d foot(centre.x, at.y + solid.y + solid.height);
        // Near a surface the object is stood on it; far from any it would float, and the gates say so.
        std::optional<double> surface = SurfaceY(surfaces, foot);
        if (surface && std::abs(*surface - foot.y) <= 0.6 * size) {
            // The foot is computed again after the move, so the gap below is measured from where
            // the object really stands. A size of 60 allows a move of up to 36 pixels; after it,
            // only the rounding remains.
            at.y += static_cast<int>(std::lround(*surface - foot.y));
            foot.y = at.y + solid.y + solid.height;
        }
        placement.surfaceGap = SurfaceGap(surfaces, foot);
        cv::Mat shadow;
        cv::GaussianBlur(ch[3], shadow, cv::Size(0, 0), 3.0);
        // The shadow falls a little right and down, and is drawn before the sprite so the object
        // covers its inner part.
        cv::Point shadowAt = at + cv::Point(4, 5);
        EditResult result;
        result.kind = "add";
        result.picture = base.clone();
        Imaging::DrawShadow(result.picture, shadow, shadowAt, 0.45);
        Imaging::DrawSprite(result.picture, sprite, at);
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        cv::Rect spriteRect = cv::Rect(at, sprite.size()) & cv::Rect(0, 0, base.cols, base.rows);
        cv::Rect shadowRect = cv::Rect(shadowAt, sprite.size()) & cv::Rect(0, 0, base.cols, base.rows);
        cv::Rect both = spriteRect | shadowRect;
        // The mask comes from what actually changed rather than from the sprite's alpha, so the
        // shadow is included and its barely visible fringe is not.
        cv::Mat changed = Imaging::DeltaE(base(both), result.picture(both)) > 1.5f;
        changed.copyTo(full(both));
        result.mask = Imaging::Feather(full, 1, 2);
        // Made afresh from the given object, so the clue shows it upright, unmirrored and without
        // the light adjustment.
        result.clueObject = Imaging::TransformSprite(object, 220, 0, false);
        result.objectBox = spriteRect;
        result.placement = placement;
        return result;
    };
}

// Separates the object from its background inside an author's box and returns a mask of the whole
// picture.
cv::Mat PhotoEditor::ObjectMask(const cv::Mat& base, cv::Rect box) {
    cv::Rect picture(0, 0, base.cols, base.rows);
    box &= picture;
    cv::Rect work = cv::Rect(box.x - 24, box.y - 24, box.width + 48, box.height + 48) & picture;
    // Everything outside the box is marked as certain background and the box as probable object.
    // The 24-pixel margin gives GrabCut background colours to learn from.
    cv::Mat labels(work.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    labels(box - work.tl()).setTo(cv::GC_PR_FGD);
    cv::Mat bgModel, fgModel;
    // GrabCut seeds its colour models by k-means on the process-wide generator: start it afresh so a cut-out
    // is the same whether its level is built alone or after others in a batch.
    cv::theRNG() = cv::RNG(GRABCUT_SEED);
    // With mask initialisation the labels alone steer the result; the rectangle argument is not
    // used. It runs four iterations.
    cv::grabCut(base(work), labels, box - work.tl(), bgModel, fgModel, 4, cv::GC_INIT_WITH_MASK);
    cv::Mat object = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    cv::morphologyEx(object, object, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    // Keep the largest piece: the object, not stray bits of look-alike background.
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(object.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat out = cv::Mat::zeros(base.size(), CV_8U);
    // Less than a twentieth of the box counts as a failed cut-out: for 100 x 60, fewer than 300
    // pixels.
    if (contours.empty() || cv::countNonZero(object) < box.area() / 20) {
        // Thin things against a look-alike background (posts in water) defeat GrabCut: take the box the author drew.
        cv::ellipse(out, (box.tl() + box.br()) / 2, box.size() / 2, 0, 0, 360, cv::Scalar(255), cv::FILLED);
        return out;
    }
    size_t largest = 0;
    for (size_t i = 1; i < contours.size(); ++i) {
        if (cv::contourArea(contours[i]) > cv::contourArea(contours[largest])) {
            largest = i;
        }
    }
    // Contours are in coordinates of `work`, so they are drawn into that part of the mask. Filling
    // also closes holes inside the object.
    cv::drawContours(out(work), contours, static_cast<int>(largest), cv::Scalar(255), cv::FILLED);
    return out;
}

EditFunction PhotoEditor::RecolourObject(cv::Rect box, double degrees) {
    // Copies of the returned function share this memo, so the cut-out runs once. The first success
    // is returned for later calls whatever base they pass, so one function belongs to one base
    // picture. Its matrices share pixels with the memo, so a caller must clone them before drawing
    // on them. A failed attempt is not remembered.
    auto memo = std::make_shared<std::optional<EditResult>>();
    return [box, degrees, memo](const cv::Mat& base, cv::Point, Random&) -> std::optional<EditResult> {
        if (*memo) {
            return *memo;
        }
        cv::Mat mask = ObjectMask(base, box);
        cv::Rect found = cv::boundingRect(mask);
        if (found.area() == 0) {
            return std::nullopt;
        }
        cv::Rect work = cv::Rect(found.x - 4, found.y - 4, found.width + 8, found.height + 8) &
                        cv::Rect(0, 0, base.cols, base.rows);
        cv::Mat lab = Imaging::ToLab(base(work));
        cv::Scalar mean = cv::mean(lab, mask(work));
        double chroma = std::hypot(mean[1], mean[2]);
        // The turn is fixed by `degrees`, so the result is repeatable. For a grey object the same
        // angle picks the hue it is pushed towards, and its lightness stays.
        cv::Mat bgr = TurnColours(lab, degrees * CV_PI / 180.0, chroma < 14, 38, 0);
        *memo = Blended("recolour", base, Pasted(base, bgr, work), Imaging::Feather(mask, 0, 2), found);
        return *memo;
    };
}

EditFunction PhotoEditor::RemoveObject(cv::Rect box) {
    // Shared and bound to one base picture in the same way as in RecolourObject.
    auto memo = std::make_shared<std::optional<EditResult>>();
    return [box, memo](const cv::Mat& base, cv::Point, Random&) -> std::optional<EditResult> {
        if (*memo) {
            return *memo;
        }
        cv::Mat mask = ObjectMask(base, box);
        // Taken before the mask grows, so the reported box is the object's own.
        cv::Rect found = cv::boundingRect(mask);
        if (found.area() == 0) {
            return std::nullopt;
        }
        // The fill takes its colours from the hole's rim: grow the hole past the object's soft edge (a blurred
        // photo spreads it over several pixels), or the rim is the object's own outline and the fill echoes it.
        cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(17, 17)));
        // The mask grows by eight pixels and the margin is 30, which leaves 22 of real background
        // around the hole for the fill to draw on.
        cv::Rect work = cv::Rect(found.x - 30, found.y - 30, found.width + 60, found.height + 60) &
                        cv::Rect(0, 0, base.cols, base.rows);
        cv::Mat filled;
        cv::inpaint(base(work), mask(work), filled, 7, cv::INPAINT_TELEA);
        *memo = Blended("remove", base, Pasted(base, filled, work), Imaging::Feather(mask, 0, 3), found);
        return *memo;
    };
}

// Stands the object exactly where the author put it: no random size, tilt or search for a surface.
// The given placement is passed through unchanged.
EditFunction PhotoEditor::PlaceObject(cv::Mat object, cv::Point foot, double size, bool mirror,
                                      levelgates::Placement placement) {
    return [object, foot, size, mirror, placement](const cv::Mat& base, cv::Point,
                                                   Random&) -> std::optional<EditResult> {
        cv::Mat sprite = Imaging::TransformSprite(object, size, 0, mirror);
        std::vector<cv::Mat> ch = MatchLight(sprite, base, cv::Rect(foot.x - 60, foot.y - 60, 120, 120));
        cv::Rect solid = cv::boundingRect(ch[3] > 100);
        // Puts the lowest solid row just above `foot.y`: with solid.y 4, height 50 and a foot at
        // 400, the sprite starts at 346 and that row is 399.
        cv::Point at(foot.x - sprite.cols / 2, foot.y - (solid.y + solid.height));
        EditResult result;
        result.kind = "add";
        result.picture = base.clone();
        // A flat contact shadow under the foot and a faint cast shadow behind.
        cv::Mat contact = cv::Mat::zeros(std::max(8, solid.width / 3), solid.width + 16, CV_8U);
        // For a solid width of 60 the canvas is 76 x 20 and the half-axes are 32 and 6. The extra
        // canvas leaves room for the blur, and the minimum sizes keep a thin object's shadow from
        // vanishing.
        cv::ellipse(contact, cv::Point(contact.cols / 2, contact.rows / 2),
                    cv::Size(solid.width / 2 + 2, std::max(2, solid.width / 10)), 0, 0, 360, cv::Scalar(255),
                    cv::FILLED);
        cv::GaussianBlur(contact, contact, cv::Size(0, 0), std::max(1.5, solid.width * 0.04));
        // Eight pixels to the left offsets half of the canvas's extra 16, which centres the shadow
        // under the solid part.
        Imaging::DrawShadow(result.picture, contact, cv::Point(at.x + solid.x - 8, foot.y - contact.rows / 2), 0.55);
        cv::Mat cast;
        cv::GaussianBlur(ch[3], cast, cv::Size(0, 0), 3.0);
        // The cast shadow moves right with the object's size, by 4 pixels at size 60. Both shadows
        // come before the sprite so that it lies on top.
        Imaging::DrawShadow(result.picture, cast, at + cv::Point(static_cast<int>(size * 0.07), -2), 0.22);
        Imaging::DrawSprite(result.picture, sprite, at);
        cv::Rect changedBox = cv::Rect(at.x - 16, at.y - 8, sprite.cols + 40, sprite.rows + contact.rows + 16) &
                              cv::Rect(0, 0, base.cols, base.rows);
        // As in AddObject, the mask follows the visible change, here including both shadows.
        cv::Mat changed = Imaging::DeltaE(base(changedBox), result.picture(changedBox)) > 1.5f;
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        changed.copyTo(full(changedBox));
        result.mask = Imaging::Feather(full, 1, 2);
        result.clueObject = Imaging::TransformSprite(object, 220, 0, false);
        result.objectBox = cv::Rect(at, sprite.size()) & cv::Rect(0, 0, base.cols, base.rows);
        result.placement = placement;
        return result;
    };
}

// Recolour and Remove appear twice, so each makes up two of the six entries while Mirror and Clone
// have one.
std::vector<EditFunction> PhotoEditor::StandardEdits() { return {Recolour, Recolour, Remove, Remove, Mirror, Clone}; }

}  // namespace levelgen
