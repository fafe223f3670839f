#pragma once

#include <opencv2/core.hpp>

#include <map>
#include <string>

namespace levelgen {

// Stamps read once per run: a batch of levels shares the decoded, trimmed objects.
class StampLibrary {
public:
    // The trimmed BGRA object at `path`, decoded on first use.
    const cv::Mat& Get(const std::string& path);

private:
    std::map<std::string, cv::Mat> stamps;
};

}  // namespace levelgen
