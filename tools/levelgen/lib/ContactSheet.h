#pragma once

#include <opencv2/core.hpp>

#include <filesystem>

namespace levelgen {

// Draws one level's review sheet from its written assets: both copies side by side, differences numbered.
class ContactSheet {
public:
    // Rebuilds the level's two copies from the pack, the template and the patches, as the game would show them.
    static cv::Mat FromAssets(const std::filesystem::path& assets, const std::filesystem::path& measured, int levelId);
};

}  // namespace levelgen
