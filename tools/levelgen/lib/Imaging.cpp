/*
 * Loads pictures and cut-out objects, shapes them into what a level shows, measures colour change
 * and texture, and composites edits back in. The methods share no state: each works on what it is
 * handed and gives back a Mat, a size or encoded bytes, or draws into the Mat passed by reference.
 * The two reduced-size loaders ask ProbeSize for the dimensions before picking a decode scale.
 * MakeShown chains CoverResize, a JPEG round trip and an upscale. Feather yields the kind of 8-bit
 * weight that Blend consumes. Unreadable files and failed encoding raise LevelError, while
 * mismatched pictures in Blend trip an assertion.
 */
#include "Imaging.h"

#include "LevelTypes.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace levelgen {

cv::Mat Imaging::LoadColour(const std::string& path) {
    // imread answers a missing file and an undecodable one with the same empty Mat, so the
    // existence test comes first to give each its own message.
    if (!std::filesystem::exists(path)) {
        throw LevelError("cannot read picture '" + path + "': no such file");
    }
    cv::Mat image = cv::imread(path, cv::IMREAD_COLOR);
    if (image.empty()) {
        throw LevelError("cannot read picture '" + path + "': not an image OpenCV can decode");
    }
    return image;
}

// Looks at no more than the first 64 KB and decodes no pixels. A missing file reads zero bytes,
// fails the length checks and gives the empty size too; the loaders then fall back to a full-size
// decode.
cv::Size Imaging::ProbeSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(65536);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    // Both formats store numbers high byte first: bytes 0x04 0x38 give 1080. Indexing is
    // unchecked, so the caller must know that i + 1 lies inside head.
    auto u16 = [&](size_t i) { return head[i] << 8 | head[i + 1]; };
    // A PNG starts with its signature and the IHDR chunk, which puts the four-byte width at offset
    // 16 and the height at 20; the size test guarantees that bytes 16 to 23 were read.
    if (head.size() > 24 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        return cv::Size(u16(16) << 16 | u16(18), u16(20) << 16 | u16(22));
    }
    if (head.size() < 4 || head[0] != 0xFF || head[1] != 0xD8) {
        return {};
    }
    size_t i = 2;
    // The furthest byte used below is i + 8, the low half of the width. A frame header lying
    // beyond the bytes read ends the loop and leaves the size unknown.
    while (i + 9 < head.size()) {
        if (head[i] != 0xFF) {
            return {};
        }
        int marker = head[i + 1];
        // Extra 0xFF bytes may pad the space before a marker, so move on by one and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // Frame headers use C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning), whose contents hold no picture size.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // JPEG stores the height ahead of the width, hence the later offset for the first
            // argument.
            return cv::Size(u16(i + 7), u16(i + 5));
        }
        // The segment length counts its own two bytes but not the two of the marker: a length of
        // 16 moves i on by 18.
        i += 2 + static_cast<size_t>(u16(i + 2));
    }
    return {};
}

cv::Mat Imaging::LoadColourCovering(const std::string& path, cv::Size cover) {
    if (!std::filesystem::exists(path)) {
        throw LevelError("cannot read picture '" + path + "': no such file");
    }
    cv::Size size = ProbeSize(path);
    int flag = cv::IMREAD_COLOR;
    if (size.area() > 0) {
        // Strongest reduction first, so the first fit is the cheapest decode. For a 6000 x 4000
        // photo and a 1080 x 720 cover, 8 leaves 750 x 500 and fails, while 4 leaves 1500 x 1000
        // and is taken. If none fits, the flag stays at full size.
        const std::pair<int, int> reductions[] = {
            {8, cv::IMREAD_REDUCED_COLOR_8}, {4, cv::IMREAD_REDUCED_COLOR_4}, {2, cv::IMREAD_REDUCED_COLOR_2}};
        for (auto [factor, reduced] : reductions) {
            double w = size.width / factor, h = size.height / factor;
            // Measures the largest 3:2 rectangle inside the reduced picture, because a panorama
            // may be wide enough as a whole and still lose too much once its sides are cut.
            double coverW = std::min(w, h * 1.5), coverH = std::min(h, w / 1.5);
            if (coverW >= cover.width && coverH >= cover.height) {
                flag = reduced;
                break;
            }
        }
    }
    cv::Mat image = cv::imread(path, flag);
    if (image.empty()) {
        throw LevelError("cannot read picture '" + path + "': not an image OpenCV can decode");
    }
    return image;
}

