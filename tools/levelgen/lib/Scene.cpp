/*
 * Composes a picture from stamps as a JSON manifest describes it, and turns changes to single
 * objects into differences. FromManifest paints the background with its shelves or floor, loads
 * and grades the stamps, places the objects, then measures their visibility and renders the
 * original. Edit returns a function that changes a copy of the object list; Apply renders the
 * touched region again, compares it with the original and blends the changed pixels into the shown
 * picture. Sprites and shadows share one cache keyed by look, not by position. The background must
 * be complete before the first stamp is added, because grading reads its mean colour.
 */
#include "Scene.h"

#include "Imaging.h"
#include "LevelTypes.h"
#include "StampLibrary.h"
#include "Texture.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr double SHADOW_OPACITY = 0.42;
constexpr double MIN_VISIBLE = 0.7;     // an edited object shows at least this much of itself
// Compared with the mean HSV saturation of the stamp's solid pixels, on OpenCV's scale of 0 to
// 255.
constexpr double MIN_SATURATION = 55;   // below this an object has no colour a hue turn could change
constexpr double MIN_ASYMMETRY = 0.16;  // below this a mirrored object looks the same
constexpr int FIT = 104;                // an edited object's box: with its shadow (a fifth more) it still fits a patch

// The result is in OpenCV's blue, green, red order, so the lowest byte comes first: #8A6A4A gives
// (74, 106, 138).
cv::Scalar ParseColour(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') {
        throw LevelError("colour '" + hex + "' is not #RRGGBB");
    }
    int v = std::stoi(hex.substr(1), nullptr, 16);
    return cv::Scalar(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

std::string ResolvePath(const std::filesystem::path& folder, const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p.string() : (folder / p).string();
}

cv::Rect Grow(const cv::Rect& r, int by) { return cv::Rect(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by); }

const cv::Rect PICTURE(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);

// A texture stretched to cover `size`, tiled first when it is smaller.
cv::Mat CoverTexture(const cv::Mat& texture, cv::Size size) {
    return Imaging::CoverResize(texture, size.width, size.height);
}

// Colours a texture to one paint: its light and dark stay, its own colour cast goes.
cv::Mat TintTo(const cv::Mat& texture, cv::Scalar tint) {
    cv::Mat gray;
    cv::cvtColor(texture, gray, cv::COLOR_BGR2GRAY);
    // A pixel of mean grey comes out as exactly the paint, and others scale with it: with a mean
    // of 100 and a channel of 138 the factor is 1.38, so grey 150 becomes 207. The floor of 1
    // keeps a black texture from dividing by zero.
    double mean = std::max(1.0, cv::mean(gray)[0]);
    std::vector<cv::Mat> ch(3);
    for (int c = 0; c < 3; ++c) {
        gray.convertTo(ch[static_cast<size_t>(c)], CV_8U, tint[c] / mean);
    }
    cv::Mat out;
    cv::merge(ch, out);
    return out;
}

// Multiplies the rows (or columns) by a factor that runs evenly from `from` to `to`. Size and type
// stay the same, so convertTo writes into the existing pixels; callers rely on this when they pass
// a view of the background.
void Shade(cv::Mat& part, double from, double to, bool vertical) {
    int n = vertical ? part.rows : part.cols;
    for (int i = 0; i < n; ++i) {
        // The max keeps a strip of one line from dividing by zero; it gets `from`.
        double k = from + (to - from) * i / std::max(1, n - 1);
        cv::Mat line = vertical ? part.row(i) : part.col(i);
        line.convertTo(line, -1, k);
    }
}

}  // namespace

// Makes a surface of the asked size, either drawn (when Texture knows `image` as a kind) or loaded
// from a file. The salt differs per caller (1 background, 2 planks, 3 floor), so surfaces drawn
// from one scene seed do not get the same seed. Loaded files are noted in `sources`; drawn ones
// have no file to note.
cv::Mat Scene::Surface(const std::string& image, cv::Size size, const std::string& tint,
                       const std::filesystem::path& folder, std::uint32_t salt) {
    std::string kind = Texture::KindOf(image);
    if (!kind.empty()) {
        return Texture::Make(kind, size, ParseColour(tint.empty() ? std::string("#8A6A4A") : tint), seed * 101u + salt);
    }
    std::string path = ResolvePath(folder, image);
    cv::Mat texture = Imaging::LoadColourCovering(path, size);
    sources.push_back(path);
    // Checked before the stretch, since afterwards the size no longer tells how far the texture
    // was blown up. The 240 pixel high plank wood, for instance, needs at least 120 rows.
    if (texture.cols < size.width / 2 || texture.rows < size.height / 2) {
        throw LevelError("picture '" + path + "' is too small for its surface (at least half of " +
                         std::to_string(size.width) + " x " + std::to_string(size.height) + ")");
    }
    texture = CoverTexture(texture, size);
    return tint.empty() ? texture : TintTo(texture, ParseColour(tint));
}

// With scale 10 and exponent 0.5, 4 cm gives 20 pixels and 100 cm gives 100, so a 25-fold
// difference in length becomes a 5-fold one. Exponent 1 keeps true proportions.
double Scene::PixelsFor(double cm) const {
    // A compressed power keeps the order of real sizes (a key below a mug below a kettle) while
    // letting small things stay big enough to find and big things small enough to fit.
    return scale * std::pow(cm, exponent);
}

// Returns the index of the stamp for a path, loading it on first use. Objects and the pool store
// that index, so entries must not be removed or reordered. Adding can move the vector's storage,
// so no reference to a Stamp may be held across this call.
int Scene::AddStamp(const std::string& path, double cm, double typicalSize) {
    for (size_t i = 0; i < stamps.size(); ++i) {
        if (stamps[i].path == path) {
            // A later mention can supply a real size that was missing; the typical size and the
            // grading stay as first set.
            if (cm > 0 && stamps[i].cm == 0) {
                stamps[i].cm = cm;
            }
            return static_cast<int>(i);
        }
    }
    Stamp stamp;
    stamp.path = path;
    // Grade writes its result back into the stamp's image, and cv::Mat copies share pixels, so
    // without the clone the library's image would be graded too, and again by the next scene.
    stamp.image = library ? library->Get(path).clone() : Imaging::LoadObject(path);
    stamp.cm = cm;
    // A size given in pixels wins, then one worked out from centimetres, then a plain 75 pixels.
    stamp.typicalSize = typicalSize > 0 ? typicalSize : (cm > 0 && scale > 0 ? PixelsFor(cm) : 75);
    Grade(stamp);
    stamps.push_back(std::move(stamp));
    sources.push_back(path);
    return static_cast<int>(stamps.size()) - 1;
}

