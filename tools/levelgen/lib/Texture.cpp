/*
 * Draws surfaces in two stages: a pattern function fills a float map of brightness factors around
 * 1, then Paint multiplies the map into a colour and rounds it to 8 bits. Make picks the pattern
 * by kind, and the patterns layer Noise for broad variation and Grain for per-pixel speckle.
 * Repeatability rests on the seed: each layer takes its own offset from it, and Wood and Blocks
 * also draw from one Random, so adding or reordering draws changes what existing seeds give.
 */
#include "Texture.h"

#include "LevelTypes.h"
#include "Random.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

const std::string PREFIX = "procedural:";

// Per-pixel grain: cv::RNG draws the same numbers on every platform for a seed.
cv::Mat Grain(cv::Size size, double sigma, std::uint32_t seed) {
    cv::Mat grain(size, CV_32F);
    cv::RNG rng(seed);
    rng.fill(grain, cv::RNG::NORMAL, 0.0, sigma);
    return grain;
}

// Colours a tone map (1 = the paint itself) and keeps it in 8 bits.
cv::Mat Paint(const cv::Mat& tone, cv::Scalar colour) {
    std::vector<cv::Mat> ch(3);
    for (int c = 0; c < 3; ++c) {
        // convertTo rounds and saturates, so a tone of 1.3 on a channel of 220 (286) ends at 255
        // instead of wrapping.
        tone.convertTo(ch[static_cast<size_t>(c)], CV_8U, colour[c]);
    }
    cv::Mat out;
    cv::merge(ch, out);
    return out;
}

// Works down the picture board by board, with a random height, ring spacing and shade for each;
// with `boards` false one pass covers the full height and leaves out seams and joints.
cv::Mat Wood(cv::Size size, Random& random, std::uint32_t seed, bool boards) {
    cv::Mat tone(size, CV_32F, cv::Scalar(1.0));
    int y0 = 0;
    int plank = 0;
    while (y0 < size.height) {
        int h = boards ? std::min(size.height - y0, random.Int(70, 96)) : size.height;
        cv::Size band(size.width, h);
        std::uint32_t s = seed + 977u * static_cast<std::uint32_t>(plank);
        cv::Mat bend = Texture::Noise(band, cv::Size(3, 2), 2, s + 1);
        cv::Mat fibre = Texture::Noise(band, cv::Size(5, std::max(8, h / 3)), 3, s + 2);
        cv::Mat figure = Texture::Noise(band, cv::Size(2, 2), 1, s + 3);
        double period = random.Uniform(9, 17), phase = random.Uniform(0, 1), shade = random.Uniform(-0.08, 0.08);
        double lean = random.Uniform(-0.02, 0.02);
        for (int y = 0; y < h; ++y) {
            auto* t = tone.ptr<float>(y0 + y);
            const auto* b = bend.ptr<float>(y);
            const auto* f = fibre.ptr<float>(y);
            const auto* g = figure.ptr<float>(y);
            for (int x = 0; x < size.width; ++x) {
                // Growth rings cut at a slant: thin dark lines that wander along the board.
                double ring = 0.5 + 0.5 * std::sin(2 * CV_PI *
                                                   ((y + lean * x + 22 * b[x]) / (period * (1 + 0.3 * g[x])) + phase));
                // The fourth power narrows the rings: a crest of 1 stays 1 and darkens by 0.2,
                // while 0.5 falls to 0.0625 and darkens by about 0.01.
                ring = ring * ring * ring * ring;
                t[x] = static_cast<float>(1.0 + shade + 0.13 * f[x] - 0.2 * ring + 0.05 * g[x]);
            }
        }
        if (!boards) {
            break;
        }
        // The seam between boards and a butt joint somewhere along each one.
        for (int y = y0; y < std::min(size.height, y0 + 2); ++y) {
            tone.row(y) *= y == y0 ? 0.5 : 0.75;
        }
        if (y0 + 2 < size.height) {
            tone.row(y0 + 2) *= 1.08;
        }
        int joint = random.Int(size.width / 5, size.width * 4 / 5);
        // Clipping matters on a very short last board, where the joint would start below the
        // picture; an empty cut is skipped.
        cv::Rect cut = cv::Rect(joint, y0 + 2, 2, std::max(0, h - 2)) & cv::Rect(cv::Point(), size);
        if (cut.area() > 0) {
            tone(cut) *= 0.55;
        }
        y0 += h;
        ++plank;
    }
    tone += Grain(size, 0.025, seed + 7);
    return tone;
}