cv::Mat Imaging::LoadColourCrop(const std::string& path, cv::Rect crop, cv::Size cover) {
    if (!std::filesystem::exists(path)) {
        throw LevelError("cannot read picture '" + path + "': no such file");
    }
    cv::Size size = ProbeSize(path);
    int factor = 1, flag = cv::IMREAD_COLOR;
    if (size.area() > 0) {
        const std::pair<int, int> reductions[] = {
            {8, cv::IMREAD_REDUCED_COLOR_8}, {4, cv::IMREAD_REDUCED_COLOR_4}, {2, cv::IMREAD_REDUCED_COLOR_2}};
        for (auto [f, reduced] : reductions) {
            // The crop, not the whole picture, must still cover the target: a 2400 x 1600 crop for
            // 1080 x 720 gives 600 x 400 at 4, which is too small, and 1200 x 800 at 2, which
            // fits.
            if (crop.width / f >= cover.width && crop.height / f >= cover.height) {
                factor = f;
                flag = reduced;
                break;
            }
        }
    }
    cv::Mat image = cv::imread(path, flag);
    if (image.empty()) {
        throw LevelError("cannot read picture '" + path + "': not an image OpenCV can decode");
    }
    // The crop arrives in source pixels but the decoded picture is smaller by factor, so position
    // and size are divided alike, rounding down.
    cv::Rect scaled(crop.x / factor, crop.y / factor, crop.width / factor, crop.height / factor);
    // Intersecting with the picture leaves the rectangle unchanged just when it lies wholly
    // inside. The test uses the decoded size, so it also works when ProbeSize could not tell the
    // dimensions.
    if (crop.area() <= 0 || (scaled & cv::Rect(0, 0, image.cols, image.rows)) != scaled) {
        throw LevelError("crop " + std::to_string(crop.x) + "," + std::to_string(crop.y) + " " +
                         std::to_string(crop.width) + " x " + std::to_string(crop.height) + " leaves the picture '" +
                         path + "'");
    }
    // A cropped Mat is a view that keeps the whole decoded photo in memory; the clone lets that be
    // released.
    return image(scaled).clone();
}

cv::Mat Imaging::LoadObject(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        throw LevelError("cannot read object '" + path + "': no such file");
    }
    cv::Mat image = cv::imread(path, cv::IMREAD_UNCHANGED);
    if (image.empty()) {
        throw LevelError("cannot read object '" + path + "': not an image OpenCV can decode");
    }
    if (image.depth() == CV_16U) {
        // 65535 / 257 is exactly 255, so full 16-bit white and full opacity stay full in 8 bits.
        image.convertTo(image, CV_8U, 1.0 / 257.0);
    }
    if (image.channels() != 4) {
        throw LevelError("object '" + path + "' has no transparent background (needs an alpha channel)");
    }
    cv::Mat alpha;
    cv::extractChannel(image, alpha, 3);
    // Pixels with alpha 16 or less do not count as visible, so a faint haze around the object
    // cannot widen the box. Those that fall inside the box keep their alpha.
    cv::Mat visible = alpha > 16;
    cv::Rect box = cv::boundingRect(visible);
    if (box.area() == 0) {
        throw LevelError("object '" + path + "' is fully transparent");
    }
    cv::Mat trimmed = image(box).clone();
    // Objects are never drawn larger than this: shrink once so every later transform is cheap.
    const int cap = 400;
    int longest = std::max(trimmed.cols, trimmed.rows);
    if (longest > cap) {
        double scale = static_cast<double>(cap) / longest;
        // Averaging must weigh colours by alpha, or the hidden colour of transparent pixels would
        // tint the edges. So colours are multiplied by alpha, shrunk, then divided again. A 1000 x
        // 600 object gets scale 0.4 and ends as 400 x 240.
        cv::Mat premultiplied = trimmed.clone();
        for (int y = 0; y < premultiplied.rows; ++y) {
            auto* p = premultiplied.ptr<cv::Vec4b>(y);
            for (int x = 0; x < premultiplied.cols; ++x) {
                for (int c = 0; c < 3; ++c) {
                    p[x][c] = static_cast<unsigned char>(p[x][c] * p[x][3] / 255);
                }
            }
        }
        cv::Mat small;
        cv::resize(premultiplied, small, cv::Size(), scale, scale, cv::INTER_AREA);
        for (int y = 0; y < small.rows; ++y) {
            auto* p = small.ptr<cv::Vec4b>(y);
            for (int x = 0; x < small.cols; ++x) {
                // Fully transparent pixels are skipped to avoid dividing by zero. The cap at 255
                // absorbs rounding: a colour of 101 over alpha 100 would come out as 257.
                if (p[x][3] > 0) {
                    for (int c = 0; c < 3; ++c) {
                        p[x][c] = static_cast<unsigned char>(std::min(255, p[x][c] * 255 / p[x][3]));
                    }
                }
            }
        }
        trimmed = small;
    }
    return trimmed;
}