// Measures how colourful and how lopsided the stamp is, which later decides whether it can be
// recoloured or mirrored, then shifts its colours towards the background. It needs backgroundLab
// to be set. The measurements come from the ungraded colours.
void Scene::Grade(Stamp& stamp) const {
    cv::Mat bgr, alpha;
    cv::cvtColor(stamp.image, bgr, cv::COLOR_BGRA2BGR);
    cv::extractChannel(stamp.image, alpha, 3);
    cv::Mat solid = alpha > 128;
    // A stamp that is faint throughout has no pixel above 128; without this fallback the means
    // would be taken over an empty mask.
    if (cv::countNonZero(solid) == 0) {
        solid = alpha > 0;
    }
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    stamp.saturation = cv::mean(hsv, solid)[1];
    cv::Mat flipped;
    cv::flip(solid, flipped, 1);
    cv::Mat changed = solid ^ flipped;
    // The flip is about the middle of the image, so an empty margin on one side counts as
    // asymmetry too. Pixels that differ are counted on both sides, so the value runs from 0 up to
    // 2, where outline and mirror image do not overlap.
    stamp.asymmetry = static_cast<double>(cv::countNonZero(changed)) / std::max(1, cv::countNonZero(solid));
    // Leaves after the measurements, so they exist even when grading is switched off.
    if (grade <= 0) {
        return;
    }
    // Pull each stamp part of the way towards the light and colour cast of the place it sits in.
    cv::Mat lab = Imaging::ToLab(bgr);
    cv::Scalar mean = cv::mean(lab, solid);
    // With grade 0.35, a background lightness of 40 and a stamp mean of 60, the shift is 0.35 *
    // 0.3 * -20 = -2.1.
    double shift = grade * 0.3 * (backgroundLab[0] - mean[0]);
    double chroma = std::hypot(mean[1], mean[2]);
    double bgChroma = std::hypot(backgroundLab[1], backgroundLab[2]);
    // Scales the stamp's chroma towards the background's. With grade 0.35, background chroma 10
    // and stamp chroma 40 the factor is 1 + 0.175 * (0.25 - 1), about 0.87. The floor of 8 stops a
    // nearly grey stamp from producing a huge ratio, and the clamp limits the change to 15 percent
    // down or 8 percent up.
    double k = std::clamp(1.0 + grade * 0.5 * (bgChroma / std::max(chroma, 8.0) - 1.0), 0.85, 1.08);
    for (int y = 0; y < lab.rows; ++y) {
        auto* p = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < lab.cols; ++x) {
            p[x][0] = std::clamp(static_cast<float>(p[x][0] + shift), 0.0f, 100.0f);
            p[x][1] = static_cast<float>(p[x][1] * k + grade * 0.15 * backgroundLab[1]);
            p[x][2] = static_cast<float>(p[x][2] * k + grade * 0.15 * backgroundLab[2]);
        }
    }
    cv::Mat out;
    cv::cvtColor(lab, out, cv::COLOR_Lab2BGR);
    // Converting floating point Lab gives colours from 0 to 1, hence the 255. The original alpha
    // is put back untouched.
    out.convertTo(bgr, CV_8UC3, 255.0);
    std::vector<cv::Mat> ch;
    cv::split(bgr, ch);
    ch.push_back(alpha);
    cv::merge(ch, stamp.image);
}

// Returns the object's picture, turned, sized and coloured, from the cache or newly made. The key
// holds everything that alters the pixels but not the centre, so moving an object reuses its
// sprite; a new field that changes the look must join the key. DrawObject keeps this reference
// while Shadow adds entries, so the cache must be a container whose elements stay put as it grows.
const cv::Mat& Scene::Sprite(const SceneObject& object) const {
    char key[112];
    std::snprintf(key, sizeof key, "%d/%.2f/%.2f/%d/%.1f/%.3f", object.stamp, object.size, object.rotation,
                  object.mirror ? 1 : 0, object.hue, object.shade);
    auto found = spriteCache.find(key);
    if (found != spriteCache.end()) {
        return found->second;
    }
    cv::Mat sprite = Imaging::TransformSprite(stamps[object.stamp].image, object.size, object.rotation, object.mirror);
    if (object.hue != 0 || object.shade != 1.0) {
        cv::Mat bgr, hsv, alpha;
        cv::cvtColor(sprite, bgr, cv::COLOR_BGRA2BGR);
        cv::extractChannel(sprite, alpha, 3);
        if (object.hue != 0) {
            cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
            // OpenCV stores 8-bit hue in half degrees, 0 to 179. A turn of 250 degrees becomes
            // 125, so hue 100 goes to 225 and wraps to 45. The turn must not be negative, as the
            // remainder would be too.
            int turn = static_cast<int>(object.hue / 2.0);
            for (int y = 0; y < hsv.rows; ++y) {
                auto* p = hsv.ptr<cv::Vec3b>(y);
                for (int x = 0; x < hsv.cols; ++x) {
                    p[x][0] = static_cast<unsigned char>((p[x][0] + turn) % 180);
                }
            }
            cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
        }
        if (object.shade != 1.0) {
            // Darkens the colours alone; the alpha was taken out beforehand, so a back-row object
            // stays as opaque as a front one.
            bgr.convertTo(bgr, -1, object.shade);
        }
        std::vector<cv::Mat> ch;
        cv::split(bgr, ch);
        ch.push_back(alpha);
        cv::merge(ch, sprite);
    }
    return spriteCache.emplace(key, sprite).first->second;
}

