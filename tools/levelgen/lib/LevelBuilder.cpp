/*
 * Builds a Level from one of three sources: a photo with planned edits, a scene composed from a
 * manifest, or an original and its edited twin. A photo manifest is first turned into a
 * PhotoRequest, which FromPhoto then checks and builds. The photo and scene paths both make the
 * base with Imaging::MakeShown, collect one EditSlot per difference, let a DifferencePlanner place
 * them, and shuffle the result in Finish. One seeded Random runs through those steps, so their
 * order is part of what a seed produces. The pair path uses no randomness: it detects differences
 * and blends the edited pixels into a copy of the base.
 */
#include "LevelBuilder.h"

#include "DifferencePlanner.h"
#include "Imaging.h"
#include "PairDetector.h"
#include "PhotoEditor.h"
#include "Random.h"
#include "Scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace levelgen {

namespace {

void CheckId(int id) {
    if (id < 1 || id > 999) {
        throw LevelError("level id " + std::to_string(id) + " is outside 1..999");
    }
}

// Applied to a photo's requested count, to the length of a scene's difference list and to the
// limit handed to the pair detector.
void CheckCount(int count) {
    if (count < 1 || count > MAX_DIFFERENCES) {
        throw LevelError("a level has 1 to " + std::to_string(MAX_DIFFERENCES) + " differences, not " +
                         std::to_string(count));
    }
}

// Numbers the differences in a seeded order so clues do not always sit on the first one.
void Finish(Level& level, std::vector<Difference> differences, Random& random) {
    // Draws from the same generator as the planning before it, so it has to stay last to keep a
    // seed's placement unchanged.
    random.Shuffle(differences);
    level.differences = std::move(differences);
    // Rated from the stored list, since the argument has been moved from by now.
    level.difficulty = VisibilityRule::LevelDifficulty(level.differences);
}

// Credit is optional: a missing block or member leaves empty strings. A member of the wrong type
// throws a JSON exception, which both callers turn into a LevelError.
Credit ReadCredit(const nlohmann::json& manifest) {
    Credit credit;
    if (manifest.contains("credit")) {
        const nlohmann::json& c = manifest.at("credit");
        credit.author = c.value("author", "");
        credit.url = c.value("url", "");
        credit.licence = c.value("licence", "");
    }
    return credit;
}

// Relative paths count from the given folder, not from the working directory; absolute ones pass
// through.
std::string Resolve(const std::filesystem::path& folder, const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p.string() : (folder / p).string();
}

}  // namespace

