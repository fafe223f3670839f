#include "VisibilityRule.h"

#include "Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>

namespace levelgen {

namespace {

cv::Rect PatchRect(cv::Point centre, cv::Size size) {
    return cv::Rect(centre.x - PATCH_HALF, centre.y - PATCH_HALF, PATCH_SIZE, PATCH_SIZE) & cv::Rect(cv::Point(), size);
}

double Ssim(const cv::Mat& a, const cv::Mat& b) {
    const double c1 = 1.0, c2 = 9.0; // (0.01 * 100)^2 and (0.03 * 100)^2 for L in 0..100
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

} // namespace

Visibility VisibilityRule::Measure(const cv::Mat& before, const cv::Mat& after, cv::Point centre) {
    Visibility v;
    cv::Rect r = PatchRect(centre, before.size());
    if (r.area() == 0) {
        return v;
    }
    cv::Mat a = before(r), b = after(r);
    cv::Mat de = Imaging::DeltaE(a, b);
    v.deltaE = cv::mean(de)[0];
    v.changedArea = static_cast<double>(cv::countNonZero(de > 8.0f)) / r.area();
    cv::Mat labA = Imaging::ToLab(a), labB = Imaging::ToLab(b);
    cv::Mat lA, lB;
    cv::extractChannel(labA, lA, 0);
    cv::extractChannel(labB, lB, 0);
    v.ssim = Ssim(lA, lB);
    cv::Mat gray, gx, gy, mag;
    cv::cvtColor(a, gray, cv::COLOR_BGR2GRAY);
    cv::Sobel(gray, gx, CV_32F, 1, 0, 3);
    cv::Sobel(gray, gy, CV_32F, 0, 1, 3);
    cv::magnitude(gx, gy, mag);
    v.clutter = Clamp01(cv::mean(mag)[0] / 120.0);
    return v;
}

std::string VisibilityRule::Check(const Visibility& v) const {
    char text[160];
    if (v.deltaE < minDeltaE || v.changedArea < minChangedArea) {
        std::snprintf(text, sizeof text, "too faint: mean colour distance %.1f (needs %.1f), changed area %.0f%% (needs %.0f%%)",
                      v.deltaE, minDeltaE, v.changedArea * 100, minChangedArea * 100);
        return text;
    }
    // A pure colour change keeps the lightness (similarity 1) yet shows plainly when its colour distance is large.
    if (v.ssim > maxSsim && v.deltaE < 2 * minDeltaE) {
        std::snprintf(text, sizeof text, "too faint: similarity %.3f (needs at most %.3f)", v.ssim, maxSsim);
        return text;
    }
    if (v.deltaE > maxDeltaE) {
        std::snprintf(text, sizeof text, "too obvious: mean colour distance %.1f (at most %.1f)", v.deltaE, maxDeltaE);
        return text;
    }
    return {};
}

double VisibilityRule::Difficulty(const Visibility& v) {
    double smallness = 1.0 - Clamp01((v.changedArea - 0.03) / 0.40);
    double subtlety = 1.0 - Clamp01((v.deltaE - 2.0) / 20.0);
    double similarity = Clamp01((v.ssim - 0.55) / 0.40);
    return Clamp01(0.35 * smallness + 0.25 * subtlety + 0.15 * similarity + 0.25 * v.clutter);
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
    return 100.0 * sum / weights;
}

} // namespace levelgen
