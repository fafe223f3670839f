#pragma once

#include "DifferencePlanner.h"
#include "Random.h"

#include <nlohmann/json_fwd.hpp>
#include <opencv2/core.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

class StampLibrary;

// One placed object of a composed scene.
struct SceneObject {
    int stamp = 0;        // index into the scene's stamps
    cv::Point2d centre;   // picture pixels
    double size = 80;     // longest side in pixels
    double rotation = 0;  // degrees, counter-clockwise
    bool mirror = false;
    double hue = 0;      // hue turn in degrees, 0 keeps the object's colours
    double shade = 1.0;  // brightness factor: objects at the back of a shelf sit in its shadow
};

// A composed scene: a background and photographed objects with soft shadows, laid out from a manifest.
class Scene {
public:
    enum class Layout { Scatter, Ground, Shelf };

    // What one stamp is: its picture graded to the scene and what edits it suits.
    struct Stamp {
        std::string path;
        cv::Mat image;           // BGRA, trimmed, graded to the background
        double cm = 0;           // real-world longest side, 0 when unknown
        double typicalSize = 0;  // pixels, used when an edit brings the stamp in
        double saturation = 0;   // mean HSV saturation of its visible pixels (0..255)
        double asymmetry = 0;    // share of its outline that changes when mirrored (0..1)
    };

    // Lays out the scene described by a compose manifest; paths are relative to `folder`.
    // Stamps come from `library` when given, so a batch decodes each one once.
    static Scene FromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder, Random& random,
                              StampLibrary* library = nullptr);

    // Draws the scene with the given objects (the scene's own ones or an edited copy).
    cv::Mat Render(const std::vector<SceneObject>& objects) const;

    // Draws only `region` of the scene (the same pixels Render gives there).
    cv::Mat RenderRegion(const std::vector<SceneObject>& objects, cv::Rect region) const;

    // Candidate centres for differences: the changeable objects and free places, in a seeded order.
    std::vector<cv::Point> Candidates(Random& random) const;

    // An edit of one kind ("remove", "recolour", "swap", "mirror", "move", "add") against `shown`;
    // `stampPath` picks the object that "add" and "swap" bring in (empty: one from the pool).
    EditFunction Edit(const std::string& kind, const std::string& stampPath, const cv::Mat& shown);

    // Where the object is drawn (its sprite's box in picture pixels).
    cv::Rect SpriteRect(const SceneObject& object) const;

    // The y of the object's lowest visible row: where it touches the surface it stands on.
    double BaseY(const SceneObject& object) const;

    // Where an object brought in by an edit stands (its gap to the nearest surface of the layout) and the
    // size the scene's scale gives it, for the level gates.
    levelgates::Placement PlacementOf(const SceneObject& object) const;

    // Share of the object's own pixels that no other object covers.
    double VisibleShare(size_t index) const { return visible.at(index); }

    // True when an edit may touch this object: its size is in the level's edit range and it is mostly in view.
    bool Changeable(size_t index) const;

    const std::vector<SceneObject>& Objects() const { return objects; }
    const std::vector<Stamp>& Stamps() const { return stamps; }
    Layout GetLayout() const { return layout; }
    double Horizon() const { return horizon; }
    const std::vector<int>& ShelfTops() const { return shelves; }
    const std::vector<std::string>& SourceFiles() const { return sources; }

    // Height of a shelf plank's top face and of its front edge, in pixels.
    static constexpr int PLANK_TOP = 14;
    static constexpr int PLANK_FRONT = 18;
    // Width of the shelf's side posts; objects stand inside them.
    static constexpr int POST_WIDTH = 24;

private:
    int AddStamp(const std::string& path, double cm, double typicalSize);
    cv::Mat Surface(const std::string& image, cv::Size size, const std::string& tint,
                    const std::filesystem::path& folder, std::uint32_t salt);
    void Grade(Stamp& stamp) const;
    const cv::Mat& Sprite(const SceneObject& object) const;
    const cv::Mat& Shadow(const SceneObject& object, int which, double sigma, int pad) const;
    cv::Rect DrawBounds(const SceneObject& object) const;
    std::vector<SceneObject> Sorted(std::vector<SceneObject> list) const;
    void DrawObject(cv::Mat& canvas, const SceneObject& object, cv::Point offset) const;
    std::optional<EditResult> Apply(const std::vector<SceneObject>& edited, const std::vector<cv::Rect>& touched,
                                    const std::string& kind, const SceneObject& focus, const cv::Mat& shown) const;
    int ObjectAt(cv::Point centre) const;
    double CoveredShare(const SceneObject& object, int except) const;
    double CoveredShareOf(cv::Rect box, int except, bool frontOnly = false) const;
    std::optional<SceneObject> PlaceOnSurface(SceneObject object, cv::Point centre) const;
    double SizeFor(int stamp, Random& random) const;
    double PixelsFor(double cm) const;
    void BuildShelves(const nlohmann::json& layoutJson, const std::filesystem::path& folder);
    void BuildFloor(const nlohmann::json& floorJson, const std::filesystem::path& folder);
    void MeasureVisibility();

    Layout layout = Layout::Scatter;
    std::uint32_t seed = 1;  // the manifest's seed: drawn surfaces follow it
    cv::Mat background;
    double vignette = 0;
    double grade = 0;
    double scale = 0;     // pixels for one centimetre, 0 when the manifest gives pixel sizes
    double exponent = 1;  // pixels = scale * cm ^ exponent
    double horizon = 0;   // ground: the line objects stand below
    int shelfRows = 1;
    std::vector<int> shelves;
    std::vector<Stamp> stamps;
    std::vector<int> pool;
    std::vector<SceneObject> objects;
    std::vector<double> visible;
    std::vector<std::string> sources;
    double editMin = 0, editMax = 1e9;
    bool preferBusy = false;
    bool preferCalm = false;
    double hueMin = 110, hueMax = 250;  // how far recolours turn an object round the colour wheel (degrees)
    cv::Scalar backgroundLab;           // mean L, a, b of the background
    StampLibrary* library = nullptr;
    mutable std::map<std::string, cv::Mat> spriteCache;
    mutable cv::Mat original;
};

}  // namespace levelgen