// Returns a blurred shadow mask: the whole silhouette for `which` 0, otherwise a flat ellipse
// under the foot. `pad` is added on all sides to hold the blur, and callers must subtract it when
// they place the mask. Hue and shade are left out of the key because they do not touch the alpha,
// and the leading s keeps these keys apart from sprite keys.
const cv::Mat& Scene::Shadow(const SceneObject& object, int which, double sigma, int pad) const {
    char key[128];
    std::snprintf(key, sizeof key, "s%d/%d/%.2f/%.2f/%d/%.2f/%d", which, object.stamp, object.size, object.rotation,
                  object.mirror ? 1 : 0, sigma, pad);
    auto found = spriteCache.find(key);
    if (found != spriteCache.end()) {
        return found->second;
    }
    cv::Mat alpha;
    cv::extractChannel(Sprite(object), alpha, 3);
    cv::Mat shadow;
    if (which == 0) {
        cv::copyMakeBorder(alpha, shadow, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::GaussianBlur(shadow, shadow, cv::Size(0, 0), sigma);
    } else {
        // A contact shadow as wide as the object's lowest rows, so a narrow foot casts a narrow shadow.
        cv::Mat solid = alpha > 100;
        // The foot is the lowest sixth of the solid part. If its solid pixels span 20 columns
        // starting at 30, the ellipse is centred on column 40 with a half width of 11 and the
        // minimum half height of 2.
        int w = alpha.cols;
        cv::Rect box = cv::boundingRect(solid);
        int foot = std::max(1, box.height / 6);
        cv::Rect bottom(0, box.y + box.height - foot, w, foot);
        cv::Rect footBox = cv::boundingRect(solid(bottom));
        double half = std::max(4.0, footBox.width * 0.55);
        double centreX = footBox.x + footBox.width / 2.0;
        shadow = cv::Mat::zeros(static_cast<int>(half * 0.5) + 2 * pad, w + 2 * pad, CV_8U);
        cv::ellipse(shadow, cv::Point(static_cast<int>(centreX) + pad, shadow.rows / 2),
                    cv::Size(static_cast<int>(half), std::max(2, static_cast<int>(half * 0.16))), 0, 0, 360,
                    cv::Scalar(255), cv::FILLED);
        cv::GaussianBlur(shadow, shadow, cv::Size(0, 0), sigma);
    }
    return spriteCache.emplace(key, shadow).first->second;
}

// The rectangle covers the whole sprite including its transparent margin, rounded to whole pixels.
// Drawing, visibility and the fit checks go through it, so they agree on where an object lies.
cv::Rect Scene::SpriteRect(const SceneObject& object) const {
    const cv::Mat& sprite = Sprite(object);
    return cv::Rect(static_cast<int>(std::lround(object.centre.x - sprite.cols / 2.0)),
                    static_cast<int>(std::lround(object.centre.y - sprite.rows / 2.0)), sprite.cols, sprite.rows);
}

// The picture row just below the object's lowest clearly opaque pixel, which is where it stands.
// The transparent margin under an object would otherwise make it float above its surface.
double Scene::BaseY(const SceneObject& object) const {
    cv::Mat alpha;
    cv::extractChannel(Sprite(object), alpha, 3);
    cv::Rect box = cv::boundingRect(alpha > 100);
    // Nothing opaque enough was found, so the full sprite height serves as the object.
    if (box.area() == 0) {
        box = cv::Rect(0, 0, alpha.cols, alpha.rows);
    }
    return SpriteRect(object).y + box.y + box.height;
}

// The area an object may paint, shadows included; size 100 gives a margin of 22 + 6 = 28 pixels.
// RenderRegion skips objects whose bounds miss the region and Apply compares nothing outside them,
// so larger shadow offsets or blurs in DrawObject need a larger margin here.
cv::Rect Scene::DrawBounds(const SceneObject& object) const {
    return Grow(SpriteRect(object), static_cast<int>(std::ceil(object.size * 0.22)) + 6);
}

// Gives the drawing order. Standing objects go from the highest base line to the lowest, so nearer
// ones cover those behind; a scatter keeps its list order, which puts an added object on top. The
// base lines are worked out once per object rather than inside the comparison, and ties keep their
// list order.
std::vector<SceneObject> Scene::Sorted(std::vector<SceneObject> list) const {
    if (layout != Layout::Scatter) {
        std::vector<std::pair<double, size_t>> keys;
        for (size_t i = 0; i < list.size(); ++i) {
            keys.emplace_back(BaseY(list[i]), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<SceneObject> out;
        for (const auto& k : keys) {
            out.push_back(list[k.second]);
        }
        return out;
    }
    return list;
}

// Paints one object onto a canvas whose top left corner lies at `offset` in the picture. Shadows
// go first, so the sprite covers the part of them that falls beneath it.
void Scene::DrawObject(cv::Mat& canvas, const SceneObject& object, cv::Point offset) const {
    const cv::Mat& sprite = Sprite(object);
    cv::Point at = SpriteRect(object).tl() - offset;
    if (layout == Layout::Scatter) {
        double sigma = std::max(2.0, object.size * 0.035);
        int pad = static_cast<int>(sigma * 3);
        const cv::Mat& shadow = Shadow(object, 0, sigma, pad);
        cv::Point drop(static_cast<int>(object.size * 0.05) + 1, static_cast<int>(object.size * 0.07) + 1);
        Imaging::DrawShadow(canvas, shadow, at + drop - cv::Point(pad, pad), SHADOW_OPACITY);
    } else {
        // Standing objects: a dark contact shadow where they touch the surface and a soft cast shadow behind.
        int pad = static_cast<int>(sprite.cols * 0.1) + 4;
        const cv::Mat& contact = Shadow(object, 1, std::max(1.5, sprite.cols * 0.03), pad);
        int base = static_cast<int>(BaseY(object)) - offset.y;
        // Centres the ellipse on the base line, one pixel up, so half of it hides behind the
        // object's foot.
        Imaging::DrawShadow(canvas, contact, cv::Point(at.x - pad, base - contact.rows / 2 - 1), 0.6);
        double sigma = std::max(2.0, object.size * 0.045);
        int spad = static_cast<int>(sigma * 3);
        const cv::Mat& cast = Shadow(object, 0, sigma, spad);
        // The cast shadow falls to the right and slightly up, as on a wall behind the object: size
        // 100 gives an offset of (10, -2).
        cv::Point drop(static_cast<int>(object.size * 0.08) + 2, -static_cast<int>(object.size * 0.02));
        Imaging::DrawShadow(canvas, cast, at + drop - cv::Point(spad, spad), layout == Layout::Shelf ? 0.34 : 0.2);
    }
    Imaging::DrawSprite(canvas, sprite, at);
}

// Draws part of the picture exactly as a full render would show it. Apply depends on that: any
// deviation from the same area of `original` would count as a change.
cv::Mat Scene::RenderRegion(const std::vector<SceneObject>& list, cv::Rect region) const {
    region &= PICTURE;
    // The background is shared by all renders, so drawing happens on a copy.
    cv::Mat canvas = background(region).clone();
    for (const SceneObject& object : Sorted(list)) {
        if ((DrawBounds(object) & region).area() > 0) {
            DrawObject(canvas, object, region.tl());
        }
    }
    // The vignette gets the region's position and the full picture size, so the darkening of a
    // part matches that of the whole.
    Imaging::Vignette(canvas, vignette, region.tl(), PICTURE.size());
    return canvas;
}

cv::Mat Scene::Render(const std::vector<SceneObject>& list) const { return RenderRegion(list, PICTURE); }

// Paints planks and side posts into the background and fills `shelves` and `shelfRows`, which the
// placing of objects reads later.
void Scene::BuildShelves(const nlohmann::json& layoutJson, const std::filesystem::path& folder) {
    shelves = layoutJson.value("shelves", std::vector<int>{230, 470, 700});
    // The filling loop measures the room above a plank from the plank before it, so the heights
    // must ascend.
    std::sort(shelves.begin(), shelves.end());
    shelfRows = std::clamp(layoutJson.value("rows", 1), 1, 2);
    // The wall is dimmed before any plank is painted, or the planks would be dimmed with it.
    background.convertTo(background, -1, layoutJson.value("wall", 0.72));
    // Planks stained to the plank colour, from a wood photo or drawn grain.
    std::string plank = layoutJson.value("plank", std::string("#7A5230"));
    cv::Mat wood = Surface(layoutJson.value("plankImage", std::string("procedural:grain")),
                           cv::Size(PICTURE_WIDTH, 240), plank, folder, 2);
    int k = 0;
    for (int top : shelves) {
        // The wall darkens just above the plank and in the plank's shadow below it.
        cv::Rect above = cv::Rect(0, top - 14, PICTURE_WIDTH, 14) & PICTURE;
        if (above.area() > 0) {
            cv::Mat part = background(above);
            Shade(part, 1.0, 0.8, true);
        }
        cv::Rect face = cv::Rect(0, top, PICTURE_WIDTH, PLANK_TOP) & PICTURE;
        cv::Rect front = cv::Rect(0, top + PLANK_TOP, PICTURE_WIDTH, PLANK_FRONT) & PICTURE;
        cv::Rect below = cv::Rect(0, top + PLANK_TOP + PLANK_FRONT, PICTURE_WIDTH, 30) & PICTURE;
        // Successive shelves take their grain from different strips so neighbours do not look
        // copied. With 240 rows of wood the start runs 0, 60, 120 and then 0 again for the fourth
        // shelf.
        int strip = (k * 60) % (wood.rows - 60);
        if (face.area() > 0) {
            cv::Mat part;
            wood(cv::Rect(0, strip, PICTURE_WIDTH, face.height)).convertTo(part, -1, 1.12);
            Shade(part, 0.82, 1.05, true);
            part.copyTo(background(face));
        }
        if (front.area() > 0) {
            cv::Mat part;
            wood(cv::Rect(0, strip + 20, PICTURE_WIDTH, front.height)).convertTo(part, -1, 0.86);
            Shade(part, 1.1, 0.75, true);
            part.copyTo(background(front));
            // A thin highlight where the top face meets the front, 1.3 times the front's mean
            // colour.
            cv::line(background, cv::Point(0, front.y), cv::Point(PICTURE_WIDTH, front.y), cv::mean(part) * 1.3, 1);
        }
        if (below.area() > 0) {
            cv::Mat part = background(below);
            // The plank's shadow: darkest directly under it and back to full brightness at the
            // strip's lower end.
            Shade(part, 0.42, 1.0, true);
        }
        ++k;
    }
    // Side posts frame the shelves.
    for (int x : {0, PICTURE_WIDTH - POST_WIDTH}) {
        cv::Mat post;
        // The grain runs along the wood's width, so a lying strip is transposed to make it run up
        // the post. This takes PICTURE_HEIGHT columns from the wood, which is PICTURE_WIDTH wide,
        // so the picture may not be taller than wide.
        cv::transpose(wood(cv::Rect(0, 100, PICTURE_HEIGHT, POST_WIDTH)), post);
        post.convertTo(post, -1, 0.8);
        Shade(post, x == 0 ? 0.85 : 1.05, x == 0 ? 1.05 : 0.8, false);
        post.copyTo(background(cv::Rect(x, 0, POST_WIDTH, PICTURE_HEIGHT)));
        cv::Rect shadow =
            x == 0 ? cv::Rect(POST_WIDTH, 0, 14, PICTURE_HEIGHT) : cv::Rect(x - 14, 0, 14, PICTURE_HEIGHT);
        cv::Mat part = background(shadow);
        Shade(part, x == 0 ? 0.6 : 1.0, x == 0 ? 1.0 : 0.6, false);
    }
}

// Paints a floor in perspective from row `y` to the bottom edge. It overwrites `horizon`, so a
// floor's `y` takes the place of the layout's own horizon. `y` has to lie inside the picture,
// since the floor is copied into the rows from there down.
void Scene::BuildFloor(const nlohmann::json& floorJson, const std::filesystem::path& folder) {
    int y = floorJson.value("y", 420);
    horizon = y;
    cv::Mat texture = Surface(floorJson.at("image").get<std::string>(), cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT),
                              floorJson.value("tint", std::string()), folder, 3);
    texture.convertTo(texture, -1, floorJson.value("brightness", 1.0));
    // The floor recedes: its far edge shows a wider, compressed strip of the texture.
    int depth = PICTURE_HEIGHT - y;
    double spread = floorJson.value("spread", 0.45);
    cv::Point2f dst[4] = {
        {0, 0}, {PICTURE_WIDTH, 0}, {PICTURE_WIDTH, static_cast<float>(depth)}, {0, static_cast<float>(depth)}};
    cv::Point2f src[4] = {
        {static_cast<float>(PICTURE_WIDTH * spread * 0.5), static_cast<float>(PICTURE_HEIGHT * 0.25)},
        {static_cast<float>(PICTURE_WIDTH * (1 - spread * 0.5)), static_cast<float>(PICTURE_HEIGHT * 0.25)},
        {PICTURE_WIDTH, PICTURE_HEIGHT},
        {0, PICTURE_HEIGHT}};
    // Source corners map the far floor edge onto a band of the texture; widen the band to compress it.
    src[0].x = static_cast<float>(-PICTURE_WIDTH * spread * 0.5);
    src[1].x = static_cast<float>(PICTURE_WIDTH * (1 + spread * 0.5));
    cv::Mat wide;
    // The far corners lie outside the texture, so it is extended by half a width of mirrored
    // texture on both sides. That covers a spread of up to 1; the shift below moves the corners
    // into the widened image.
    cv::copyMakeBorder(texture, wide, 0, 0, PICTURE_WIDTH / 2, PICTURE_WIDTH / 2, cv::BORDER_REFLECT);
    for (cv::Point2f& p : src) {
        p.x += PICTURE_WIDTH / 2.0f;
    }
    // The transform runs from floor to texture, and WARP_INVERSE_MAP tells warpPerspective to use
    // it that way round instead of inverting it first.
    cv::Mat m = cv::getPerspectiveTransform(dst, src);
    cv::Mat floor;
    cv::warpPerspective(wide, floor, m, cv::Size(PICTURE_WIDTH, depth), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                        cv::BORDER_REFLECT);
    Shade(floor, 0.7, 1.0, true);
    floor.copyTo(background(cv::Rect(0, y, PICTURE_WIDTH, depth)));
    int skirting = floorJson.value("skirting", 10);
    if (skirting > 0) {
        // Darkens the strip of wall just above the floor into a skirting board, so `y` must be at
        // least as large as the skirting. `part` is a view and the line colour is taken after the
        // darkening.
        cv::Rect board(0, y - skirting, PICTURE_WIDTH, skirting);
        cv::Mat part = background(board);
        part.convertTo(part, -1, 0.55);
        cv::line(background, cv::Point(0, y - skirting), cv::Point(PICTURE_WIDTH, y - skirting), cv::mean(part) * 1.5,
                 1);
    }
}

// Varies the typical size by up to 7 percent either way, so copies of a stamp differ a little: 75
// pixels becomes 69.75 to 80.25.
double Scene::SizeFor(int stamp, Random& random) const {
    const Stamp& s = stamps[static_cast<size_t>(stamp)];
    return s.typicalSize * random.Uniform(0.93, 1.07);
}

// Finds the share of each object that is not covered by others. Solid pixels are written into an
// owner map in drawing order, later objects overwriting earlier ones, and the pixels still owned
// at the end are compared with those written. The result belongs to `objects` as placed; edits
// work on copies and leave it alone.
void Scene::MeasureVisibility() {
    cv::Mat owner(PICTURE_HEIGHT, PICTURE_WIDTH, CV_32S, cv::Scalar(-1));
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Must give the same order as Sorted, or the wrong object would be taken for the one in
        // front.
        order.emplace_back(layout == Layout::Scatter ? static_cast<double>(i) : BaseY(objects[i]), i);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> own(objects.size(), 0);
    for (const auto& [key, i] : order) {
        const cv::Mat& sprite = Sprite(objects[i]);
        cv::Rect r = SpriteRect(objects[i]);
        for (int y = 0; y < sprite.rows; ++y) {
            for (int x = 0; x < sprite.cols; ++x) {
                cv::Point p(r.x + x, r.y + y);
                if (sprite.at<cv::Vec4b>(y, x)[3] > 128 && PICTURE.contains(p)) {
                    owner.at<int>(p) = static_cast<int>(i);
                    ++own[i];
                }
            }
        }
    }
    std::vector<int> shown(objects.size(), 0);
    for (int y = 0; y < owner.rows; ++y) {
        const int* row = owner.ptr<int>(y);
        for (int x = 0; x < owner.cols; ++x) {
            if (row[x] >= 0) {
                ++shown[static_cast<size_t>(row[x])];
            }
        }
    }
    visible.assign(objects.size(), 0);
    for (size_t i = 0; i < objects.size(); ++i) {
        // An object that wrote 2000 pixels and kept 1300 gets 0.65, which is under MIN_VISIBLE.
        // One without solid pixels in the picture gets 0 and so cannot be changed.
        visible[i] = own[i] > 0 ? static_cast<double>(shown[i]) / own[i] : 0;
    }
}

double Scene::CoveredShare(const SceneObject& object, int except) const {
    return CoveredShareOf(SpriteRect(object), except);
}

// Other boxes are marked in a mask the size of `r`, so places where several overlap count once.
// `except` leaves out one index, -1 leaves out none, and `frontOnly` passes over objects with a
// shade below 1, which are those of a shelf's back row.
double Scene::CoveredShareOf(cv::Rect r, int except, bool frontOnly) const {
    // The share of the box already taken by other objects' boxes (a cheap stand-in for pixels).
    r.width = std::max(1, r.width);
    r.height = std::max(1, r.height);
    cv::Mat taken = cv::Mat::zeros(r.size(), CV_8U);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (static_cast<int>(i) == except || (frontOnly && objects[i].shade < 1.0)) {
            continue;
        }
        cv::Rect o = SpriteRect(objects[i]);
        // An eighth is cut from each side because the edges of a sprite's box tend to be empty: an
        // 80 x 40 box at (0, 0) counts as 60 x 30 at (10, 5).
        cv::Rect inner(o.x + o.width / 8, o.y + o.height / 8, o.width * 3 / 4, o.height * 3 / 4);
        cv::Rect both = inner & r;
        if (both.area() > 0) {
            taken(both - r.tl()).setTo(255);
        }
    }
    return static_cast<double>(cv::countNonZero(taken)) / std::max(1, r.area());
}

// Builds a complete scene from its manifest. The same generator serves sizes, places and looks, so
// adding, dropping or reordering a draw changes everything drawn after it and an old seed no
// longer gives the same picture.
Scene Scene::FromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder, Random& random,
                          StampLibrary* library) {
    Scene scene;
    scene.library = library;
    const nlohmann::json& bg = manifest.at("background");
    scene.seed = manifest.value("seed", 1u);
    if (bg.contains("image")) {
        scene.background = scene.Surface(bg.at("image").get<std::string>(), cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT),
                                         bg.value("tint", std::string()), folder, 1);
    } else {
        scene.background =
            cv::Mat(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3, ParseColour(bg.value("colour", std::string("#808080"))));
    }
    if (bg.contains("blur")) {
        cv::GaussianBlur(scene.background, scene.background, cv::Size(0, 0), bg.at("blur").get<double>());
    }
    if (bg.contains("brightness")) {
        scene.background.convertTo(scene.background, -1, bg.at("brightness").get<double>());
    }
    scene.vignette = bg.value("vignette", 0.22);

    const nlohmann::json layoutJson = manifest.value("layout", nlohmann::json::object());
    std::string type = layoutJson.value("type", std::string("scatter"));
    scene.scale = layoutJson.value("scale", 0.0);
    scene.exponent = layoutJson.value("exponent", 1.0);
    scene.grade = layoutJson.value("grade", 0.35);
    if (type == "scatter") {
        scene.layout = Layout::Scatter;
    } else if (type == "ground") {
        scene.layout = Layout::Ground;
        scene.horizon = layoutJson.value("horizon", 300.0);
        if (layoutJson.contains("floor")) {
            scene.BuildFloor(layoutJson.at("floor"), folder);
        }
    } else if (type == "shelf") {
        scene.layout = Layout::Shelf;
        scene.BuildShelves(layoutJson, folder);
    } else {
        throw LevelError("unknown layout type '" + type + "' (scatter, ground or shelf)");
    }
    // Taken after blur, brightness, floor and shelves, so it is the mean of what the objects
    // really stand before, and ahead of the first AddStamp, whose grading uses it.
    cv::Mat lab = Imaging::ToLab(scene.background);
    scene.backgroundLab = cv::mean(lab);

    const nlohmann::json editsJson = manifest.value("edits", nlohmann::json::object());
    std::vector<double> editSize = editsJson.value("size", std::vector<double>{0, 1e9});
    scene.editMin = editSize.at(0);
    scene.editMax = editSize.size() > 1 ? editSize[1] : 1e9;
    std::string prefer = editsJson.value("prefer", std::string("any"));
    scene.preferBusy = prefer == "busy";
    scene.preferCalm = prefer == "calm";
    // A single hue value makes both ends equal, which fixes the size of the turn.
    std::vector<double> hue = editsJson.value("hue", std::vector<double>{110, 250});
    scene.hueMin = hue.at(0);
    scene.hueMax = hue.size() > 1 ? hue[1] : hue[0];

    struct Instance {
        int stamp;
        double size;
    };
    std::vector<Instance> instances;
    if (!manifest.contains("objects") || manifest.at("objects").empty()) {
        throw LevelError("a composed scene needs \"objects\"");
    }
    // Reads an entry given as a plain path or as an object with image, cm and size, and returns
    // its stamp index. A size range of 60 to 90 gives a typical size of 75; a list with one number
    // works too, being its own front and back.
    auto readEntry = [&](const nlohmann::json& o) {
        std::string path = ResolvePath(folder, o.is_string() ? o.get<std::string>() : o.at("image").get<std::string>());
        double cm = o.is_object() ? o.value("cm", 0.0) : 0.0;
        // Without a scale, centimetres cannot be turned into pixels.
        if (cm > 0 && scene.scale <= 0) {
            throw LevelError("object '" + path +
                             "' gives its size in cm but the layout has no \"scale\" (pixels per cm)");
        }
        double typical = 0;
        if (o.is_object() && o.contains("size")) {
            std::vector<double> size = o.at("size").get<std::vector<double>>();
            typical = (size.front() + size.back()) / 2.0;
        }
        return scene.AddStamp(path, cm, typical);
    };
    for (const nlohmann::json& o : manifest.at("objects")) {
        int stamp = readEntry(o);
        int count = o.value("count", 1);
        std::vector<double> size;
        if (o.contains("size")) {
            size = o.at("size").get<std::vector<double>>();
        }
        for (int i = 0; i < count; ++i) {
            double s = size.empty() ? scene.SizeFor(stamp, random) : random.Uniform(size.front(), size.back() + 1e-9);
            instances.push_back({stamp, s});
        }
        // Listed objects can also appear as newcomers in swaps and additions unless they opt out.
        // AddStamp returns the same index for a repeated path, so a stamp entered twice sits in
        // the pool twice and is drawn twice as often.
        if (o.value("pool", true)) {
            scene.pool.push_back(stamp);
        }
    }
    for (const nlohmann::json& p : manifest.value("pool", nlohmann::json::array())) {
        scene.pool.push_back(readEntry(p));
    }

    if (scene.layout == Layout::Scatter) {
        // Largest first, so small things lie on and around the big ones; each goes where least is covered.
        std::stable_sort(instances.begin(), instances.end(),
                         [](const Instance& a, const Instance& b) { return a.size > b.size; });
        const int cell = 4;
        // A map of covered ground with one cell for 4 x 4 pixels, which makes comparing 48 places
        // per object cheap.
        cv::Mat taken = cv::Mat::zeros(PICTURE_HEIGHT / cell, PICTURE_WIDTH / cell, CV_8U);
        for (const Instance& in : instances) {
            SceneObject best;
            double bestScore = 1e9;
            cv::Mat bestMask;
            // One look per object (turn and side); the tries only move it, so its sprite is made once.
            SceneObject o;
            o.stamp = in.stamp;
            o.size = in.size;
            o.rotation = random.Uniform(-30, 30);
            o.mirror = random.Chance(0.5);
            const cv::Mat& sprite = scene.Sprite(o);
            cv::Mat alpha;
            cv::extractChannel(sprite, alpha, 3);
            for (int t = 0; t < 48; ++t) {
                // Keeps the sprite at least about 6 pixels inside the picture, as an object that
                // crosses the edge could not be changed later.
                o.centre = cv::Point2d(random.Uniform(sprite.cols / 2.0 + 6, PICTURE_WIDTH - sprite.cols / 2.0 - 6),
                                       random.Uniform(sprite.rows / 2.0 + 6, PICTURE_HEIGHT - sprite.rows / 2.0 - 6));
                cv::Rect r = scene.SpriteRect(o);
                cv::Rect cells(r.x / cell, r.y / cell, std::max(1, r.width / cell), std::max(1, r.height / cell));
                cells &= cv::Rect(0, 0, taken.cols, taken.rows);
                cv::Mat small;
                cv::resize(alpha, small, cells.size(), 0, 0, cv::INTER_AREA);
                cv::Mat mine = small > 100;
                double area = std::max(1, cv::countNonZero(mine));
                double covered = cv::countNonZero(mine & taken(cells)) / area;
                // The score is the covered share of the object's own cells: 30 taken out of 200
                // gives 0.15. The small random part lets places that are nearly equal compete.
                double score = covered + random.Uniform(0, 0.03);
                if (score < bestScore) {
                    bestScore = score;
                    best = o;
                    bestMask = cv::Mat::zeros(taken.size(), CV_8U);
                    mine.copyTo(bestMask(cells));
                }
            }
            // Just the chosen place is marked as taken, and the objects that follow are scored
            // against it.
            taken |= bestMask;
            scene.objects.push_back(best);
        }
    } else if (scene.layout == Layout::Ground) {
        random.Shuffle(instances);
        double floorTop = scene.horizon + 8;
        for (const Instance& in : instances) {
            SceneObject best;
            double bestScore = 1e9;
            const cv::Mat& image = scene.stamps[static_cast<size_t>(in.stamp)].image;
            double longest = std::max(image.cols, image.rows);
            for (int t = 0; t < 36; ++t) {
                // Tries use the stamp's proportions; only the chosen place gets a real sprite.
                SceneObject o;
                o.stamp = in.stamp;
                double base = random.Uniform(floorTop, PICTURE_HEIGHT - 6);
                // Depth is 0 at the horizon and 1 at the bottom edge, and shrinks far objects:
                // halfway down, size 100 becomes 84. PlacementOf and the add edit use the same
                // factors, so a change here must be made there too.
                double depth = (base - scene.horizon) / (PICTURE_HEIGHT - scene.horizon);
                o.size = in.size * (0.68 + 0.32 * depth);
                o.mirror = random.Chance(0.5);
                double w = o.size * image.cols / longest, h = o.size * image.rows / longest;
                double x = random.Uniform(w / 2.0 + 4, PICTURE_WIDTH - w / 2.0 - 4);
                o.centre = cv::Point2d(x, base - h / 2.0);
                double score = scene.CoveredShareOf(cv::Rect(static_cast<int>(x - w / 2), static_cast<int>(base - h),
                                                             static_cast<int>(w), static_cast<int>(h)),
                                                    -1) +
                               random.Uniform(0, 0.05);
                if (score < bestScore) {
                    bestScore = score;
                    best = o;
                }
            }
            best.rotation = random.Uniform(-2, 2);
            // The tries placed the base by the stamp's proportions, but the real sprite has
            // margins and a slight tilt. The object is shifted by the difference so that its
            // lowest solid row lands on the base line that was chosen.
            double wanted =
                best.centre.y + scene.stamps[static_cast<size_t>(best.stamp)].image.rows * best.size / longest / 2.0;
            best.centre.y += wanted - scene.BaseY(best);
            scene.objects.push_back(best);
        }
    } else {
        random.Shuffle(instances);
        size_t next = 0;
        int previousBottom = 0;
        for (int top : scene.shelves) {
            // The space between the plank above and this one. A first shelf at 230 has 230 + 10 -
            // 0 - 8 = 232 pixels, of which a front object may fill 222 and a back one 228.
            double room = top + 10 - previousBottom - 8;
            previousBottom = top + PLANK_TOP + PLANK_FRONT;
            for (int row = scene.shelfRows - 1; row >= 0; --row) {
                bool back = row == 1;
                double baseY = back ? top + 4 : top + PLANK_TOP - 3;
                double x = POST_WIDTH + 6 + random.Uniform(0, back ? 10 : 30);
                // Every shelf is filled: when the list runs out it starts again, so no plank stands empty.
                while (next < instances.size() + 600) {
                    // Wraps round to the start of the list when it runs out, with a slightly
                    // different size for the repeats. The allowance of 600 repeats guarantees that
                    // the loop ends.
                    const Instance& in = instances[next % instances.size()];
                    SceneObject o;
                    o.stamp = in.stamp;
                    o.size =
                        in.size * (back ? 0.9 : 1.0) * (next >= instances.size() ? random.Uniform(0.9, 1.05) : 1.0);
                    o.shade = back ? 0.8 : 1.0;
                    o.mirror = random.Chance(0.5);
                    const cv::Mat& image = scene.stamps[static_cast<size_t>(o.stamp)].image;
                    double height = o.size * image.rows / std::max(image.cols, image.rows);
                    double limit = room - (back ? 4 : 10);
                    if (height > limit) {
                        // Shrinks an object that is too tall to exactly the height available, so
                        // it does not run into the plank above.
                        o.size *= limit / height;
                    }
                    // The object is measured at the origin first, because its place depends on the
                    // size of the finished sprite.
                    o.centre = cv::Point2d(0, 0);
                    cv::Rect r = scene.SpriteRect(o);
                    // The row is full. `next` has not moved on, so this same entry is tried again
                    // in the row that follows.
                    if (x + r.width > PICTURE_WIDTH - POST_WIDTH - 6) {
                        break;
                    }
                    // The distance from the sprite's top to its lowest solid row. With a lift of
                    // 95, a sprite height of 100 and a base at 240 the centre goes to 195: the top
                    // is then at 145 and the foot at 240.
                    double lift = scene.BaseY(o) - r.y;
                    o.centre = cv::Point2d(x + r.width / 2.0, baseY - lift + r.height / 2.0);
                    scene.objects.push_back(o);
                    // The back row packs tight; the front row leaves gaps to see it and room for added objects.
                    x += r.width + (back ? random.Uniform(-6, 8) : random.Uniform(18, 80));
                    ++next;
                }
            }
        }
    }
    // Both steps need the finished object list. The render becomes the reference that Apply
    // compares with, so `objects` must not change afterwards.
    scene.MeasureVisibility();
    scene.original = scene.Render(scene.objects);
    return scene;
}

