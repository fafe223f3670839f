#include "VisibilityRule.h"

#include "Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace levelgen {

namespace {

cv::Rect PatchRect(cv::Point centre, cv::Size size) {
    return cv::Rect(centre.x - PATCH_HALF, centre.y - PATCH_HALF, PATCH_SIZE, PATCH_SIZE) & cv::Rect(cv::Point(), size);
}

double Ssim(const cv::Mat& a, const cv::Mat& b) {
    const double c1 = 1.0, c2 = 9.0;  // (0.01 * 100)^2 and (0.03 * 100)^2 for L in 0..100
    cv::Mat muA, muB, aa, bb, ab;
    cv::GaussianBlur(a, muA, cv::Size(7, 7), 1.5);
    cv::GaussianBlur(b, muB, cv::Size(7, 7), 1.5);
    cv::GaussianBlur(a.mul(a), aa, cv::Size(7, 7), 1.5);
    cv::GaussianBlur(b.mul(b), bb, cv::Size(7, 7), 1.5);
    cv::GaussianBlur(a.mul(b), ab, cv::Size(7, 7), 1.5);
    cv::Mat muAA = muA.mul(muA), muBB = muB.mul(muB), muAB = muA.mul(muB);
    cv::Mat num = (2 * muAB + c1).mul(2 * (ab - muAB) + c2);
    cv::Mat den = (muAA + muBB + c1).mul((aa - muAA) + (bb - muBB) + c2);
    cv::Mat map;
    cv::divide(num, den, map);
    return cv::mean(map)[0];
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

Visibility VisibilityRule::Measure(const cv::Mat& before, const cv::Mat& after, cv::Point centre) {
    Visibility v;
    cv::Rect r = PatchRect(centre, before.size());
    if (r.area() == 0) {
        return v;
    }
    cv::Mat a = before(r), b = after(r);
    cv::Mat de = Imaging::DeltaE(a, b);
    v.deltaE = cv::mean(de)[0];
    cv::Mat changed = de > 8.0f;
    int changedPixels = cv::countNonZero(changed);
    v.changedArea = static_cast<double>(changedPixels) / r.area();
    v.contrast = changedPixels > 0 ? cv::mean(de, changed)[0] : 0;
    v.pictureShare = static_cast<double>(changedPixels) / (static_cast<double>(before.cols) * before.rows);
    cv::Mat labA = Imaging::ToLab(a), labB = Imaging::ToLab(b);
    cv::Mat lA, lB;
    cv::extractChannel(labA, lA, 0);
    cv::extractChannel(labB, lB, 0);
    v.ssim = Ssim(lA, lB);
    // Clutter is judged on what the player sees around the change: the untouched picture over twice the patch.
    cv::Rect around = cv::Rect(centre.x - PATCH_SIZE, centre.y - PATCH_SIZE, 2 * PATCH_SIZE, 2 * PATCH_SIZE) &
                      cv::Rect(cv::Point(), before.size());
    cv::Mat gray, gx, gy, mag;
    cv::cvtColor(before(around), gray, cv::COLOR_BGR2GRAY);
    cv::Sobel(gray, gx, CV_32F, 1, 0, 3);
    cv::Sobel(gray, gy, CV_32F, 0, 1, 3);
    cv::magnitude(gx, gy, mag);
    // Strong edges are objects to look at; faint ones are surface texture a player reads as calm.
    cv::Mat edges = mag > 90.0f;
    v.clutter = Clamp01(cv::countNonZero(edges) / static_cast<double>(around.area()) / 0.22);
    return v;
}

std::string VisibilityRule::Check(const Visibility& v) const {
    if (v.deltaE > maxDeltaE) {
        char text[160];
        std::snprintf(text, sizeof text, "too obvious: mean colour distance %.1f (at most %.1f)", v.deltaE, maxDeltaE);
        return text;
    }
    return {};
}

double VisibilityRule::Difficulty(const Visibility& v) {
    // Size as the eye judges it, on a log scale: a change over 0.8 % of the picture is plain to see, one over 0.12 % is tiny.
    double share = std::max(v.pictureShare, 1e-6);
    double smallness = Clamp01((std::log(0.008) - std::log(share)) / (std::log(0.008) - std::log(0.0012)));
    // Contrast of the changed pixels themselves: an object gone from a plain cloth stands out at 50 and more.
    double subtlety = Clamp01((50.0 - v.contrast) / 32.0);
    // A pure colour change keeps the shapes (similarity near 1) and is harder to see than a shape that appears.
    double similarity = Clamp01((v.ssim - 0.78) / 0.2);
    // Clutter: a few strong edges around are normal; a place full of them hides the change.
    double busy = Clamp01((v.clutter - 0.2) / 0.7);
    return Clamp01(0.36 * smallness + 0.26 * subtlety + 0.12 * similarity + 0.26 * busy);
}

double VisibilityRule::LevelDifficulty(const std::vector<Difference>& differences) {
    if (differences.empty()) {
        return 0;
    }
    std::vector<double> d;
    for (const Difference& diff : differences) {
        d.push_back(diff.difficulty);
    }
    std::sort(d.begin(), d.end());
    double sum = 0, weights = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        double w = 1.0 + static_cast<double>(i) / d.size();
        sum += d[i] * w;
        weights += w;
    }
    // A mean of 0.1 is as plain as our levels get and 0.85 as hard: stretch that onto the 0..100 scale.
    return 100.0 * Clamp01((sum / weights - 0.1) / 0.75);
}

}  // namespace levelgen
