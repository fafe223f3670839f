#include "PhotoEditor.h"

#include "Imaging.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr int INNER_HALF = 56; // edits stay this close to the centre so the feathered change fits the patch

cv::Rect InnerRect(cv::Point centre) {
    return cv::Rect(centre.x - INNER_HALF, centre.y - INNER_HALF, 2 * INNER_HALF + 1, 2 * INNER_HALF + 1) &
           cv::Rect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
}

double MeanDeltaE(const cv::Mat& lab, const cv::Mat& maskA, const cv::Mat& maskB) {
    cv::Scalar a = cv::mean(lab, maskA), b = cv::mean(lab, maskB);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void FillHoles(cv::Mat& mask) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::drawContours(mask, contours, -1, cv::Scalar(255), cv::FILLED);
}

} // namespace

std::optional<cv::Mat> PhotoEditor::FindSegment(const cv::Mat& base, cv::Point centre, Random& random, int minArea, int maxArea,
                                                double minContrast) {
    cv::Rect r = InnerRect(centre);
    cv::Mat roi;
    cv::GaussianBlur(base(r), roi, cv::Size(5, 5), 0);
    cv::Mat lab8;
    cv::cvtColor(roi, lab8, cv::COLOR_BGR2Lab);
    cv::Rect context = cv::Rect(r.x - 12, r.y - 12, r.width + 24, r.height + 24) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat contextLab = Imaging::ToLab(base(context));
    for (int attempt = 0; attempt < 10; ++attempt) {
        cv::Point seed(r.width / 2, r.height / 2);
        if (attempt > 0) {
            seed += cv::Point(random.Int(-26, 26), random.Int(-26, 26));
        }
        cv::Mat ff = cv::Mat::zeros(r.height + 2, r.width + 2, CV_8U);
        int tolerance = 7 + attempt % 3 * 3;
        cv::floodFill(lab8, ff, seed, cv::Scalar(), nullptr, cv::Scalar(tolerance, tolerance, tolerance),
                      cv::Scalar(tolerance, tolerance, tolerance), 4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
        cv::Mat seg = ff(cv::Rect(1, 1, r.width, r.height)).clone();
        cv::morphologyEx(seg, seg, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
        FillHoles(seg);
        int area = cv::countNonZero(seg);
        if (area < minArea || area > maxArea) {
            continue;
        }
        int border = cv::countNonZero(seg.row(0)) + cv::countNonZero(seg.row(seg.rows - 1)) + cv::countNonZero(seg.col(0)) +
                     cv::countNonZero(seg.col(seg.cols - 1));
        if (border > 2 * (r.width + r.height) / 12) {
            continue; // it runs on far beyond the patch: not a detail
        }
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        seg.copyTo(full(r));
        cv::Mat inContext = full(context);
        cv::Mat ring;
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
    std::optional<cv::Mat> seg = FindSegment(base, centre, random, 300, 5000, 6.0);
    if (!seg) {
        return std::nullopt;
    }
    cv::Rect box = cv::boundingRect(*seg);
    cv::Rect work = cv::Rect(box.x - 8, box.y - 8, box.width + 16, box.height + 16) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat lab = Imaging::ToLab(base(work));
    cv::Scalar mean = cv::mean(lab, (*seg)(work));
    double chroma = std::hypot(mean[1], mean[2]);
    double angle = random.Uniform(110, 250) * CV_PI / 180.0;
    double lightShift = random.Chance(0.5) ? random.Uniform(-18, -8) : random.Uniform(8, 18);
    double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < lab.rows; ++y) {
        auto* p = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < lab.cols; ++x) {
            float a = p[x][1], b = p[x][2];
            if (chroma < 12) {
                // A grey detail gets a colour of its own.
                p[x][1] = static_cast<float>(a + 34 * ca);
                p[x][2] = static_cast<float>(b + 34 * sa);
                p[x][0] = std::clamp(static_cast<float>(p[x][0] + lightShift), 0.0f, 100.0f);
            } else {
                p[x][1] = static_cast<float>(a * ca - b * sa);
                p[x][2] = static_cast<float>(a * sa + b * ca);
            }
        }
    }
    cv::Mat bgrF, bgr;
    cv::cvtColor(lab, bgrF, cv::COLOR_Lab2BGR);
    bgrF.convertTo(bgr, CV_8UC3, 255.0);
    EditResult result;
    result.kind = "recolour";
    result.mask = Imaging::Feather(*seg, 1, 3);
    result.picture = base.clone();
    cv::Mat recoloured = base.clone();
    bgr.copyTo(recoloured(work));
    Imaging::Blend(result.picture, recoloured, result.mask);
    result.objectBox = box;
    return result;
}

std::optional<EditResult> PhotoEditor::Remove(const cv::Mat& base, cv::Point centre, Random& random) {
    std::optional<cv::Mat> seg = FindSegment(base, centre, random, 150, 2600, 14.0);
    if (!seg) {
        return std::nullopt;
    }
    cv::Rect box = cv::boundingRect(*seg);
    cv::Rect context = cv::Rect(box.x - 24, box.y - 24, box.width + 48, box.height + 48) & cv::Rect(0, 0, base.cols, base.rows);
    cv::Mat hole;
    cv::dilate((*seg)(context), hole, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    // Inpainting smears over texture: only remove details that sit on calm surroundings.
    cv::Mat ring;
    cv::dilate(hole, ring, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(17, 17)));
    ring -= hole;
    cv::Mat gray;
    cv::cvtColor(base(context), gray, cv::COLOR_BGR2GRAY);
    cv::Scalar m, sd;
    cv::meanStdDev(gray, m, sd, ring);
    if (sd[0] > 16) {
        return std::nullopt;
    }
    cv::Mat filled;
    cv::inpaint(base(context), hole, filled, 6, cv::INPAINT_TELEA);
    EditResult result;
    result.kind = "remove";
    cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
    hole.copyTo(full(context));
    result.mask = Imaging::Feather(full, 1, 4);
    cv::Mat inpainted = base.clone();
    filled.copyTo(inpainted(context));
    result.picture = base.clone();
    Imaging::Blend(result.picture, inpainted, result.mask);
    result.objectBox = box;
    return result;
}

std::optional<EditResult> PhotoEditor::Mirror(const cv::Mat& base, cv::Point centre, Random& random) {
    int size = random.Int(64, 100);
    cv::Rect block(centre.x - size / 2, centre.y - size / 2, size, size);
    cv::Rect context(block.x - 16, block.y - 16, size + 32, size + 32);
    if ((context & cv::Rect(0, 0, base.cols, base.rows)) != context) {
        return std::nullopt;
    }
    cv::Mat flipped;
    cv::flip(base(block), flipped, 1);
    cv::Mat ellipse = cv::Mat::zeros(block.size(), CV_8U);
    cv::ellipse(ellipse, cv::Point(size / 2, size / 2), cv::Size(size / 2 - 3, size / 2 - 3), 0, 0, 360, cv::Scalar(255), cv::FILLED);
    cv::Mat cloned;
    cv::seamlessClone(flipped, base(context), ellipse, cv::Point(context.width / 2, context.height / 2), cloned, cv::NORMAL_CLONE);
    EditResult result;
    result.kind = "mirror";
    cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
    ellipse.copyTo(full(block));
    result.mask = Imaging::Feather(full, 0, 4);
    cv::Mat mirrored = base.clone();
    cloned.copyTo(mirrored(context));
    result.picture = base.clone();
    Imaging::Blend(result.picture, mirrored, result.mask);
    result.objectBox = block;
    return result;
}

std::optional<EditResult> PhotoEditor::Clone(const cv::Mat& base, cv::Point centre, Random& random) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        cv::Point source(random.Int(PATCH_HALF + 4, PICTURE_WIDTH - PATCH_HALF - 5), random.Int(PATCH_HALF + 4, PICTURE_HEIGHT - PATCH_HALF - 5));
        if (std::hypot(source.x - centre.x, source.y - centre.y) < 260) {
            continue;
        }
        std::optional<cv::Mat> seg = FindSegment(base, source, random, 250, 3500, 14.0);
        if (!seg) {
            continue;
        }
        cv::Rect box = cv::boundingRect(*seg);
        cv::Rect target(centre.x - box.width / 2, centre.y - box.height / 2, box.width, box.height);
        if ((target & InnerRect(centre)) != target) {
            continue;
        }
        cv::Mat weight = Imaging::Feather((*seg)(box).clone(), 0, 2);
        cv::Mat full = cv::Mat::zeros(base.size(), CV_8U);
        weight.copyTo(full(target));
        cv::Mat moved = base.clone();
        base(box).copyTo(moved(target));
        EditResult result;
        result.kind = "clone";
        result.mask = full;
        result.picture = base.clone();
        Imaging::Blend(result.picture, moved, result.mask);
        result.objectBox = target;
        return result;
    }
    return std::nullopt;
}