cv::Mat Imaging::CoverResize(const cv::Mat& image, int width, int height) {
    double target = static_cast<double>(width) / height;
    double aspect = static_cast<double>(image.cols) / image.rows;
    cv::Rect crop(0, 0, image.cols, image.rows);
    // A picture too wide for the target loses columns on both sides, one too tall loses rows at
    // top and bottom. For 1600 x 900 into 600 x 400 the crop is 1350 wide and starts at x = 125.
    if (aspect > target) {
        crop.width = static_cast<int>(std::lround(image.rows * target));
        crop.x = (image.cols - crop.width) / 2;
    } else if (aspect < target) {
        crop.height = static_cast<int>(std::lround(image.cols / target));
        crop.y = (image.rows - crop.height) / 2;
    }
    cv::Mat out;
    int interpolation = crop.width > width ? cv::INTER_AREA : cv::INTER_CUBIC;
    cv::resize(image(crop), out, cv::Size(width, height), 0, 0, interpolation);
    return out;
}

ShownPicture Imaging::MakeShown(const cv::Mat& picture) {
    ShownPicture shown;
    cv::Mat small = CoverResize(picture, SHOWN_WIDTH, SHOWN_HEIGHT);
    shown.jpeg = EncodeJpeg(small, JPEG_QUALITY);
    // The base is rebuilt from the packed bytes rather than from the clean picture, so it carries
    // the same JPEG artefacts as the copy that is shipped.
    cv::Mat decoded = cv::imdecode(shown.jpeg, cv::IMREAD_COLOR);
    cv::resize(decoded, shown.base, cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT), 0, 0, cv::INTER_LINEAR);
    return shown;
}

void Imaging::Vignette(cv::Mat& part, double strength, cv::Point offset, cv::Size full) {
    if (strength <= 0) {
        return;
    }
    double cx = full.width / 2.0, cy = full.height / 2.0, far = cx * cx + cy * cy;
    for (int y = 0; y < part.rows; ++y) {
        auto* p = part.ptr<cv::Vec3b>(y);
        double dy = (y + offset.y - cy) * (y + offset.y - cy);
        for (int x = 0; x < part.cols; ++x) {
            double dx = x + offset.x - cx;
            // Squared distance from the centre over that of the corner, so r is 1 at the corner
            // and darkening grows with the fourth power of distance. At strength 0.3 a corner
            // keeps 0.7 of its value, while a point halfway there has r = 0.25 and keeps about
            // 0.98.
            double r = (dx * dx + dy) / far;
            double k = 1.0 - strength * r * r;
            for (int c = 0; c < 3; ++c) {
                p[x][c] = static_cast<unsigned char>(p[x][c] * k + 0.5);
            }
        }
    }
}

cv::Mat Imaging::ToLab(const cv::Mat& bgr) {
    cv::Mat f;
    // For float input cvtColor expects 0..1, and the result then has true Lab units without 8-bit
    // rounding.
    bgr.convertTo(f, CV_32F, 1.0 / 255.0);
    cv::Mat lab;
    cv::cvtColor(f, lab, cv::COLOR_BGR2Lab);
    return lab;
}

cv::Mat Imaging::DeltaE(const cv::Mat& a, const cv::Mat& b) {
    // Euclidean distance over L, a and b: channel differences of 3, 4 and 0 give 5. Both pictures
    // must have the same size.
    cv::Mat diff = ToLab(a) - ToLab(b);
    cv::Mat squared = diff.mul(diff);
    std::vector<cv::Mat> channels;
    cv::split(squared, channels);
    cv::Mat sum = channels[0] + channels[1] + channels[2];
    cv::Mat out;
    cv::sqrt(sum, out);
    return out;
}