cv::Mat Plaster(cv::Size size, std::uint32_t seed) {
    cv::Mat tone = Texture::Noise(size, cv::Size(5, 4), 4, seed) * 0.07 + 1.0;
    tone += Texture::Noise(size, cv::Size(90, 60), 2, seed + 1) * 0.025;
    tone += Grain(size, 0.015, seed + 2);
    return tone;
}

// Blocks in rows (flagstones or bricks): each its own shade, a lit top edge, a shadowed bottom one, dark joints.
cv::Mat Blocks(cv::Size size, Random& random, std::uint32_t seed, bool bricks) {
    cv::Mat tone(size, CV_32F, cv::Scalar(0.55));
    int y = 0;
    int row = 0;
    while (y < size.height) {
        int h = bricks ? 26 : random.Int(88, 132);
        // Odd brick rows start 33 pixels to the left, about half of the 64-pixel step, so upright
        // joints don't line up; stone rows start at a random offset.
        int x = bricks ? -(row % 2) * 33 : -random.Int(0, 80);
        while (x < size.width) {
            int w = bricks ? 64 : random.Int(120, 230);
            int gap = bricks ? 3 : 5;
            // The gap is taken out of the step, so an uncut brick is 61 x 23 pixels, with 3 pixels
            // of the 0.55 base left as joint.
            cv::Rect block = cv::Rect(x + gap / 2, y + gap / 2, w - gap, h - gap) & cv::Rect(cv::Point(), size);
            if (block.area() > 0) {
                float shade = static_cast<float>(1.0 + random.Uniform(bricks ? -0.14 : -0.11, bricks ? 0.14 : 0.11));
                tone(block).setTo(shade);
                cv::Rect top = cv::Rect(block.x, block.y, block.width, 3) & block;
                cv::Rect bottom = cv::Rect(block.x, block.y + block.height - 3, block.width, 3) & block;
                tone(top) *= 1.07;
                tone(bottom) *= 0.86;
            }
            x += w;
        }
        y += h;
        ++row;
    }
    cv::GaussianBlur(tone, tone, cv::Size(0, 0), 0.9);
    cv::Mat mottle = Texture::Noise(size, bricks ? cv::Size(40, 30) : cv::Size(16, 11), 3, seed);
    tone = tone.mul(mottle * (bricks ? 0.07 : 0.1) + 1.0);
    tone += Grain(size, bricks ? 0.04 : 0.035, seed + 1);
    return tone;
}

// Threads are noise stretched one way: at 900 pixels wide the warp has 300 cells across but 3
// down, which gives narrow upright streaks.
cv::Mat Cloth(cv::Size size, std::uint32_t seed) {
    // Warp and weft threads, and a few soft folds.
    cv::Mat warp = Texture::Noise(size, cv::Size(size.width / 3, 3), 1, seed);
    cv::Mat weft = Texture::Noise(size, cv::Size(3, size.height / 3), 1, seed + 1);
    cv::Mat folds = Texture::Noise(size, cv::Size(4, 3), 2, seed + 2);
    cv::Mat tone = 1.0 + 0.05 * warp + 0.05 * weft + 0.08 * folds;
    tone += Grain(size, 0.02, seed + 3);
    return tone;
}