EditFunction PhotoEditor::AddObject(cv::Mat object, double minSize, double maxSize) {
    return [object, minSize, maxSize](const cv::Mat& base, cv::Point centre, Random& random) -> std::optional<EditResult> {
        double size = random.Uniform(minSize, maxSize);
        cv::Mat sprite = Imaging::TransformSprite(object, size, random.Uniform(-12, 12), random.Chance(0.5));
        // Match the object's brightness to the light of the place it lands in.
        cv::Rect around = cv::Rect(centre.x - 50, centre.y - 50, 100, 100) & cv::Rect(0, 0, base.cols, base.rows);
        cv::Scalar light = cv::mean(Imaging::ToLab(base(around)));
        double factor = std::clamp(std::pow(light[0] / 55.0, 0.3), 0.75, 1.1);
        std::vector<cv::Mat> ch;
        cv::split(sprite, ch);
        for (int c = 0; c < 3; ++c) {
            ch[c].convertTo(ch[c], CV_8U, factor);
        }
        cv::merge(ch, sprite);
        cv::Point at(centre.x - sprite.cols / 2, centre.y - sprite.rows / 2);
        cv::Mat shadow;
        cv::GaussianBlur(ch[3], shadow, cv::Size(0, 0), 3.0);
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
        cv::Mat changed = Imaging::DeltaE(base(both), result.picture(both)) > 1.5f;
        changed.copyTo(full(both));
        result.mask = Imaging::Feather(full, 1, 2);
        result.clueObject = Imaging::TransformSprite(object, 220, 0, false);
        result.objectBox = spriteRect;
        return result;
    };
}

std::vector<EditFunction> PhotoEditor::StandardEdits() {
    return {Recolour, Recolour, Remove, Remove, Mirror, Clone};
}

} // namespace levelgen
