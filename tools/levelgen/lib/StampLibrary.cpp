/*
 * Keeps each decoded stamp by path for the library's lifetime; returned references survive later
 * insertions.
 */
#include "StampLibrary.h"

#include "Imaging.h"

namespace levelgen {

const cv::Mat& StampLibrary::Get(const std::string& path) {
    auto found = stamps.find(path);
    if (found != stamps.end()) {
        return found->second;
    }
    return stamps.emplace(path, Imaging::LoadObject(path)).first->second;
}

}  // namespace levelgen
