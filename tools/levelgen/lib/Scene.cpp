#include "Scene.h"

#include "Imaging.h"
#include "LevelTypes.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr double SHADOW_OPACITY = 0.42;

cv::Scalar ParseColour(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') {
        throw LevelError("colour '" + hex + "' is not #RRGGBB");
    }
    int v = std::stoi(hex.substr(1), nullptr, 16);
    return cv::Scalar(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

double Overlap(const cv::Rect& r, const std::vector<cv::Rect>& others) {
    double sum = 0;
    for (const cv::Rect& o : others) {
        sum += (r & o).area();
    }
    return sum / std::max(1, r.area());
}

std::string ResolvePath(const std::filesystem::path& folder, const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p.string() : (folder / p).string();
}

} // namespace

int Scene::AddStamp(const std::string& path) {
    for (size_t i = 0; i < stamps.size(); ++i) {
        if (stamps[i].path == path) {
            return static_cast<int>(i);
        }
    }
    stamps.push_back({path, Imaging::LoadObject(path)});
    sources.push_back(path);
    return static_cast<int>(stamps.size()) - 1;
}

const cv::Mat& Scene::Sprite(const SceneObject& object) const {
    char key[96];
    std::snprintf(key, sizeof key, "%d/%.2f/%.2f/%d/%.1f", object.stamp, object.size, object.rotation, object.mirror ? 1 : 0, object.hue);
    auto found = spriteCache.find(key);
    if (found != spriteCache.end()) {
        return found->second;
    }
    cv::Mat sprite = Imaging::TransformSprite(stamps[object.stamp].image, object.size, object.rotation, object.mirror);
    if (object.hue != 0) {
        cv::Mat bgr, hsv, alpha;
        cv::cvtColor(sprite, bgr, cv::COLOR_BGRA2BGR);
        cv::extractChannel(sprite, alpha, 3);
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        double saturation = cv::mean(hsv, alpha > 128)[1];
        int turn = static_cast<int>(object.hue / 2.0);
        for (int y = 0; y < hsv.rows; ++y) {
            auto* p = hsv.ptr<cv::Vec3b>(y);
            for (int x = 0; x < hsv.cols; ++x) {
                if (saturation < 45) {
                    // A grey object is painted instead of turned.
                    p[x][0] = static_cast<unsigned char>(turn % 180);
                    p[x][1] = static_cast<unsigned char>(std::max<int>(p[x][1], 150));
                } else {
                    p[x][0] = static_cast<unsigned char>((p[x][0] + turn) % 180);
                }
            }
        }
        cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
        std::vector<cv::Mat> ch;
        cv::split(bgr, ch);
        ch.push_back(alpha);
        cv::merge(ch, sprite);
    }
    return spriteCache.emplace(key, sprite).first->second;
}

const cv::Mat& Scene::Shadow(const SceneObject& object, int which, double sigma, int pad) const {
    char key[112];
    std::snprintf(key, sizeof key, "s%d/%d/%.2f/%.2f/%d/%.1f", which, object.stamp, object.size, object.rotation, object.mirror ? 1 : 0, object.hue);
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
        double w = alpha.cols;
        shadow = cv::Mat::zeros(static_cast<int>(w * 0.3) + 2 * pad, static_cast<int>(w) + 2 * pad, CV_8U);
        cv::ellipse(shadow, cv::Point(shadow.cols / 2, shadow.rows / 2), cv::Size(static_cast<int>(w * 0.46), std::max(3, static_cast<int>(w * 0.07))),
                    0, 0, 360, cv::Scalar(255), cv::FILLED);
        cv::GaussianBlur(shadow, shadow, cv::Size(0, 0), sigma);
    }
    return spriteCache.emplace(key, shadow).first->second;
}

double Scene::BaseY(const SceneObject& object) const {
    return object.centre.y + Sprite(object).rows / 2.0;
}

