#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace levelgen {

// The shown picture as it is packed (JPEG bytes) and as the game draws it (upscaled).
struct ShownPicture {
    std::vector<unsigned char> jpeg;
    cv::Mat base;
};

// Image helpers shared by the editors, the composer and the writers.
class Imaging {
public:
    // Reads a colour picture; throws LevelError naming the file when it cannot.
    static cv::Mat LoadColour(const std::string& path);

    // Reads a colour picture decoded at the smallest power-of-two reduction whose 3:2 middle still
    // covers `cover` (a 20-megapixel photo decodes at an eighth of the cost this way).
    static cv::Mat LoadColourCovering(const std::string& path, cv::Size cover);

    // Reads the part `crop` (source pixels) of a colour picture, decoded at the smallest reduction whose
    // crop still covers `cover`; throws LevelError when the crop leaves the picture.
    static cv::Mat LoadColourCrop(const std::string& path, cv::Rect crop, cv::Size cover);

    // The pixel size of a JPEG or PNG file read from its header, or an empty size when unknown.
    static cv::Size ProbeSize(const std::string& path);

    // Reads a picture with a transparent background, trimmed to its visible part.
    static cv::Mat LoadObject(const std::string& path);

    // Crops the middle to the target's aspect ratio and resizes to it.
    static cv::Mat CoverResize(const cv::Mat& image, int width, int height);

    // Packs a picture of any 3:2 size as the 1024 x 683 JPEG and the 1080 x 720 copy the game shows.
    static ShownPicture MakeShown(const cv::Mat& picture);

    // Darkens towards the corners of a `full`-sized picture (1 - strength at a corner); `part` is the
    // piece of that picture whose top-left corner sits at `offset`.
    static void Vignette(cv::Mat& part, double strength, cv::Point offset, cv::Size full);

    // Float Lab (L 0..100) of an 8-bit BGR picture.
    static cv::Mat ToLab(const cv::Mat& bgr);

    // Per-pixel CIE76 distance of two BGR pictures of one size (CV_32F).
    static cv::Mat DeltaE(const cv::Mat& a, const cv::Mat& b);

    // Grows a hard mask by `grow` pixels and softens its edge over `soft` pixels.
    static cv::Mat Feather(const cv::Mat& mask, int grow, int soft);

    // dst := dst * (1 - w) + src * w with the 8-bit weight mask w.
    static void Blend(cv::Mat& dst, const cv::Mat& src, const cv::Mat& weight);

    // Draws a BGRA sprite onto a BGR picture with its top-left corner at `at` (clipped).
    static void DrawSprite(cv::Mat& dst, const cv::Mat& sprite, cv::Point at, double opacity = 1.0);

    // Darkens a BGR picture under an 8-bit shadow mask placed at `at`.
    static void DrawShadow(cv::Mat& dst, const cv::Mat& shadow, cv::Point at, double opacity);

    // How detailed each part of the picture is, 0..1 (CV_32F): edges and texture score high, sky low.
    static cv::Mat DetailMap(const cv::Mat& bgr);

    // Scales and rotates a BGRA sprite so its longest side is `size` pixels (and mirrors it).
    static cv::Mat TransformSprite(const cv::Mat& sprite, double size, double degrees, bool mirror);

    // Encodes a picture as PNG (strongest compression) or throws.
    static std::vector<unsigned char> EncodePng(const cv::Mat& image);

    // Encodes a picture as JPEG at the given quality or throws.
    static std::vector<unsigned char> EncodeJpeg(const cv::Mat& image, int quality);
};

}  // namespace levelgen