cv::Mat Imaging::Feather(const cv::Mat& mask, int grow, int soft) {
    cv::Mat out = cv::Mat::zeros(mask.size(), CV_8U);
    cv::Rect box = cv::boundingRect(mask);
    if (box.area() == 0) {
        return out;
    }
    // Work only around the marked pixels: masks are picture-sized but edits are small.
    int margin = grow + 2 * soft + 2;
    cv::Rect roi = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) &
                   cv::Rect(cv::Point(), mask.size());
    // Cloned because the dilation and blur below work in place and must not alter the caller's
    // mask.
    cv::Mat part = mask(roi).clone();
    if (grow > 0) {
        cv::dilate(part, part, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * grow + 1, 2 * grow + 1)));
    }
    if (soft > 0) {
        cv::GaussianBlur(part, part, cv::Size(0, 0), soft / 2.0);
    }
    part.copyTo(out(roi));
    return out;
}

void Imaging::Blend(cv::Mat& dst, const cv::Mat& src, const cv::Mat& weight) {
    CV_Assert(dst.size() == src.size() && dst.size() == weight.size() && dst.type() == CV_8UC3 &&
              src.type() == CV_8UC3);
    // The assertion does not cover the weight's type: it must be single-channel 8-bit. Rows and
    // columns outside its non-zero box are not visited.
    cv::Rect box = cv::boundingRect(weight);
    for (int y = box.y; y < box.y + box.height; ++y) {
        auto* d = dst.ptr<cv::Vec3b>(y);
        const auto* s = src.ptr<cv::Vec3b>(y);
        const auto* w = weight.ptr<unsigned char>(y);
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (w[x] == 0) {
                continue;
            }
            int a = w[x];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to nearest. Weight 255 gives exactly the source; weight 128
                // between 100 and 200 gives 38427 / 255 = 150.
                d[x][c] = static_cast<unsigned char>((d[x][c] * (255 - a) + s[x][c] * a + 127) / 255);
            }
        }
    }
}

void Imaging::DrawSprite(cv::Mat& dst, const cv::Mat& sprite, cv::Point at, double opacity) {
    // Clipped in picture coordinates, with at subtracted again to find the sprite pixel. At x =
    // -10 drawing starts in picture column 0 with sprite column 10; a sprite wholly outside leaves
    // an empty target and no work.
    cv::Rect target = cv::Rect(at, sprite.size()) & cv::Rect(0, 0, dst.cols, dst.rows);
    for (int y = target.y; y < target.y + target.height; ++y) {
        auto* d = dst.ptr<cv::Vec3b>(y);
        const auto* s = sprite.ptr<cv::Vec4b>(y - at.y);
        for (int x = target.x; x < target.x + target.width; ++x) {
            const cv::Vec4b& p = s[x - at.x];
            double a = p[3] / 255.0 * opacity;
            if (a <= 0) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                d[x][c] = cv::saturate_cast<unsigned char>(d[x][c] * (1 - a) + p[c] * a);
            }
        }
    }
}

void Imaging::DrawShadow(cv::Mat& dst, const cv::Mat& shadow, cv::Point at, double opacity) {
    cv::Rect target = cv::Rect(at, shadow.size()) & cv::Rect(0, 0, dst.cols, dst.rows);
    for (int y = target.y; y < target.y + target.height; ++y) {
        auto* d = dst.ptr<cv::Vec3b>(y);
        const auto* s = shadow.ptr<unsigned char>(y - at.y);
        for (int x = target.x; x < target.x + target.width; ++x) {
            // Full shadow at opacity 0.5 halves a pixel, 200 to 100, and a mask value of 0 leaves
            // it as it was.
            double k = 1.0 - opacity * s[x - at.x] / 255.0;
            for (int c = 0; c < 3; ++c) {
                d[x][c] = static_cast<unsigned char>(d[x][c] * k);
            }
        }
    }
}

cv::Mat Imaging::DetailMap(const cv::Mat& bgr) {
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::Mat gx, gy, magnitude;
    cv::Sobel(gray, gx, CV_32F, 1, 0, 3);
    cv::Sobel(gray, gy, CV_32F, 0, 1, 3);
    cv::magnitude(gx, gy, magnitude);
    cv::Mat detail;
    // Averaging edge strength over 41 x 41 pixels turns single edges into a measure of the
    // surrounding area.
    cv::boxFilter(magnitude, detail, CV_32F, cv::Size(41, 41));
    // Scale so that a plainly textured region reaches 1 whatever the photo's contrast.
    cv::Mat sorted = detail.reshape(1, 1).clone();
    cv::sort(sorted, sorted, cv::SORT_ASCENDING);
    float high = sorted.at<float>(0, static_cast<int>(sorted.cols * 0.95));
    // The 95th percentile maps to 1, and stronger values are clipped below. The floor of 40 keeps
    // a nearly flat photo low: if that percentile is 10, it scores 0.25 rather than 1.
    float scale = 1.0f / std::max(high, 40.0f);
    detail *= scale;
    cv::min(detail, 1.0, detail);
    return detail;
}