// Low dunes set the broad shade, and `bend` shifts a 16-row ripple up or down by as much as about
// 30 rows, so its lines wander.
cv::Mat Sand(cv::Size size, std::uint32_t seed) {
    cv::Mat dunes = Texture::Noise(size, cv::Size(6, 4), 3, seed);
    cv::Mat bend = Texture::Noise(size, cv::Size(4, 6), 2, seed + 1);
    cv::Mat tone(size, CV_32F);
    for (int y = 0; y < size.height; ++y) {
        auto* t = tone.ptr<float>(y);
        const auto* d = dunes.ptr<float>(y);
        const auto* b = bend.ptr<float>(y);
        for (int x = 0; x < size.width; ++x) {
            // Wind ripples across the sand.
            double ripple = std::sin(2 * CV_PI * (y + 30 * b[x]) / 16.0);
            t[x] = static_cast<float>(1.0 + 0.08 * d[x] + 0.025 * ripple);
        }
    }
    tone += Grain(size, 0.06, seed + 2);
    return tone;
}

}  // namespace

cv::Mat Texture::Noise(cv::Size size, cv::Size cells, int octaves, std::uint32_t seed) {
    cv::Mat sum = cv::Mat::zeros(size, CV_32F);
    double amplitude = 1.0, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the cells: 5 x 4 becomes 10 x 8, or 13 x 11 values with the 3 spare
        // ones. A count of 0, as Cloth gives below 3 pixels, is raised to 1.
        cv::Size grid(std::max(1, cells.width << o) + 3, std::max(1, cells.height << o) + 3);
        cv::Mat values(grid, CV_32F);
        cv::RNG rng(seed * 31u + static_cast<std::uint32_t>(o) + 1u);
        rng.fill(values, cv::RNG::UNIFORM, -1.0, 1.0);
        cv::Mat layer;
        cv::resize(values, layer, size, 0, 0, cv::INTER_CUBIC);
        cv::scaleAdd(layer, amplitude, sum, sum);
        total += amplitude;
        amplitude *= 0.5;
    }
    // Dividing by the summed amplitudes (1 + 0.5 + 0.25 = 1.75 for three octaves) keeps the range
    // independent of the octave count; at least one octave is required.
    return sum / total;
}

std::string Texture::KindOf(const std::string& image) {
    // Matches only at position 0, so a path with the prefix further in counts as a file; a bare
    // "procedural:" also gives an empty string.
    return image.rfind(PREFIX, 0) == 0 ? image.substr(PREFIX.size()) : std::string();
}

cv::Mat Texture::Make(const std::string& kind, cv::Size size, cv::Scalar colour, std::uint32_t seed) {
    Random random(seed);
    cv::Mat tone;
    if (kind == "wood" || kind == "grain") {
        tone = Wood(size, random, seed, kind == "wood");
    } else if (kind == "plaster") {
        tone = Plaster(size, seed);
    } else if (kind == "stone") {
        tone = Blocks(size, random, seed, false);
    } else if (kind == "brick") {
        tone = Blocks(size, random, seed, true);
    } else if (kind == "cloth") {
        tone = Cloth(size, seed);
    } else if (kind == "sand") {
        tone = Sand(size, seed);
    } else if (kind == "stripes") {
        // A market awning: the paint and cream in broad bands, woven like canvas.
        tone = Cloth(size, seed);
        cv::Mat cream = Paint(tone, cv::Scalar(200, 222, 234));
        cv::Mat paint = Paint(tone, colour);
        // At 1080 pixels wide a band is 77: paint covers columns 0 to 76, cream 77 to 153, and so
        // on.
        int band = std::max(8, size.width / 14);
        for (int x = 0; x < size.width; x += 2 * band) {
            cv::Rect r = cv::Rect(x + band, 0, band, size.height) & cv::Rect(cv::Point(), size);
            if (r.area() > 0) {
                cream(r).copyTo(paint(r));
            }
        }
        return paint;
    } else {
        throw LevelError("unknown surface 'procedural:" + kind +
                         "' (wood, grain, plaster, stone, brick, cloth, stripes, sand)");
    }
    return Paint(tone, colour);
}

}  // namespace levelgen