cv::Rect Scene::Footprint(const SceneObject& object) const {
    const cv::Mat& sprite = Sprite(object);
    cv::Rect r(static_cast<int>(std::lround(object.centre.x - sprite.cols / 2.0)),
               static_cast<int>(std::lround(object.centre.y - sprite.rows / 2.0)), sprite.cols, sprite.rows);
    int grow = static_cast<int>(std::ceil(object.size * 0.16)) + 2;
    r = cv::Rect(r.x - 2, r.y - 2, r.width + grow + 2, r.height + grow + 2);
    if (layout != Layout::Scatter) {
        int w = static_cast<int>(sprite.cols * 0.5) + 4;
        r |= cv::Rect(static_cast<int>(object.centre.x) - w, static_cast<int>(BaseY(object)) - 10, 2 * w, 20);
    }
    return r;
}

std::vector<SceneObject> Scene::Sorted(std::vector<SceneObject> list) const {
    if (layout != Layout::Scatter) {
        std::stable_sort(list.begin(), list.end(), [this](const SceneObject& a, const SceneObject& b) { return BaseY(a) < BaseY(b); });
    }
    return list;
}

void Scene::DrawObject(cv::Mat& canvas, const SceneObject& object) const {
    const cv::Mat& sprite = Sprite(object);
    cv::Point at(static_cast<int>(std::lround(object.centre.x - sprite.cols / 2.0)),
                 static_cast<int>(std::lround(object.centre.y - sprite.rows / 2.0)));
    if (layout == Layout::Scatter) {
        double sigma = std::max(2.0, object.size * 0.035);
        int pad = static_cast<int>(sigma * 3);
        const cv::Mat& shadow = Shadow(object, 0, sigma, pad);
        cv::Point offset(static_cast<int>(object.size * 0.05), static_cast<int>(object.size * 0.07));
        Imaging::DrawShadow(canvas, shadow, at + offset - cv::Point(pad, pad), SHADOW_OPACITY);
    } else {
        // Standing objects: a contact shadow where they touch the ground and a faint cast shadow behind.
        double w = sprite.cols;
        int pad = static_cast<int>(w * 0.12) + 4;
        const cv::Mat& contact = Shadow(object, 1, std::max(1.5, w * 0.035), pad);
        cv::Point base(static_cast<int>(object.centre.x), static_cast<int>(BaseY(object)) - 2);
        Imaging::DrawShadow(canvas, contact, base - cv::Point(contact.cols / 2, contact.rows / 2), 0.55);
        double sigma = std::max(2.0, object.size * 0.04);
        int spad = static_cast<int>(sigma * 3);
        const cv::Mat& cast = Shadow(object, 0, sigma, spad);
        cv::Point offset(static_cast<int>(object.size * 0.07), -static_cast<int>(object.size * 0.015));
        Imaging::DrawShadow(canvas, cast, at + offset - cv::Point(spad, spad), layout == Layout::Shelf ? 0.3 : 0.18);
    }
    Imaging::DrawSprite(canvas, sprite, at);
}

cv::Mat Scene::Render(const std::vector<SceneObject>& list) const {
    cv::Mat canvas = background.clone();
    for (const SceneObject& object : Sorted(list)) {
        DrawObject(canvas, object);
    }
    return canvas;
}

