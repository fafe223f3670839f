#pragma once

#include "DifferencePlanner.h"
#include "Random.h"

#include <nlohmann/json_fwd.hpp>
#include <opencv2/core.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// One placed object of a composed scene.
struct SceneObject {
    int stamp = 0;        // index into the scene's stamps
    cv::Point2d centre;   // picture pixels
    double size = 80;     // longest side in pixels
    double rotation = 0;  // degrees, counter-clockwise
    bool mirror = false;
    double hue = 0;       // hue turn in degrees, 0 keeps the object's colours
};

// A composed scene: a background and photographed objects with soft shadows, laid out from a manifest.
class Scene {
public:
    enum class Layout { Scatter, Ground, Shelf };

    // Lays out the scene described by a compose manifest; paths are relative to `folder`.
    static Scene FromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder, Random& random);

    // Draws the scene with the given objects (the scene's own ones or an edited copy).
    cv::Mat Render(const std::vector<SceneObject>& objects) const;

    // Candidate centres for differences: the changeable objects and free places, in a seeded order.
    std::vector<cv::Point> Candidates(Random& random) const;

    // An edit of one kind ("remove", "recolour", "swap", "mirror", "move", "add") against `shown`;
    // `stampPath` picks the object that "add" and "swap" bring in (empty: one from the pool).
    EditFunction Edit(const std::string& kind, const std::string& stampPath, const cv::Mat& shown);

    const std::vector<SceneObject>& Objects() const { return objects; }
    Layout GetLayout() const { return layout; }
    const std::vector<std::string>& SourceFiles() const { return sources; }

private:
    struct Stamp {
        std::string path;
        cv::Mat image; // BGRA, trimmed
    };

    int AddStamp(const std::string& path);
    const cv::Mat& Sprite(const SceneObject& object) const;
    const cv::Mat& Shadow(const SceneObject& object, int which, double sigma, int pad) const;
    cv::Rect Footprint(const SceneObject& object) const;
    double BaseY(const SceneObject& object) const;
    std::vector<SceneObject> Sorted(std::vector<SceneObject> list) const;
    void DrawObject(cv::Mat& canvas, const SceneObject& object) const;
    std::optional<EditResult> Apply(const std::vector<SceneObject>& edited, const std::vector<cv::Rect>& touched,
                                    const std::string& kind, const SceneObject& focus, const cv::Mat& shown) const;
    int ObjectAt(cv::Point centre) const;

    Layout layout = Layout::Scatter;
    cv::Mat background;
    double horizon = 0;
    std::vector<int> shelves;
    std::vector<Stamp> stamps;
    std::vector<int> pool;
    std::vector<SceneObject> objects;
    std::vector<std::string> sources;
    double maxChangeableSize = 118;
    mutable std::map<std::string, cv::Mat> spriteCache;
    mutable cv::Mat original;
};

} // namespace levelgen
