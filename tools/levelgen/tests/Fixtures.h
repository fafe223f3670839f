#pragma once

#include "LevelTypes.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <random>
#include <string>

namespace levelgen::test {

// A busy "photo": flat sky above `skyRows`, many small coloured objects on a grainy ground below.
inline cv::Mat BusyPicture(int width = 1200, int height = 800, int skyRows = 300, unsigned seed = 7) {
    cv::Mat picture(height, width, CV_8UC3, cv::Scalar(200, 170, 120));
    std::mt19937 rng(seed);
    cv::Mat ground = picture(cv::Rect(0, skyRows, width, height - skyRows));
    cv::Mat noise(ground.size(), CV_8UC3);
    cv::RNG grain(seed);  // a local generator: the global one would make each fixture different
    grain.fill(noise, cv::RNG::UNIFORM, cv::Scalar(60, 80, 90), cv::Scalar(110, 130, 140));
    noise.copyTo(ground);
    std::uniform_int_distribution<int> x(20, width - 20), y(skyRows + 20, height - 20), r(22, 40), c(0, 255);
    for (int i = 0; i < 150; ++i) {
        cv::Scalar colour(c(rng), c(rng), c(rng));
        if (i % 2 == 0) {
            cv::circle(picture, {x(rng), y(rng)}, r(rng), colour, cv::FILLED);
        } else {
            int s = r(rng);
            cv::rectangle(picture, cv::Rect(x(rng), y(rng), s * 2, s), colour, cv::FILLED);
        }
    }
    return picture;
}

// The ground of a BusyPicture with the default sky, in picture pixels: where added objects may stand.
inline Surface BusyGround() {
    Surface ground;
    ground.area = cv::Rect(0, 280, PICTURE_WIDTH, PICTURE_HEIGHT - 280);
    return ground;
}

// A round object with a transparent background.
inline cv::Mat Disc(cv::Scalar colour) {
    cv::Mat object(60, 60, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    cv::circle(object, {30, 30}, 25, colour, cv::FILLED);
    return object;
}

// A fresh empty folder under the system's temporary folder.
inline std::filesystem::path TempFolder(const std::string& name) {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("levelgen_test_" + name);
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// A small object with a transparent background: a filled shape of one colour, written as PNG.
inline std::string WriteStamp(const std::filesystem::path& folder, const std::string& name, cv::Scalar colour,
                              bool square) {
    cv::Mat stamp(120, 90, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    if (square) {
        cv::rectangle(stamp, cv::Rect(10, 10, 70, 100), colour, cv::FILLED);
        cv::rectangle(stamp, cv::Rect(10, 10, 30, 40), cv::Scalar(20, 20, 20, 255), cv::FILLED);
    } else {
        cv::ellipse(stamp, cv::Point(45, 60), cv::Size(40, 55), 0, 0, 360, colour, cv::FILLED);
        cv::circle(stamp, cv::Point(30, 40), 12, cv::Scalar(250, 250, 250, 255), cv::FILLED);
    }
    std::string path = (folder / (name + ".png")).string();
    cv::imwrite(path, stamp);
    return path;
}

}  // namespace levelgen::test