cv::Mat Imaging::TransformSprite(const cv::Mat& sprite, double size, double degrees, bool mirror) {
    cv::Mat src = sprite;
    if (mirror) {
        cv::flip(sprite, src, 1);
    }
    double scale = size / std::max(src.cols, src.rows);
    cv::Point2f centre(src.cols / 2.0f, src.rows / 2.0f);
    cv::Mat m = cv::getRotationMatrix2D(centre, degrees, scale);
    cv::Rect2f bounds =
        cv::RotatedRect(cv::Point2f(), cv::Size2f(src.cols * scale, src.rows * scale), degrees).boundingRect2f();
    // The matrix turns the sprite about its own centre; this shift moves that centre to the middle
    // of the rotated bounding box, so no corner lands at negative coordinates.
    m.at<double>(0, 2) += bounds.width / 2.0 - centre.x;
    m.at<double>(1, 2) += bounds.height / 2.0 - centre.y;
    cv::Size outSize(static_cast<int>(std::ceil(bounds.width)) + 2, static_cast<int>(std::ceil(bounds.height)) + 2);
    // Premultiply so the transparent background does not bleed into the edges.
    cv::Mat premultiplied;
    src.convertTo(premultiplied, CV_32FC4);
    std::vector<cv::Mat> ch;
    cv::split(premultiplied, ch);
    for (int c = 0; c < 3; ++c) {
        ch[c] = ch[c].mul(ch[3] / 255.0);
    }
    cv::merge(ch, premultiplied);
    cv::Mat warped;
    int interpolation = scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR;
    if (scale < 0.5) {
        // Shrink first so a large stamp keeps its detail without aliasing.
        cv::Mat shrunk;
        cv::resize(premultiplied, shrunk, cv::Size(), scale, scale, cv::INTER_AREA);
        cv::Point2f c2(shrunk.cols / 2.0f, shrunk.rows / 2.0f);
        // The shrink has already applied the scale, so the matrix is rebuilt with scale 1 around
        // the smaller picture's centre. Reusing the earlier one would scale twice.
        m = cv::getRotationMatrix2D(c2, degrees, 1.0);
        m.at<double>(0, 2) += outSize.width / 2.0 - c2.x;
        m.at<double>(1, 2) += outSize.height / 2.0 - c2.y;
        cv::warpAffine(shrunk, warped, m, outSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    } else {
        cv::warpAffine(premultiplied, warped, m, outSize, interpolation, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    }
    cv::split(warped, ch);
    // The small floor prevents division by zero; where alpha is 0 the premultiplied colour is 0 as
    // well and stays so.
    cv::Mat safeAlpha = cv::max(ch[3], 1e-3f);
    for (int c = 0; c < 3; ++c) {
        ch[c] = ch[c].mul(255.0 / safeAlpha);
    }
    cv::merge(ch, warped);
    cv::Mat out;
    warped.convertTo(out, CV_8UC4);
    return out;
}

std::vector<unsigned char> Imaging::EncodePng(const cv::Mat& image) {
    std::vector<unsigned char> bytes;
    if (!cv::imencode(".png", image, bytes, {cv::IMWRITE_PNG_COMPRESSION, 9})) {
        throw LevelError("PNG encoding failed");
    }
    return bytes;
}

std::vector<unsigned char> Imaging::EncodeJpeg(const cv::Mat& image, int quality) {
    std::vector<unsigned char> bytes;
    // Optimised Huffman tables cost some encoding time and make the file smaller without changing
    // the decoded pixels.
    if (!cv::imencode(".jpg", image, bytes, {cv::IMWRITE_JPEG_QUALITY, quality, cv::IMWRITE_JPEG_OPTIMIZE, 1})) {
        throw LevelError("JPEG encoding failed");
    }
    return bytes;
}

}  // namespace levelgen