Scene Scene::FromManifest(const nlohmann::json& manifest, const std::filesystem::path& folder, Random& random) {
    Scene scene;
    const nlohmann::json& bg = manifest.at("background");
    if (bg.contains("image")) {
        std::string path = ResolvePath(folder, bg.at("image").get<std::string>());
        cv::Mat image = Imaging::LoadColour(path);
        scene.sources.push_back(path);
        if (image.cols < PICTURE_WIDTH / 2 || image.rows < PICTURE_HEIGHT / 2) {
            throw LevelError("background '" + path + "' is too small (at least 540 x 360)");
        }
        scene.background = Imaging::CoverResize(image, PICTURE_WIDTH, PICTURE_HEIGHT);
    } else {
        scene.background = cv::Mat(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3, ParseColour(bg.value("colour", std::string("#808080"))));
    }
    if (bg.contains("blur")) {
        cv::GaussianBlur(scene.background, scene.background, cv::Size(0, 0), bg.at("blur").get<double>());
    }
    if (bg.contains("brightness")) {
        scene.background.convertTo(scene.background, -1, bg.at("brightness").get<double>());
    }

    const nlohmann::json layoutJson = manifest.value("layout", nlohmann::json::object());
    std::string type = layoutJson.value("type", std::string("scatter"));
    if (type == "scatter") {
        scene.layout = Layout::Scatter;
    } else if (type == "ground") {
        scene.layout = Layout::Ground;
        scene.horizon = layoutJson.value("horizon", 300.0);
    } else if (type == "shelf") {
        scene.layout = Layout::Shelf;
        scene.shelves = layoutJson.value("shelves", std::vector<int>{240, 470, 700});
        cv::Scalar plank = ParseColour(layoutJson.value("plank", std::string("#7A5230")));
        for (int top : scene.shelves) {
            cv::Mat shade = scene.background(cv::Rect(0, std::min(top + 18, PICTURE_HEIGHT - 1), PICTURE_WIDTH,
                                                      std::max(1, std::min(16, PICTURE_HEIGHT - top - 18))));
            for (int y = 0; y < shade.rows; ++y) {
                shade.row(y) *= 0.55 + 0.45 * y / std::max(1, shade.rows);
            }
            cv::rectangle(scene.background, cv::Rect(0, top, PICTURE_WIDTH, 18), plank, cv::FILLED);
            cv::line(scene.background, cv::Point(0, top), cv::Point(PICTURE_WIDTH, top), plank * 1.35, 2);
            cv::line(scene.background, cv::Point(0, top + 17), cv::Point(PICTURE_WIDTH, top + 17), plank * 0.6, 2);
        }
    } else {
        throw LevelError("unknown layout type '" + type + "' (scatter, ground or shelf)");
    }

    struct Instance {
        int stamp;
        double size;
    };
    std::vector<Instance> instances;
    if (!manifest.contains("objects") || manifest.at("objects").empty()) {
        throw LevelError("a composed scene needs \"objects\"");
    }
    for (const nlohmann::json& o : manifest.at("objects")) {
        int stamp = scene.AddStamp(ResolvePath(folder, o.at("image").get<std::string>()));
        std::vector<double> size = o.value("size", std::vector<double>{70, 110});
        if (size.size() == 1) {
            size.push_back(size[0]);
        }
        int count = o.value("count", 1);
        for (int i = 0; i < count; ++i) {
            instances.push_back({stamp, random.Uniform(size[0], size[1] + 1e-9)});
        }
        if (o.value("pool", true)) {
            scene.pool.push_back(stamp);
        }
    }
    for (const nlohmann::json& p : manifest.value("pool", nlohmann::json::array())) {
        scene.pool.push_back(scene.AddStamp(ResolvePath(folder, p.get<std::string>())));
    }

    std::vector<cv::Rect> used;
    if (scene.layout == Layout::Scatter) {
        std::stable_sort(instances.begin(), instances.end(), [](const Instance& a, const Instance& b) { return a.size > b.size; });
        for (const Instance& in : instances) {
            SceneObject best;
            double bestOverlap = 1e9;
            for (int t = 0; t < 40; ++t) {
                SceneObject o;
                o.stamp = in.stamp;
                o.size = in.size;
                o.rotation = random.Uniform(-28, 28);
                o.mirror = random.Chance(0.5);
                o.centre = cv::Point2d(random.Uniform(in.size * 0.45, PICTURE_WIDTH - in.size * 0.45),
                                       random.Uniform(in.size * 0.45, PICTURE_HEIGHT - in.size * 0.45));
                double overlap = Overlap(scene.Footprint(o), used);
                if (overlap < bestOverlap) {
                    bestOverlap = overlap;
                    best = o;
                }
            }
            used.push_back(scene.Footprint(best));
            scene.objects.push_back(best);
        }
    } else if (scene.layout == Layout::Ground) {
        random.Shuffle(instances);
        for (const Instance& in : instances) {
            SceneObject best;
            double bestOverlap = 1e9;
            for (int t = 0; t < 30; ++t) {
                SceneObject o;
                o.stamp = in.stamp;
                double base = random.Uniform(scene.horizon + 20, PICTURE_HEIGHT - 4);
                double depth = (base - scene.horizon) / (PICTURE_HEIGHT - scene.horizon);
                o.size = in.size * (0.55 + 0.45 * depth);
                o.mirror = random.Chance(0.5);
                o.rotation = random.Uniform(-3, 3);
                const cv::Mat& sprite = scene.Sprite(o);
                o.centre = cv::Point2d(random.Uniform(sprite.cols / 2.0, PICTURE_WIDTH - sprite.cols / 2.0), base - sprite.rows / 2.0);
                double overlap = Overlap(scene.Footprint(o), used);
                if (overlap < bestOverlap) {
                    bestOverlap = overlap;
                    best = o;
                }
            }
            used.push_back(scene.Footprint(best));
            scene.objects.push_back(best);
        }
    } else {
        random.Shuffle(instances);
        size_t next = 0;
        int previousTop = 0;
        for (int top : scene.shelves) {
            double room = top - previousTop - 34;
            previousTop = top + 18;
            double x = random.Uniform(8, 40);
            while (next < instances.size()) {
                SceneObject o;
                o.stamp = instances[next].stamp;
                o.size = instances[next].size;
                o.mirror = random.Chance(0.5);
                const cv::Mat& image = scene.stamps[o.stamp].image;
                double height = o.size * image.rows / std::max(image.cols, image.rows);
                if (height > room) {
                    o.size *= room / height;
                }
                const cv::Mat& sprite = scene.Sprite(o);
                if (x + sprite.cols > PICTURE_WIDTH - 8) {
                    break;
                }
                o.centre = cv::Point2d(x + sprite.cols / 2.0, top + 2 - sprite.rows / 2.0);
                scene.objects.push_back(o);
                x += sprite.cols + random.Uniform(10, 64); // gaps leave room for added objects
                ++next;
            }
        }
    }
    scene.original = scene.Render(scene.objects);
    return scene;
}