// Whether an edit may touch the object: its size lies in the manifest's range, its sprite fits the
// box, enough of it shows and no part crosses the picture's edge.
bool Scene::Changeable(size_t index) const {
    const SceneObject& o = objects[index];
    cv::Rect r = SpriteRect(o);
    return o.size >= editMin && o.size <= editMax && r.width <= FIT && r.height <= FIT &&
           visible[index] >= MIN_VISIBLE && (r & PICTURE) == r;
}

// Finds an object by its exact rounded centre. Candidates hands out centres rounded the same way,
// so both roundings must stay alike. The first object at that point decides: if it cannot be
// changed the answer is -1, even if another shares the centre.
int Scene::ObjectAt(cv::Point centre) const {
    for (size_t i = 0; i < objects.size(); ++i) {
        cv::Point c(static_cast<int>(std::lround(objects[i].centre.x)),
                    static_cast<int>(std::lround(objects[i].centre.y)));
        if (c == centre) {
            return Changeable(i) ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

// Returns places to try in order, object centres mixed with random free points, because most kinds
// of edit need an object while an addition needs a place without one.
std::vector<cv::Point> Scene::Candidates(Random& random) const {
    struct Keyed {
        double key;
        cv::Point p;
    };
    std::vector<Keyed> objectPoints;
    for (size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& o = objects[i];
        double key = random.Uniform(0, 1);
        if (preferBusy || preferCalm) {
            // Busy (or calm) places first: count the neighbours close enough to share the patch.
            int near = 0;
            for (const SceneObject& other : objects) {
                near += std::hypot(other.centre.x - o.centre.x, other.centre.y - o.centre.y) < 90 ? 1 : 0;
            }
            // Three objects in reach, counting the object itself, add 1.05 when busy places are
            // preferred. That outweighs the random part, which is below 1, yet objects with
            // similar surroundings still come in random order. Calm subtracts the same amount.
            key += near * (preferBusy ? 0.35 : -0.35);
        }
        objectPoints.push_back(
            {key, cv::Point(static_cast<int>(std::lround(o.centre.x)), static_cast<int>(std::lround(o.centre.y)))});
    }
    std::stable_sort(objectPoints.begin(), objectPoints.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<cv::Point> freePoints;
    for (int i = 0; i < 400; ++i) {
        // Keeps a patch around the point inside the picture with a few pixels to spare.
        freePoints.emplace_back(random.Int(PATCH_HALF + 4, PICTURE_WIDTH - PATCH_HALF - 5),
                                random.Int(PATCH_HALF + 4, PICTURE_HEIGHT - PATCH_HALF - 5));
    }
    std::vector<cv::Point> out;
    // Alternates between the lists until the shorter one runs out: with 30 objects the first 60
    // places alternate and the other 370 are free points.
    for (size_t i = 0; i < std::max(objectPoints.size(), freePoints.size()); ++i) {
        if (i < objectPoints.size()) {
            out.push_back(objectPoints[i].p);
        }
        if (i < freePoints.size()) {
            out.push_back(freePoints[i]);
        }
    }
    return out;
}

// Turns an edited object list into a result picture and mask. `touched` must include the old and
// the new bounds of what changed, since pixels outside them are not rendered again. Gives nothing
// when the region is empty or no pixel differs.
std::optional<EditResult> Scene::Apply(const std::vector<SceneObject>& edited, const std::vector<cv::Rect>& touched,
                                       const std::string& kind, const SceneObject& focus, const cv::Mat& shown) const {
    cv::Rect region;
    for (const cv::Rect& r : touched) {
        region |= Grow(r, 6);
    }
    region &= PICTURE;
    if (region.area() == 0) {
        return std::nullopt;
    }
    cv::Mat after = RenderRegion(edited, region);
    // Compared with the scene's original, not with `shown`, so differences already present in
    // `shown` do not enter this mask.
    cv::Mat distance = Imaging::DeltaE(original(region), after);
    // Faint shadow tails are left out so a change stays inside its patch.
    cv::Mat changed = distance > 3.5f;
    // An edit that changes nothing needs none of the full-size work; the gates judge the rest and say why.
    if (cv::countNonZero(changed) == 0) {
        return std::nullopt;
    }
    cv::Mat full = cv::Mat::zeros(shown.size(), CV_8U);
    changed.copyTo(full(region));
    EditResult result;
    result.kind = kind;
    result.mask = Imaging::Feather(full, 2, 3);
    result.picture = shown.clone();
    // The new render shows the scene without the other differences. Blending through the mask
    // limits it to the changed pixels and keeps the rest of `shown` as it was.
    cv::Mat afterFull = shown.clone();
    after.copyTo(afterFull(region));
    Imaging::Blend(result.picture, afterFull, result.mask);
    // The clue picture shows the object upright, large and at full brightness, but keeps its hue
    // and side so that it matches the edited object.
    SceneObject big = focus;
    big.size = 220;
    big.rotation = 0;
    big.shade = 1.0;
    result.clueObject = Sprite(big).clone();
    result.objectBox = SpriteRect(focus) & PICTURE;
    return result;
}

// Reports how far the object is from a surface and what size it should have, for the gates to
// judge.
levelgates::Placement Scene::PlacementOf(const SceneObject& o) const {
    levelgates::Placement p;
    const Stamp& stamp = stamps[static_cast<size_t>(o.stamp)];
    double base = BaseY(o);
    p.size = o.size;
    double depthFactor = 1.0;
    if (layout == Layout::Scatter) {
        p.surfaceGap = 0;  // a table seen from above: whatever is on the picture lies on it
    } else if (layout == Layout::Ground) {
        // On the ground an object stands properly with its base anywhere between horizon and
        // bottom edge; otherwise the gap is measured from the horizon.
        p.surfaceGap = base >= horizon && base <= PICTURE_HEIGHT ? 0 : std::abs(base - horizon);
        depthFactor = 0.68 + 0.32 * std::clamp((base - horizon) / (PICTURE_HEIGHT - horizon), 0.0, 1.0);
    } else {
        cv::Rect r = SpriteRect(o);
        bool between = r.x >= POST_WIDTH && r.br().x <= PICTURE_WIDTH - POST_WIDTH;
        for (int top : shelves) {
            // The front row stands on the plank's top face, the back row further in.
            for (double line : {top + PLANK_TOP - 3.0, top + 4.0}) {
                double gap = std::abs(base - line);
                // A negative gap means that no surface has been found yet, so the first line is
                // accepted and later ones must be closer. An object that overlaps a post keeps its
                // initial value.
                if (between && (p.surfaceGap < 0 || gap < p.surfaceGap)) {
                    p.surfaceGap = gap;
                }
            }
        }
    }
    if (stamp.cm > 0 && scale > 0) {
        p.expectedSize = PixelsFor(stamp.cm) * depthFactor;
    }
    return p;
}

// Moves the object so that it stands on a surface near the asked centre, or gives nothing when
// there is none. Its sprite is measured at the origin first, as in the filling of the shelves.
std::optional<SceneObject> Scene::PlaceOnSurface(SceneObject o, cv::Point centre) const {
    o.centre = cv::Point2d(0, 0);
    cv::Rect r = SpriteRect(o);
    double lift = BaseY(o) - r.y;
    if (layout == Layout::Scatter) {
        o.centre = centre;
        return o;
    }
    if (layout == Layout::Ground) {
        double base = centre.y + r.height / 2.0;
        if (base < horizon + 8 || base > PICTURE_HEIGHT - 4) {
            return std::nullopt;
        }
        // Puts the lowest solid row, not the sprite's edge, on the base: with height 100, lift 95
        // and a centre of 500 the base is 550 and the object's centre becomes 505.
        o.centre = cv::Point2d(centre.x, base - lift + r.height / 2.0);
        return o;
    }
    for (int top : shelves) {
        double base = top + PLANK_TOP - 3;
        double c = base - lift + r.height / 2.0;
        // Takes the first plank on which the object's centre would be within 45 pixels of the
        // asked height, and requires it to clear both side posts. The sideways position is kept.
        if (std::abs(c - centre.y) < 45 && centre.x - r.width / 2.0 > POST_WIDTH + 4 &&
            centre.x + r.width / 2.0 < PICTURE_WIDTH - POST_WIDTH - 4) {
            o.centre = cv::Point2d(centre.x, c);
            return o;
        }
    }
    return std::nullopt;
}

// Returns a function that makes one difference of the given kind at a place. It holds a pointer to
// this scene, so the scene must outlive it and must not be moved. `shown` is captured as a cv::Mat
// header that shares its pixels, so later writes to that picture would show through.
EditFunction Scene::Edit(const std::string& kind, const std::string& stampPath, const cv::Mat& shown) {
    int forcedStamp = -1;
    if (!stampPath.empty()) {
        // Loaded now, since the function works with an index and loading may add to the stamps.
        forcedStamp = AddStamp(stampPath, 0, 0);
    }
    return [this, kind, forcedStamp, shown](const cv::Mat&, cv::Point centre,
                                            Random& random) -> std::optional<EditResult> {
        // A stamp from the pool, of a size like `like` (pixels at this scene's scale) when given.
        auto pickStamp = [&](int avoid, double likeCm) {
            if (forcedStamp >= 0) {
                return forcedStamp;
            }
            std::vector<int> fitting;
            for (int s : pool) {
                double cm = stamps[static_cast<size_t>(s)].cm;
                // Sizes are similar within a factor of 1.6 either way: next to a 10 cm object,
                // 6.25 to 16 cm. The logarithm treats larger and smaller alike, and an unknown
                // size passes.
                bool similar = likeCm <= 0 || cm <= 0 || std::abs(std::log(cm / likeCm)) < std::log(1.6);
                if (s != avoid && similar) {
                    fitting.push_back(s);
                }
            }
            if (fitting.empty()) {
                return -1;
            }
            return fitting[static_cast<size_t>(random.Int(0, static_cast<int>(fitting.size()) - 1))];
        };
        std::vector<SceneObject> edited = objects;
        if (kind == "add") {
            // A changeable object has its centre here, so the place is left to the other kinds.
            if (ObjectAt(centre) >= 0) {
                return std::nullopt;
            }
            SceneObject o;
            o.stamp = pickStamp(-1, 0);
            if (o.stamp < 0) {
                return std::nullopt;
            }
            o.size = SizeFor(o.stamp, random);
            o.mirror = random.Chance(0.5);
            if (layout == Layout::Scatter) {
                o.rotation = random.Uniform(-25, 25);
            } else if (layout == Layout::Ground) {
                double depth = std::clamp((centre.y - horizon) / (PICTURE_HEIGHT - horizon), 0.0, 1.0);
                o.size *= 0.68 + 0.32 * depth;
            }
            // An object too big for a patch comes in a smaller make (a stub of candle, a small pumpkin).
            cv::Rect first = SpriteRect(o);
            // Scales the longer side down to 96 pixels: a sprite 120 wide is multiplied by 0.8.
            // The 8 pixels below FIT leave room for rounding when the sprite is made again.
            if (first.width > FIT - 8 || first.height > FIT - 8) {
                o.size *= (FIT - 8.0) / std::max(first.width, first.height);
            }
            std::optional<SceneObject> placed = PlaceOnSurface(o, centre);
            if (!placed) {
                return std::nullopt;
            }
            o = *placed;
            cv::Rect f = SpriteRect(o);
            double limit = layout == Layout::Scatter ? 0.3 : 0.2;
            // On a shelf the newcomer stands in the front row, before whatever is at the back.
            if (f.width > FIT || f.height > FIT || (f & PICTURE) != f ||
                CoveredShareOf(f, -1, layout == Layout::Shelf) > limit) {
                return std::nullopt;
            }
            edited.push_back(o);
            // Nothing else has moved, so the newcomer's bounds are the whole touched area.
            std::optional<EditResult> result = Apply(edited, {DrawBounds(o)}, kind, o, shown);
            if (result) {
                result->placement = PlacementOf(o);
            }
            return result;
        }
        int i = ObjectAt(centre);
        if (i < 0) {
            return std::nullopt;
        }
        // A reference into the copied list, so the scene's own objects stay as they were.
        SceneObject& o = edited[static_cast<size_t>(i)];
        const Stamp& stamp = stamps[static_cast<size_t>(o.stamp)];
        // Taken before the change, because the old place has to be rendered again as well.
        cv::Rect before = DrawBounds(o);
        if (kind == "remove") {
            // Copied out first: the reference `o` no longer means this object once it is erased,
            // and Apply still needs it for the clue and the box.
            SceneObject gone = o;
            edited.erase(edited.begin() + i);
            return Apply(edited, {before}, kind, gone, shown);
        }
        if (kind == "recolour") {
            // Turning the hue of a grey object would change next to nothing.
            if (stamp.saturation < MIN_SATURATION) {
                return std::nullopt;
            }
            // A hue turn either way round the wheel, as far as the level's range allows.
            o.hue = random.Chance(0.5) ? random.Uniform(hueMin, hueMax) : 360.0 - random.Uniform(hueMin, hueMax);
        } else if (kind == "mirror") {
            if (stamp.asymmetry < MIN_ASYMMETRY) {
                return std::nullopt;
            }
            o.mirror = !o.mirror;
        } else if (kind == "swap") {
            // The base line is noted before the stamp changes, so the newcomer can be set on it
            // afterwards.
            double base = BaseY(o);
            int next = pickStamp(o.stamp, stamp.cm);
            // A forced stamp is returned without regard to `avoid`, so it may equal the present
            // one and has to be refused here.
            if (next < 0 || next == o.stamp) {
                return std::nullopt;
            }
            const Stamp& other = stamps[static_cast<size_t>(next)];
            // Keep the scene's scale: the newcomer has its own real size at this object's depth.
            double ratio = stamp.cm > 0 && other.cm > 0 ? other.cm / stamp.cm
                                                        : other.typicalSize / std::max(1.0, stamp.typicalSize);
            o.stamp = next;
            // A 15 cm object in place of a 10 cm one has ratio 1.5, so size 80 becomes 120; the
            // clamp would stop it at 128.
            o.size = std::clamp(o.size * ratio, o.size * 0.6, o.size * 1.6);
            if (layout != Layout::Scatter) {
                o.centre.y += base - BaseY(o);
            }
            cv::Rect r = SpriteRect(o);
            if (r.width > FIT || r.height > FIT || (r & PICTURE) != r) {
                return std::nullopt;
            }
        } else if (kind == "move") {
            // Far enough to see: half the object's size at least, along its surface.
            double distance = std::max(30.0, o.size * random.Uniform(0.5, 0.8));
            double angle = layout == Layout::Scatter ? random.Uniform(0, 2 * CV_PI) : (random.Chance(0.5) ? 0 : CV_PI);
            o.centre += cv::Point2d(distance * std::cos(angle), distance * std::sin(angle));
            // The old and new places together must fit one box, so a patch shows both. An object
            // 60 wide moved sideways by 30 spans 90 and passes, while one 80 wide moved by 40
            // spans 120 and is refused. Its own old place is left out of the covered share.
            cv::Rect both = SpriteRect(o) | SpriteRect(objects[static_cast<size_t>(i)]);
            if (both.width > FIT || both.height > FIT || (both & PICTURE) != both || CoveredShare(o, i) > 0.35) {
                return std::nullopt;
            }
            // The move must not push the object into a side post.
            if (layout == Layout::Shelf &&
                (SpriteRect(o).x < POST_WIDTH + 4 || SpriteRect(o).br().x > PICTURE_WIDTH - POST_WIDTH - 4)) {
                return std::nullopt;
            }
        } else {
            throw LevelError("unknown difference kind '" + kind + "' (remove, recolour, swap, mirror, move, add)");
        }
        // The old bounds uncover what lay behind the object and the new ones show its changed
        // form, so both are rendered again.
        return Apply(edited, {before, DrawBounds(o)}, kind, o, shown);
    };
}

}  // namespace levelgen
