/*
 * Rebuilds a level's two copies from its stored picture, template and patch images, then draws
 * them side by side with their measurements. The template gives the centre of each difference, and
 * its order ties together the patch number, the badge and the footer entry. Patches are blended at
 * full picture size first, and both copies are shrunk afterwards, so the right side shows what the
 * stored files really produce. A missing picture, template or patch stops the sheet with a
 * LevelError, while an absent measurement file only leaves captions out.
 */
#include "ContactSheet.h"

#include "LevelTypes.h"
#include "LevelWriter.h"
#include "PatchCutter.h"
#include "PicturePack.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace levelgen {

namespace {

nlohmann::json Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw LevelError("cannot read '" + path.string() + "'");
    }
    return nlohmann::json::parse(in);
}

void Label(cv::Mat& canvas, const std::string& text, cv::Point at, double scale, cv::Scalar colour, int thickness) {
    cv::putText(canvas, text, at, cv::FONT_HERSHEY_SIMPLEX, scale, colour, thickness, cv::LINE_AA);
}

}  // namespace

cv::Mat ContactSheet::FromAssets(const std::filesystem::path& assets, const std::filesystem::path& measured,
                                 int levelId) {
    std::string n = LevelWriter::Number(levelId);
    auto bytes = PicturePack::Get(PicturePack::PathFor(assets, levelId), PicturePack::EntryFor(levelId));
    if (!bytes) {
        throw LevelError("level " + n + " has no picture in " + PicturePack::PathFor(assets, levelId).string());
    }
    // IMREAD_COLOR forces three channels, which the Vec3b access below relies on. Resizing to the
    // fixed picture size makes template coordinates and patch pixels line up with it.
    cv::Mat shown = cv::imdecode(*bytes, cv::IMREAD_COLOR), base;
    cv::resize(shown, base, cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT), 0, 0, cv::INTER_LINEAR);
    // A cv::Mat assignment shares pixels, so the clone keeps the left copy free of the patches
    // blended below.
    cv::Mat upper = base.clone();

    nlohmann::json level = Read(assets / "Levels" / ("Picture_" + n + ".json"));
    std::vector<cv::Point> centres;
    // Answers are the children of the second child. Answer 0 belongs to the patch file numbered 1,
    // so their order must match the numbering of the files.
    for (const nlohmann::json& answer : level.at("children").at(1).at("children")) {
        auto pos = answer.at("rect").at("pos").get<std::vector<double>>();
        centres.push_back(PatchCutter::CentreOf(cv::Point2d(pos[0], pos[1])));
    }
    for (size_t i = 0; i < centres.size(); ++i) {
        cv::Mat patch =
            cv::imread((assets / "Diffs" / (n + "_" + LevelWriter::Number(static_cast<int>(i) + 1) + ".png")).string(),
                       cv::IMREAD_UNCHANGED);
        // imread reports a missing or unreadable file as an empty Mat instead of throwing. The
        // fourth channel is the blend weight, so a patch without one is refused too.
        if (patch.empty() || patch.channels() != 4) {
            throw LevelError("level " + n + " is missing difference patch " + std::to_string(i + 1));
        }
        cv::Point tl = centres[i] - cv::Point(PATCH_HALF, PATCH_HALF);
        for (int y = 0; y < PATCH_SIZE; ++y) {
            for (int x = 0; x < PATCH_SIZE; ++x) {
                cv::Point p = tl + cv::Point(x, y);
                // A patch may hang over the picture's edge; those pixels have no place in the copy
                // and are skipped.
                if (p.x < 0 || p.y < 0 || p.x >= PICTURE_WIDTH || p.y >= PICTURE_HEIGHT) {
                    continue;
                }
                const cv::Vec4b& s = patch.at<cv::Vec4b>(y, x);
                cv::Vec3b& d = upper.at<cv::Vec3b>(p);
                for (int c = 0; c < 3; ++c) {
                    // Alpha blend in int arithmetic, rounded down: 0 keeps the picture and 255
                    // takes the patch. With picture 100, patch 200 and alpha 128 it gives (12700 +
                    // 25600) / 255 = 150.
                    d[c] = static_cast<unsigned char>((d[c] * (255 - s[3]) + s[c] * s[3]) / 255);
                }
            }
        }
    }

    std::string source;
    double difficulty = -1;
    std::vector<std::string> kinds, figures;
    std::ifstream in(measured);
    // Measurements are optional: if the file does not open, the source stays empty, the difficulty
    // stays -1 and both lists stay empty.
    if (in) {
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const nlohmann::json& e : doc.at("levels")) {
            if (e.at("id").get<int>() == levelId) {
                source = e.value("source", "");
                difficulty = e.value("difficulty", -1.0);
                for (const nlohmann::json& d : e.at("differences")) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%s %.2f", d.at("kind").get<std::string>().c_str(),
                                  d.at("difficulty").get<double>());
                    // The text is copied into a string here, so the same buffer can be filled
                    // again for the figures.
                    kinds.push_back(text);
                    // What was measured of it: changed pixels as a share of the picture, their mean colour
                    // distance (CIE76) and the lightness similarity over the patch.
                    std::snprintf(text, sizeof text, "%.2f%% dE%.0f s%.2f", 100 * d.value("pictureShare", 0.0),
                                  d.value("contrast", 0.0), d.value("ssim", 0.0));
                    figures.push_back(text);
                }
            }
        }
    }

    const int gap = 4, w = 594, h = 396, header = 34, footer = 26;
    // The canvas is 34 + 396 + 26 = 456 high and 2 * 594 + 3 * 4 = 1200 wide, with a gap at each
    // side and one between the copies.
    cv::Mat sheet(header + h + footer, 2 * w + 3 * gap, CV_8UC3, cv::Scalar(38, 34, 30));
    cv::Mat left, right;
    cv::resize(base, left, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    cv::resize(upper, right, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    // The width ratio scales y as well, so markers sit right vertically only while the panel size
    // keeps the picture's proportions (594 x 396 is 3:2).
    double k = static_cast<double>(w) / PICTURE_WIDTH;
    for (size_t i = 0; i < centres.size(); ++i) {
        cv::Point c(static_cast<int>(centres[i].x * k), static_cast<int>(centres[i].y * k));
        int r = static_cast<int>(PATCH_HALF * k);
        cv::rectangle(left, cv::Rect(c.x - r, c.y - r, 2 * r, 2 * r), cv::Scalar(255, 255, 255), 1, cv::LINE_AA);
        cv::rectangle(right, cv::Rect(c.x - r, c.y - r, 2 * r, 2 * r), cv::Scalar(0, 215, 255), 2, cv::LINE_AA);
        std::string label = std::to_string(i + 1);
        cv::circle(right, c + cv::Point(-r, -r), 11, cv::Scalar(0, 215, 255), cv::FILLED, cv::LINE_AA);
        Label(right, label, c + cv::Point(-r - 6, -r + 6), 0.5, cv::Scalar(0, 0, 0), 2);
        // Figures are matched by position, so the measured differences must be listed in the
        // template's order. With fewer figures than answers, the remaining boxes get no caption.
        if (i < figures.size()) {
            cv::Point at = c + cv::Point(-r, r + 12);
            // Keeps the caption's baseline at 392 or above, inside the 396-pixel panel, when a
            // difference lies near the bottom.
            at.y = std::min(at.y, h - 4);
            // The thick black pass forms an outline under the thin coloured one, so the figures
            // stay readable on bright pictures.
            Label(right, figures[i], at, 0.38, cv::Scalar(0, 0, 0), 3);
            Label(right, figures[i], at, 0.38, cv::Scalar(0, 215, 255), 1);
        }
    }
    // The target is a view into the sheet. Its size and type equal the panel's, so copyTo writes
    // into the sheet's own pixels.
    left.copyTo(sheet(cv::Rect(gap, header, w, h)));
    right.copyTo(sheet(cv::Rect(2 * gap + w, header, w, h)));
    char title[200];
    // Difficulty is rounded to the nearest whole number, so 71.6 shows as 72, and the -1 default
    // shows as a question mark. snprintf cuts a long source name to fit the buffer.
    std::snprintf(title, sizeof title, "Level %s   difficulty %s   %s", n.c_str(),
                  difficulty >= 0 ? std::to_string(static_cast<int>(difficulty + 0.5)).c_str() : "?", source.c_str());
    Label(sheet, title, cv::Point(10, 24), 0.62, cv::Scalar(235, 235, 235), 1);
    std::string footerText;
    for (size_t i = 0; i < kinds.size(); ++i) {
        footerText += std::to_string(i + 1) + ": " + kinds[i] + "    ";
    }
    Label(sheet, footerText, cv::Point(10, header + h + 18), 0.45, cv::Scalar(200, 200, 200), 1);
    return sheet;
}

}  // namespace levelgen