int Scene::ObjectAt(cv::Point centre) const {
    for (size_t i = 0; i < objects.size(); ++i) {
        cv::Point c(static_cast<int>(std::lround(objects[i].centre.x)), static_cast<int>(std::lround(objects[i].centre.y)));
        if (c == centre) {
            cv::Rect f = Footprint(objects[i]);
            if (objects[i].size <= maxChangeableSize && f.width <= PATCH_SIZE - 8 && f.height <= PATCH_SIZE - 8) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

std::vector<cv::Point> Scene::Candidates(Random& random) const {
    std::vector<cv::Point> objectPoints, freePoints;
    for (const SceneObject& o : objects) {
        objectPoints.emplace_back(static_cast<int>(std::lround(o.centre.x)), static_cast<int>(std::lround(o.centre.y)));
    }
    random.Shuffle(objectPoints);
    for (int i = 0; i < 400; ++i) {
        freePoints.emplace_back(random.Int(PATCH_HALF + 4, PICTURE_WIDTH - PATCH_HALF - 5), random.Int(PATCH_HALF + 4, PICTURE_HEIGHT - PATCH_HALF - 5));
    }
    std::vector<cv::Point> out;
    for (size_t i = 0; i < std::max(objectPoints.size(), freePoints.size()); ++i) {
        if (i < objectPoints.size()) {
            out.push_back(objectPoints[i]);
        }
        if (i < freePoints.size()) {
            out.push_back(freePoints[i]);
        }
    }
    return out;
}

std::optional<EditResult> Scene::Apply(const std::vector<SceneObject>& edited, const std::vector<cv::Rect>& touched,
                                       const std::string& kind, const SceneObject& focus, const cv::Mat& shown) const {
    cv::Mat after = Render(edited);
    cv::Rect region;
    for (const cv::Rect& r : touched) {
        region |= cv::Rect(r.x - 6, r.y - 6, r.width + 12, r.height + 12);
    }
    region &= cv::Rect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    if (region.area() == 0) {
        return std::nullopt;
    }
    cv::Mat changed = Imaging::DeltaE(original(region), after(region)) > 2.0f;
    cv::Mat full = cv::Mat::zeros(shown.size(), CV_8U);
    changed.copyTo(full(region));
    if (cv::countNonZero(full) == 0) {
        return std::nullopt;
    }
    EditResult result;
    result.kind = kind;
    result.mask = Imaging::Feather(full, 2, 3);
    result.picture = shown.clone();
    Imaging::Blend(result.picture, after, result.mask);
    SceneObject big = focus;
    big.size = 220;
    big.rotation = 0;
    result.clueObject = Sprite(big).clone();
    result.objectBox = Footprint(focus) & cv::Rect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    return result;
}

EditFunction Scene::Edit(const std::string& kind, const std::string& stampPath, const cv::Mat& shown) {
    int forcedStamp = -1;
    if (!stampPath.empty()) {
        forcedStamp = AddStamp(stampPath);
    }
    return [this, kind, forcedStamp, shown](const cv::Mat&, cv::Point centre, Random& random) -> std::optional<EditResult> {
        auto pickStamp = [&](int avoid) {
            if (forcedStamp >= 0) {
                return forcedStamp;
            }
            for (int t = 0; t < 8 && !pool.empty(); ++t) {
                int s = pool[random.Int(0, static_cast<int>(pool.size()) - 1)];
                if (s != avoid) {
                    return s;
                }
            }
            return -1;
        };
        std::vector<SceneObject> edited = objects;
        if (kind == "add") {
            if (ObjectAt(centre) >= 0) {
                return std::nullopt;
            }
            SceneObject o;
            o.stamp = pickStamp(-1);
            if (o.stamp < 0) {
                return std::nullopt;
            }
            o.size = random.Uniform(60, 95);
            o.mirror = random.Chance(0.5);
            o.centre = centre;
            if (layout == Layout::Scatter) {
                o.rotation = random.Uniform(-25, 25);
            } else if (layout == Layout::Ground) {
                double depth = std::clamp((centre.y - horizon) / (PICTURE_HEIGHT - horizon), 0.0, 1.0);
                o.size *= 0.55 + 0.45 * depth;
                if (centre.y < horizon + 20) {
                    return std::nullopt;
                }
            } else {
                const cv::Mat& sprite = Sprite(o);
                bool onShelf = false;
                for (int top : shelves) {
                    double c = top + 2 - sprite.rows / 2.0;
                    if (std::abs(c - centre.y) < 40) {
                        o.centre.y = c;
                        onShelf = true;
                    }
                }
                if (!onShelf) {
                    return std::nullopt;
                }
            }
            cv::Rect f = Footprint(o);
            std::vector<cv::Rect> others;
            for (const SceneObject& e : objects) {
                others.push_back(Footprint(e));
            }
            if (Overlap(f, others) > 0.3 || f.width > PATCH_SIZE - 8 || f.height > PATCH_SIZE - 8) {
                return std::nullopt;
            }
            edited.push_back(o);
            return Apply(edited, {f}, kind, o, shown);
        }
        int i = ObjectAt(centre);
        if (i < 0) {
            return std::nullopt;
        }
        SceneObject& o = edited[static_cast<size_t>(i)];
        cv::Rect before = Footprint(o);
        if (kind == "remove") {
            SceneObject gone = o;
            edited.erase(edited.begin() + i);
            return Apply(edited, {before}, kind, gone, shown);
        }
        if (kind == "recolour") {
            o.hue = random.Uniform(100, 260);
        } else if (kind == "mirror") {
            o.mirror = !o.mirror;
        } else if (kind == "swap") {
            double base = BaseY(o);
            o.stamp = pickStamp(o.stamp);
            if (o.stamp < 0 || o.stamp == objects[static_cast<size_t>(i)].stamp) {
                return std::nullopt;
            }
            if (layout != Layout::Scatter) {
                o.centre.y = base - Sprite(o).rows / 2.0;
            }
        } else if (kind == "move") {
            double dx = random.Uniform(20, 34) * (random.Chance(0.5) ? 1 : -1);
            double dy = layout == Layout::Scatter ? random.Uniform(14, 26) * (random.Chance(0.5) ? 1 : -1) : 0;
            o.centre += cv::Point2d(dx, dy);
        } else {
            throw LevelError("unknown difference kind '" + kind + "' (remove, recolour, swap, mirror, move, add)");
        }
        cv::Rect after = Footprint(o);
        return Apply(edited, {before, after}, kind, o, shown);
    };
}

} // namespace levelgen