// Slots are filled in a fixed order: authored spots, then clue objects, then free slots up to the
// count. With a count of 5, one spot and two clues, two free slots remain. The cheap checks come
// first, before the picture is encoded.
Level LevelBuilder::FromPhoto(const PhotoRequest& request) {
    CheckId(request.id);
    CheckCount(request.count);
    if (static_cast<int>(request.clues.size()) > request.count) {
        throw LevelError("more clue objects than differences");
    }
    // Compared with the shown size, not the larger base, so a photo that fits the packed JPEG is
    // accepted even if the base has to be upscaled from it.
    if (request.photo.cols < SHOWN_WIDTH || request.photo.rows < SHOWN_HEIGHT) {
        throw LevelError("picture " + std::to_string(request.photo.cols) + " x " + std::to_string(request.photo.rows) +
                         " is smaller than 1024 x 683");
    }
    Random random(request.seed);
    Level level;
    level.id = request.id;
    level.credit = request.credit;
    level.source = request.source;
    ShownPicture shown = Imaging::MakeShown(request.photo);
    level.shownJpeg = shown.jpeg;
    // The planner works on this base, the decoded and enlarged JPEG, and not on the sharper source
    // photo.
    level.base = shown.base;

    // Mirrored and cloned details are texture edits a player cannot fairly find: only on request.
    std::vector<std::string> kinds =
        request.edits.empty() ? std::vector<std::string>{"recolour", "remove", "add"} : request.edits;
    // Names must match exactly, and one that is not tested below adds nothing to the list.
    auto allowed = [&](const std::string& kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    std::vector<EditFunction> standard;
    if (allowed("recolour")) {
        // Recolour and remove go in twice, mirror and clone once, and each extra object adds one
        // entry of its own. With the default edits and three extras the list holds seven entries.
        standard.insert(standard.end(), 2, PhotoEditor::Recolour);
    }
    if (allowed("remove")) {
        standard.insert(standard.end(), 2, PhotoEditor::Remove);
    }
    if (allowed("mirror")) {
        standard.push_back(PhotoEditor::Mirror);
    }
    if (allowed("clone")) {
        standard.push_back(PhotoEditor::Clone);
    }
    if (allowed("add")) {
        for (const ObjectRequest& extra : request.extras) {
            standard.push_back(PhotoEditor::AddObject(extra.object, extra.minSize, extra.maxSize, request.surfaces,
                                                      request.scale * extra.cm));
        }
    }
    // Reached for instance when only "add" is allowed but no extra objects were given. It applies
    // even if spots and clues would fill the whole count.
    if (standard.empty()) {
        throw LevelError("no edits allowed for this photo");
    }
    std::vector<EditSlot> slots;
    for (const PhotoSpot& spot : request.spots) {
        EditSlot slot;
        slot.clueKey = spot.clueKey;
        if (spot.kind == "recolour") {
            slot.edits.push_back(PhotoEditor::RecolourObject(spot.box, spot.hue));
            // Top-left plus bottom-right, halved, is the middle of the box: 100,200 sized 40 x 60
            // gives 120,230.
            slot.at = (spot.box.tl() + spot.box.br()) / 2;
        } else if (spot.kind == "remove") {
            slot.edits.push_back(PhotoEditor::RemoveObject(spot.box));
            slot.at = (spot.box.tl() + spot.box.br()) / 2;
        } else if (spot.kind == "add") {
            levelgates::Placement placement;
            placement.surfaceGap = SurfaceGap(request.surfaces, spot.foot);
            placement.size = spot.size;
            // Pixels per centimetre times the object's real size. It is 0 when the manifest leaves
            // out either number.
            placement.expectedSize = request.scale * spot.cm;
            slot.edits.push_back(PhotoEditor::PlaceObject(spot.object, spot.foot, spot.size, spot.mirror, placement));
            // The foot is where the object stands and y grows downwards, so half the size is
            // subtracted to aim at its middle: foot 300,500 with size 60 gives 300,470.
            slot.at = spot.foot - cv::Point(0, static_cast<int>(spot.size / 2));
        } else {
            throw LevelError("unknown photo spot kind '" + spot.kind + "' (recolour, remove, add)");
        }
        slots.push_back(std::move(slot));
    }
    // Spots and clues were not weighed together before. Without this check the filling loop below
    // would simply not run and the level would get more slots than its count.
    if (static_cast<int>(slots.size() + request.clues.size()) > request.count) {
        throw LevelError("more authored differences and clue objects than the level's count");
    }
    for (const ObjectRequest& clue : request.clues) {
        // Holds a single edit, so a clue slot offers no alternative to its own object. The
        // position is left at its default, unlike that of a spot.
        slots.push_back({{PhotoEditor::AddObject(clue.object, clue.minSize, clue.maxSize, request.surfaces,
                                                 request.scale * clue.cm)},
                         clue.clueKey});
    }
    while (static_cast<int>(slots.size()) < request.count) {
        slots.push_back({standard, ""});
    }
    DifferencePlanner planner;
    // Set before Place runs; planner.edited is read after it, once the edits have been made.
    planner.levelId = level.id;
    cv::Mat detail = Imaging::DetailMap(level.base);
    std::vector<cv::Point> candidates = planner.Candidates(detail, random);
    std::vector<Difference> differences = planner.Place(level.base, candidates, slots, random);
    level.edited = planner.edited;
    Finish(level, std::move(differences), random);
    return level;
}

// Reads and loads but does not judge: the id, the count and the picture size are checked later in
// FromPhoto. JSON errors such as a missing member or a wrong type become a LevelError, and a
// LevelError from the image loaders passes through unchanged.
PhotoRequest LevelBuilder::PhotoRequestFromManifest(const nlohmann::json& manifest,
                                                    const std::filesystem::path& folder) {
    PhotoRequest request;
    try {
        request.id = manifest.at("id").get<int>();
        std::string photo = Resolve(folder, manifest.at("photo").get<std::string>());
        if (manifest.contains("crop")) {
            // A part of a tall or busy photograph: the author frames the level inside it (source pixels).
            auto c = manifest.at("crop").get<std::vector<int>>();
            // The four numbers are x, y, width and height. As in the branch below, the base size
            // is the cover, so the photo is decoded no larger than the level can use, down to an
            // eighth.
            request.photo = Imaging::LoadColourCrop(photo, cv::Rect(c.at(0), c.at(1), c.at(2), c.at(3)),
                                                    cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT));
        } else {
            request.photo = Imaging::LoadColourCovering(photo, cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT));
        }
        request.seed = manifest.value("seed", 1u);
        request.count = manifest.value("count", 5);
        request.credit = ReadCredit(manifest);
        request.source = manifest.value("title", std::filesystem::path(photo).filename().string());
        request.edits = manifest.value("edits", std::vector<std::string>{});
        // Shared by "clues" and "objects". The flag makes "key" mandatory for clues, while plain
        // objects keep an unset key.
        auto objects = [&](const char* member, bool clue) {
            std::vector<ObjectRequest> out;
            for (const nlohmann::json& o : manifest.value(member, nlohmann::json::array())) {
                ObjectRequest r;
                r.object = Imaging::LoadObject(Resolve(folder, o.at("object").get<std::string>()));
                std::vector<double> size = o.value("size", std::vector<double>{50, 85});
                r.minSize = size.at(0);
                // A single number fixes the size: [60] gives 60 for both ends, while [50, 85]
                // gives a range.
                r.maxSize = size.size() > 1 ? size[1] : size[0];
                r.cm = o.value("cm", 0.0);
                if (clue) {
                    r.clueKey = o.at("key").get<std::string>();
                }
                out.push_back(std::move(r));
            }
            return out;
        };
        request.clues = objects("clues", true);
        for (const nlohmann::json& s : manifest.value("spots", nlohmann::json::array())) {
            PhotoSpot spot;
            spot.kind = s.at("kind").get<std::string>();
            // Left empty when the spot carries no clue.
            spot.clueKey = s.value("clue", std::string());
            if (s.contains("box")) {
                auto b = s.at("box").get<std::vector<int>>();
                spot.box = cv::Rect(b.at(0), b.at(1), b.at(2), b.at(3));
            }
            spot.hue = s.value("hue", 150.0);
            // An object brings its foot position with it as a required member, while size, cm and
            // mirror have defaults. An "add" spot without an object is refused here, before any
            // level is built.
            if (s.contains("object")) {
                spot.object = Imaging::LoadObject(Resolve(folder, s.at("object").get<std::string>()));
                auto f = s.at("foot").get<std::vector<int>>();
                spot.foot = cv::Point(f.at(0), f.at(1));
                spot.size = s.value("size", 60.0);
                spot.cm = s.value("cm", 0.0);
                spot.mirror = s.value("mirror", false);
            } else if (spot.kind == "add") {
                throw LevelError("an \"add\" spot needs \"object\" and \"foot\"");
            }
            request.spots.push_back(std::move(spot));
        }
        request.extras = objects("objects", false);
        request.scale = manifest.value("scale", 0.0);
        for (const nlohmann::json& surface : manifest.value("surfaces", nlohmann::json::array())) {
            Surface found;
            // A surface is either an area, given as x, y, width and height, or a line from one
            // point to another, which may have fractional coordinates.
            if (surface.contains("area")) {
                auto a = surface.at("area").get<std::vector<int>>();
                found.area = cv::Rect(a.at(0), a.at(1), a.at(2), a.at(3));
            } else {
                auto l = surface.at("line").get<std::vector<double>>();
                found.from = cv::Point2d(l.at(0), l.at(1));
                found.to = cv::Point2d(l.at(2), l.at(3));
            }
            request.surfaces.push_back(found);
        }
    } catch (const nlohmann::json::exception& e) {
        throw LevelError(std::string("bad photo manifest: ") + e.what());
    }
    return request;
}

