/*
 * Holds the pixel work behind the level checks: allocating a picture, scaling a photo to RGB and
 * blending an RGBA patch over it. Scaling works out its sampling positions once per axis, then
 * mixes four neighbouring source pixels for each target pixel. Both drawing functions throw
 * std::invalid_argument on pictures with the wrong channels, before any pixel is touched.
 */
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace levelgates {

Pixels::Pixels(int w, int h, int c)
    : width(w),
      height(h),
      channels(c),
      data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(c), 0) {}

namespace {

// Source index and weight of the next sample for each target column or row.
struct Tap {
    int index = 0;
    float weight = 0;
};

// Maps each target pixel's centre back into the source. Going from 4 to 2, target 1 gives 1.5 * 2
// - 0.5 = 2.5, so index 2 with weight 0.5. Positions beyond either end take the edge pixel with
// weight 0, so the index stays inside the source.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        double s = (i + 0.5) * scale - 0.5;
        int i0 = static_cast<int>(std::floor(s));
        double f = s - i0;
        if (i0 < 0) {
            i0 = 0;
            f = 0;
        }
        if (i0 >= from - 1) {
            i0 = from - 1;
            f = 0;
        }
        taps[static_cast<std::size_t>(i)] = {i0, static_cast<float>(f)};
    }
    return taps;
}

}  // namespace

Pixels ScaleToRgb(const Pixels& source, int width, int height) {
    if (source.width <= 0 || source.height <= 0 || source.channels < 3) {
        throw std::invalid_argument("cannot scale an empty or grey picture");
    }
    Pixels out(width, height, 3);
    std::vector<Tap> xs = Taps(source.width, width), ys = Taps(source.height, height);
    for (int y = 0; y < height; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        // On the last row or column the second sample is the first one again, which keeps the
        // reads in bounds.
        int y1 = std::min(ty.index + 1, source.height - 1);
        for (int x = 0; x < width; ++x) {
            const Tap& tx = xs[static_cast<std::size_t>(x)];
            int x1 = std::min(tx.index + 1, source.width - 1);
            const std::uint8_t* a = source.At(tx.index, ty.index);
            const std::uint8_t* b = source.At(x1, ty.index);
            const std::uint8_t* c = source.At(tx.index, y1);
            const std::uint8_t* d = source.At(x1, y1);
            std::uint8_t* o = out.At(x, y);
            for (int k = 0; k < 3; ++k) {
                float top = a[k] + (b[k] - a[k]) * tx.weight;
                float bottom = c[k] + (d[k] - c[k]) * tx.weight;
                o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty.weight));
            }
        }
    }
    return out;
}

void DrawPatch(Pixels& picture, const Pixels& patch, int left, int top) {
    if (patch.channels != 4 || picture.channels != 3) {
        throw std::invalid_argument("a patch is RGBA drawn over an RGB picture");
    }
    // A negative corner skips the part of the patch that hangs outside: left = -10 starts at patch
    // column 10.
    for (int y = std::max(0, -top); y < patch.height && top + y < picture.height; ++y) {
        for (int x = std::max(0, -left); x < patch.width && left + x < picture.width; ++x) {
            const std::uint8_t* p = patch.At(x, y);
            if (p[3] == 0) {
                continue;
            }
            std::uint8_t* o = picture.At(left + x, top + y);
            float a = p[3] / 255.0f;
            for (int k = 0; k < 3; ++k) {
                // A patch value of 200 at alpha 51 over 100 gives 200 * 0.2 + 100 * 0.8 = 120.
                o[k] = static_cast<std::uint8_t>(std::lround(p[k] * a + o[k] * (1.0f - a)));
            }
        }
    }
}

}  // namespace levelgates