Level LevelBuilder::FromScene(const nlohmann::json& manifest, const std::filesystem::path& folder,
                              StampLibrary* library) {
    Level level;
    try {
        level.id = manifest.at("id").get<int>();
        CheckId(level.id);
        // Made before the scene because loading the scene already receives it; candidates,
        // placement and the final shuffle follow from the same generator.
        Random random(manifest.value("seed", 1u));
        level.credit = ReadCredit(manifest);
        level.source = manifest.value("title", std::string("composed scene"));
        Scene scene = Scene::FromManifest(manifest, folder, random, library);
        // The scene is rendered with its full set of objects and packed first, as the edits below
        // are given the finished base.
        ShownPicture shown = Imaging::MakeShown(scene.Render(scene.Objects()));
        level.shownJpeg = shown.jpeg;
        level.base = shown.base;

        nlohmann::json wanted = manifest.value("differences", nlohmann::json::array());
        // An absent list and an empty one are treated alike: five differences of any kind.
        if (wanted.empty()) {
            wanted = nlohmann::json::array(
                {{{"kind", "any"}}, {{"kind", "any"}}, {{"kind", "any"}}, {{"kind", "any"}}, {{"kind", "any"}}});
        }
        CheckCount(static_cast<int>(wanted.size()));
        // What "any" may be: the level's own mix (easy levels lean on removals and swaps, hard ones on
        // recolours and moves) or the usual one.
        std::vector<std::string> anyKinds =
            manifest.value("edits", nlohmann::json::object())
                .value("kinds", std::vector<std::string>{"remove", "recolour", "recolour", "swap", "swap", "move",
                                                         "mirror", "add"});
        std::vector<EditSlot> slots;
        for (const nlohmann::json& w : wanted) {
            std::string kind = w.value("kind", std::string("any"));
            std::string image = w.contains("image") ? Resolve(folder, w.at("image").get<std::string>()) : std::string();
            EditSlot slot;
            slot.clueKey = w.value("clue", std::string());
            // An "any" slot gets one edit for every listed kind and ignores an image path; a named
            // kind gets just that edit, with its image if one is given.
            if (kind == "any") {
                for (const std::string& k : anyKinds) {
                    slot.edits.push_back(scene.Edit(k, "", level.base));
                }
            } else {
                slot.edits.push_back(scene.Edit(kind, image, level.base));
            }
            slots.push_back(std::move(slot));
        }
        // Clue slots first: they have the fewest ways to fit.
        std::stable_partition(slots.begin(), slots.end(), [](const EditSlot& s) { return !s.clueKey.empty(); });
        DifferencePlanner planner;
        planner.levelId = level.id;
        std::vector<Difference> differences = planner.Place(level.base, scene.Candidates(random), slots, random);
        level.edited = planner.edited;
        Finish(level, std::move(differences), random);
    } catch (const nlohmann::json::exception& e) {
        throw LevelError(std::string("bad compose manifest: ") + e.what());
    }
    return level;
}

// Takes no seed, and the differences keep the order in which the detector returns them, since
// Finish is not used here.
Level LevelBuilder::FromPair(const cv::Mat& original, const cv::Mat& edited, int id, int maxCount,
                             const Credit& credit) {
    CheckId(id);
    CheckCount(maxCount);
    // Detection runs on the prepared pictures, before any JPEG compression, so packing artefacts
    // cannot be taken for differences.
    auto [a, b] = PairDetector::Prepare(original, edited);
    PairDetector detector;
    detector.maxCount = maxCount;
    std::vector<Difference> differences = detector.Detect(a, b);
    Level level;
    level.id = id;
    level.credit = credit;
    level.source = "edited pair";
    ShownPicture shown = Imaging::MakeShown(a);
    level.shownJpeg = shown.jpeg;
    level.base = shown.base;
    // Starting from a copy of the base makes both pictures identical wherever no mask has weight,
    // so compression noise does not show up as an extra difference.
    level.edited = shown.base.clone();
    for (const Difference& d : differences) {
        // Blend asserts equal sizes, so the prepared picture and each mask must match the base.
        Imaging::Blend(level.edited, b, d.mask);
    }
    level.differences = std::move(differences);
    level.difficulty = VisibilityRule::LevelDifficulty(level.differences);
    return level;
}

}  // namespace levelgen
