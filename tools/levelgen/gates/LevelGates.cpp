/*
 * Compares an original picture with its changed copy, one listed difference at a time, and reports
 * where a level breaks its limits. CheckLevel calls Measure, which finds the changed pixels in a
 * patch around the given centre and derives size, contrast, similarity, residue and stray pixels
 * from them; CheckDifference turns those numbers into failures. CheckLevel then compares the
 * differences with one another for spacing and variety. Masks of changed pixels use coordinates
 * relative to the patch, while a Plane is addressed in picture coordinates, so code that uses both
 * has to add the patch's corner.
 */
#include "LevelGates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace levelgates {

namespace {

// A rectangle of picture pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    // Adds the margin on each side, so both dimensions gain it twice: a 10 x 4 box grown by 5 is
    // 20 x 14. The corner may become negative, so clip the result before reading pixels with it.
    Box Grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    // Cuts the box to the picture: x = -30 with w = 100 becomes x = 0 with w = 70. A box wholly
    // outside gets a width or height of 0 instead of a negative one, which Empty detects.
    Box ClippedTo(int width, int height) const {
        int x0 = std::max(x, 0), y0 = std::max(y, 0);
        int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    bool Empty() const { return w <= 0 || h <= 0; }
};

// A float value per pixel of a box.
struct Plane {
    Box box;
    std::vector<float> v;

    explicit Plane(Box b) : box(b), v(static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h), 0.0f) {}
    float& At(int x, int y) { return v[Index(x, y)]; }
    float At(int x, int y) const { return v[Index(x, y)]; }
    // Picture coordinates clamped into the box, so filters see the nearest pixel past its border.
    float Clamped(int x, int y) const {
        // The box must hold at least one pixel, since an empty one would give std::clamp an upper
        // bound below its lower bound.
        return At(std::clamp(x, box.x, box.x + box.w - 1), std::clamp(y, box.y, box.y + box.h - 1));
    }

private:
    // Rows lie one after another, counted from the box's corner. Nothing is checked here, so
    // callers of At must stay inside the box.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - box.y) * static_cast<std::size_t>(box.w) +
               static_cast<std::size_t>(x - box.x);
    }
};

struct Lab {
    float l, a, b;
};

// Converts 8-bit sRGB values to linear light, 0 to 0 and 255 to 1. The table is built once, on the
// first call, which spares a pow for each channel of each pixel.
const std::array<float, 256>& LinearLight() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            double c = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// The cube root of the CIELAB definition, replaced by a straight line near black, where the root
// is too steep. At 0 it gives 16/116, which makes the lightness in ToLab come out as 0.
float LabCurve(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; }

// Expects three bytes in the order red, green, blue. White gives x, y and z close to 1, hence a
// lightness of about 100 with a and b near 0; greys also stay near 0 in a and b.
Lab ToLab(const std::uint8_t* rgb) {
    const std::array<float, 256>& lin = LinearLight();
    float r = lin[rgb[0]], g = lin[rgb[1]], b = lin[rgb[2]];
    // sRGB to XYZ, relative to the D65 white.
    float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f;
    float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
    float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f;
    float fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// Straight-line distance in CIELAB, so equal numbers look roughly equally different across
// colours. Black against white is about 100.
float DeltaE(const std::uint8_t* p, const std::uint8_t* q) {
    Lab a = ToLab(p), b = ToLab(q);
    float dl = a.l - b.l, da = a.a - b.a, db = a.b - b.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

float Luma(const std::uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }

// Grows the marked pixels of `mask` (one byte per pixel of `box`) by `radius` in every direction.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& mask, Box box, int radius) {
    // The growth is done in two passes, first along the rows and then down the columns of that
    // result. Together they mark a square: one pixel with radius 4 becomes 9 x 9, cut off at the
    // borders of the box.
    std::vector<std::uint8_t> rows(mask.size(), 0), out(mask.size(), 0);
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(box.w) + x; };
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            if (!mask[at(x, y)]) {
                continue;
            }
            for (int k = std::max(0, x - radius); k <= std::min(box.w - 1, x + radius); ++k) {
                rows[at(k, y)] = 1;
            }
        }
    }
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            if (!rows[at(x, y)]) {
                continue;
            }
            for (int k = std::max(0, y - radius); k <= std::min(box.h - 1, y + radius); ++k) {
                out[at(x, k)] = 1;
            }
        }
    }
    return out;
}

// The 11-tap Gaussian (sigma 1.5) of SSIM, applied across and down a plane with clamped borders.
Plane Blur(const Plane& in) {
    static const std::array<float, 11> kernel = [] {
        std::array<float, 11> k{};
        float sum = 0;
        for (int i = 0; i < 11; ++i) {
            k[static_cast<std::size_t>(i)] = std::exp(-(i - 5) * (i - 5) / (2.0f * 1.5f * 1.5f));
            sum += k[static_cast<std::size_t>(i)];
        }
        // Scaled to a sum of 1 so that a flat area keeps its value. ChannelSsim depends on this
        // when it subtracts squared means from blurred squares.
        for (float& v : k) {
            v /= sum;
        }
        return k;
    }();
    const Box& b = in.box;
    Plane across(b), out(b);
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) {
            float s = 0;
            for (int i = 0; i < 11; ++i) {
                s += kernel[static_cast<std::size_t>(i)] * in.Clamped(x + i - 5, y);
            }
            across.At(x, y) = s;
        }
    }
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) {
            float s = 0;
            for (int i = 0; i < 11; ++i) {
                s += kernel[static_cast<std::size_t>(i)] * across.Clamped(x, y + i - 5);
            }
            out.At(x, y) = s;
        }
    }
    return out;
}

// Mean structural similarity of one colour channel over `inner`, its windows reaching into `outer`.
double ChannelSsim(const Pixels& a, const Pixels& b, int channel, Box outer, Box inner) {
    const float c1 = 6.5025f, c2 = 58.5225f;  // (0.01 * 255)^2 and (0.03 * 255)^2
    // Besides the two channels, their squares and their product are blurred, because the local
    // variances and the covariance are derived from those.
    Plane pa(outer), pb(outer), aa(outer), bb(outer), ab(outer);
    for (int y = outer.y; y < outer.y + outer.h; ++y) {
        for (int x = outer.x; x < outer.x + outer.w; ++x) {
            float u = a.At(x, y)[channel], v = b.At(x, y)[channel];
            pa.At(x, y) = u;
            pb.At(x, y) = v;
            aa.At(x, y) = u * u;
            bb.At(x, y) = v * v;
            ab.At(x, y) = u * v;
        }
    }
    Plane ma = Blur(pa), mb = Blur(pb), saa = Blur(aa), sbb = Blur(bb), sab = Blur(ab);
    double sum = 0;
    for (int y = inner.y; y < inner.y + inner.h; ++y) {
        for (int x = inner.x; x < inner.x + inner.w; ++x) {
            float mu = ma.At(x, y), mv = mb.At(x, y);
            // Variance is the mean of the squares minus the square of the mean, and the covariance
            // follows the same pattern. For identical pictures the numerator and denominator below
            // agree, so each pixel adds 1.
            float va = saa.At(x, y) - mu * mu, vb = sbb.At(x, y) - mv * mv, cov = sab.At(x, y) - mu * mv;
            sum += ((2 * mu * mv + c1) * (2 * cov + c2)) / ((mu * mu + mv * mv + c1) * (va + vb + c2));
        }
    }
    // `inner` must not be empty, or this divides by zero; Measure passes a segment with at least
    // one changed pixel.
    return sum / (static_cast<double>(inner.w) * inner.h);
}

// Removes `radius` pixels from the edge of the marked pixels.
std::vector<std::uint8_t> Erode(const std::vector<std::uint8_t>& mask, Box box, int radius) {
    // Works by growing the unmarked pixels and keeping the marks they don't reach: a strip 9
    // pixels wide eroded by 2 keeps 5. Pixels beyond the box don't count as unmarked, so a mark
    // that touches the border isn't shortened from that side.
    std::vector<std::uint8_t> outside(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        outside[i] = mask[i] ? 0 : 1;
    }
    std::vector<std::uint8_t> grown = Dilate(outside, box, radius);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        grown[i] = mask[i] && !grown[i] ? 1 : 0;
    }
    return grown;
}

// How much more edge the copy draws along the rim of the changed pixels than inside them. A clean fill
// continues the surroundings evenly (about 1); a fill that keeps the removed object's outline, as a
// ghost line or a seam along the cut, draws its edges on the rim over a calm inside.
double Residue(const Pixels& copy, Box region, Box patch, const std::vector<std::uint8_t>& changed) {
    Plane luma(region);
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            luma.At(x, y) = Luma(copy.At(x, y));
        }
    }
    // Edge strength by the Sobel operator: brightness differences across and down the 3 x 3
    // neighbourhood, combined into one length. Measure passes a region one pixel larger than the
    // patch, so pixels on the patch's border see their real neighbours except at the picture's own
    // edge.
    auto strength = [&luma](int x, int y) {
        const Plane& p = luma;
        float gx = (p.Clamped(x + 1, y - 1) + 2 * p.Clamped(x + 1, y) + p.Clamped(x + 1, y + 1)) -
                   (p.Clamped(x - 1, y - 1) + 2 * p.Clamped(x - 1, y) + p.Clamped(x - 1, y + 1));
        float gy = (p.Clamped(x - 1, y + 1) + 2 * p.Clamped(x, y + 1) + p.Clamped(x + 1, y + 1)) -
                   (p.Clamped(x - 1, y - 1) + 2 * p.Clamped(x, y - 1) + p.Clamped(x + 1, y - 1));
        return std::sqrt(gx * gx + gy * gy);
    };
    // The rim is what erosion by 2 takes away, and the inside is what survives erosion by 3; the
    // ring between them counts for neither, which keeps the two apart. A strip 10 pixels wide has
    // 2 rim pixels on each side, 1 skipped on each side and 4 inside.
    std::vector<std::uint8_t> core = Erode(changed, patch, 2), inside = Erode(changed, patch, 3);
    // The sums and counts give two mean edge strengths. A rim mean of 60 over an inside mean of 16
    // yields 60 / (16 + 4) = 3.
    double rim = 0, rimCount = 0, calm = 0, calmCount = 0;
    for (int y = 0; y < patch.h; ++y) {
        for (int x = 0; x < patch.w; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(patch.w) + x;
            if (changed[i] && !core[i]) {
                rim += strength(patch.x + x, patch.y + y);
                rimCount += 1;
            } else if (inside[i]) {
                calm += strength(patch.x + x, patch.y + y);
                calmCount += 1;
            }
        }
    }
    // There is nothing to compare when the area is too thin to have an inside, such as a strip 6
    // pixels wide, or when it covers the whole patch and has no rim.
    if (rimCount == 0 || calmCount == 0) {
        return 0;
    }
    // The constant keeps a perfectly flat inside from turning a trace of JPEG noise into a large ratio.
    return (rim / rimCount) / (calm / calmCount + 4.0);
}

// The arguments are doubles, so patterns must use conversions such as %.0f even for counts.
// Arguments the pattern doesn't use are ignored, and text past 255 characters is cut off.
std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

// Differences are numbered from 1; index 0 stands for the level as a whole and leaves the number
// out of the message. A message starts like "level 3, difference 2, faint: ".
Failure Fail(int level, int index, const char* gate, double measured, double limit, const std::string& what) {
    std::string where = "level " + std::to_string(level) +
                        (index > 0 ? ", difference " + std::to_string(index) : std::string()) + ", " + gate + ": ";
    return {index, gate, measured, limit, where + what};
}

}  // namespace

// Puts each message on its own line, in the order the checks found them; without failures the text
// is empty.
std::string Report::Text() const {
    std::string out;
    for (const Failure& f : failures) {
        out += f.message + "\n";
    }
    return out;
}

// The given centre only chooses where to look. The segment and its centre are computed from the
// pixels that really differ, so they can lie off the given point. Throws when the pictures aren't
// both three-channel and of one size.
Measures Measure(const Pixels& original, const Pixels& copy, const DifferenceInput& difference, const Limits& limits) {
    if (original.channels != 3 || copy.channels != 3 || original.width != copy.width ||
        original.height != copy.height) {
        throw std::invalid_argument("the gates compare two RGB pictures of one size");
    }
    Measures m;
    Box patch = Box{difference.centreX - PATCH_HALF, difference.centreY - PATCH_HALF, PATCH_SIZE, PATCH_SIZE}.ClippedTo(
        original.width, original.height);
    // A centre so far outside that its patch misses the picture leaves nothing to compare, so the
    // measures go back unfilled.
    if (patch.Empty()) {
        return m;
    }
    std::vector<std::uint8_t> changed(static_cast<std::size_t>(patch.w) * static_cast<std::size_t>(patch.h), 0);
    // The bounds start inverted, so the first changed pixel sets all four: a single one at x = 7
    // gives x0 = x1 = 7 and a width of 1.
    int x0 = patch.w, y0 = patch.h, x1 = -1, y1 = -1;
    double distance = 0;
    for (int y = 0; y < patch.h; ++y) {
        for (int x = 0; x < patch.w; ++x) {
            float d = DeltaE(original.At(patch.x + x, patch.y + y), copy.At(patch.x + x, patch.y + y));
            // A pixel exactly at the threshold still counts as unchanged, so slight colour shifts
            // neither widen the segment nor lower the mean contrast.
            if (d <= limits.changedDeltaE) {
                continue;
            }
            changed[static_cast<std::size_t>(y) * static_cast<std::size_t>(patch.w) + x] = 1;
            ++m.changedPixels;
            distance += d;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    // The bounds are still inverted here and the mean below would divide by zero, so the function
    // must return before using either.
    if (m.changedPixels == 0) {
        return m;
    }
    m.left = patch.x + x0;
    m.top = patch.y + y0;
    m.width = x1 - x0 + 1;
    m.height = y1 - y0 + 1;
    // The share is that of the bounding box, not of the changed pixels: a 100 x 80 segment in a
    // 1000 x 800 picture gives 0.01, however few pixels inside it changed.
    m.share = static_cast<double>(m.width) * m.height / (static_cast<double>(original.width) * original.height);
    m.contrast = distance / m.changedPixels;
    m.centreX = m.left + m.width / 2.0;
    m.centreY = m.top + m.height / 2.0;

    Box segment{m.left, m.top, m.width, m.height};
    // Five pixels is the reach of the 11-tap blur, so windows at the segment's border use real
    // surroundings and are clamped only at the picture's edge.
    Box around = segment.Grown(5).ClippedTo(original.width, original.height);
    m.colourSsim = (ChannelSsim(original, copy, 0, around, segment) + ChannelSsim(original, copy, 1, around, segment) +
                    ChannelSsim(original, copy, 2, around, segment)) /
                   3.0;
    m.residue = Residue(copy, patch.Grown(1).ClippedTo(original.width, original.height), patch, changed);

    // Pieces of change that nothing joins to the largest one are changes of something else.
    std::vector<std::uint8_t> joined = Dilate(changed, patch, 4);
    // A flood fill numbers the connected groups of the grown mask; -1 means not visited yet, and
    // sizes[id] belongs to group id. Growing by 4 bridges small gaps: pixels at x = 0 and x = 9 of
    // one row grow to 0..4 and 5..9, touch and form one group, while at x = 10 they stay apart
    // unless others link them.
    std::vector<int> label(joined.size(), -1);
    std::vector<int> sizes;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < joined.size(); ++start) {
        if (!joined[start] || label[start] >= 0) {
            continue;
        }
        int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        // Pixels are labelled when they are pushed, not when they are popped, so none enters the
        // stack twice and gets counted double.
        label[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            std::size_t i = stack.back();
            stack.pop_back();
            // Adds 1 for a changed pixel and 0 for one that is marked only by the growth, so the
            // margin joins pieces without adding to their size.
            sizes.back() += changed[i];
            int x = static_cast<int>(i % static_cast<std::size_t>(patch.w));
            int y = static_cast<int>(i / static_cast<std::size_t>(patch.w));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= patch.w || ny >= patch.h) {
                        continue;
                    }
                    std::size_t n = static_cast<std::size_t>(ny) * static_cast<std::size_t>(patch.w) + nx;
                    if (joined[n] && label[n] < 0) {
                        label[n] = id;
                        stack.push_back(n);
                    }
                }
            }
        }
    }
    // A move changes two places, where the object was and where it went.
    std::sort(sizes.rbegin(), sizes.rend());
    // There is at least one group, since some pixel changed. With sizes 900, 700 and 30, a move
    // keeps 1600 and has 30 stray pixels; another kind keeps 900 and has 730.
    int kept = sizes[0] + (difference.kind == "move" && sizes.size() > 1 ? sizes[1] : 0);
    m.strayPixels = m.changedPixels - kept;
    return m;
}

// Gathers the failures instead of stopping at the first, so one run shows what is wrong with a
// difference. The exception is an unchanged picture, which is reported alone.
std::vector<Failure> CheckDifference(int level, int index, const DifferenceInput& d, const Measures& m,
                                     const Limits& limits) {
    std::vector<Failure> out;
    if (m.changedPixels == 0) {
        out.push_back(Fail(level, index, "unchanged", 0, 1, "changes no pixel of the picture"));
        // The other measures were not filled in, so checking them would only add misleading
        // failures.
        return out;
    }
    if (m.share < limits.minShare) {
        out.push_back(Fail(level, index, "segment-small", m.share, limits.minShare,
                           Format("segment %.0f x %.0f px is %.2f %% of the picture (needs at least %.2f %%)", m.width,
                                  m.height, m.share * 100, limits.minShare * 100)));
    }
    if (m.share > limits.maxShare) {
        out.push_back(Fail(level, index, "segment-large", m.share, limits.maxShare,
                           Format("segment %.0f x %.0f px is %.2f %% of the picture (at most %.2f %%)", m.width,
                                  m.height, m.share * 100, limits.maxShare * 100)));
    }
    // Catches strips that the share lets through: 400 x 10 covers the same area as 80 x 50 but is
    // far harder to hit or see.
    int side = std::min(m.width, m.height);
    if (side < limits.minSide) {
        out.push_back(Fail(level, index, "narrow", side, limits.minSide,
                           Format("segment %.0f x %.0f px: its shortest side is %.0f px (needs at least %.0f px)",
                                  m.width, m.height, side, limits.minSide)));
    }
    if (m.contrast < limits.minContrast) {
        out.push_back(Fail(level, index, "faint", m.contrast, limits.minContrast,
                           Format("mean colour distance of the changed pixels is %.1f (needs at least %.1f)",
                                  m.contrast, limits.minContrast)));
    }
    // Reaching this limit already fails, unlike the other limits in this function, where an equal
    // value still passes.
    if (d.kind == "recolour" && m.colourSsim >= limits.maxRecolourSsim) {
        out.push_back(Fail(level, index, "recolour-similar", m.colourSsim, limits.maxRecolourSsim,
                           Format("colour similarity over the segment is %.3f (must stay below %.3f)", m.colourSsim,
                                  limits.maxRecolourSsim)));
    }
    // Limited to removals, because objects that are added, moved or recoloured can rightly have
    // edges of their own along the rim.
    if (d.kind == "remove" && m.residue > limits.maxResidue) {
        out.push_back(Fail(level, index, "residue", m.residue, limits.maxResidue,
                           Format("the rim of the filled area has %.2f times the edges of its inside, the removed "
                                  "outline shows (at most %.2f)",
                                  m.residue, limits.maxResidue)));
    }
    if (m.strayPixels > limits.maxStrayPixels) {
        out.push_back(Fail(level, index, "stray", m.strayPixels, limits.maxStrayPixels,
                           Format("%.0f changed pixels lie apart from the difference (at most %.0f)", m.strayPixels,
                                  limits.maxStrayPixels)));
    }
    // The nearest of the four borders decides: a centre at (40, 300) is at most 40 px from the
    // edge.
    double edge = std::min({m.centreX, m.centreY, PICTURE_WIDTH - m.centreX, PICTURE_HEIGHT - m.centreY});
    if (edge < limits.minEdgeDistance) {
        out.push_back(Fail(level, index, "edge", edge, limits.minEdgeDistance,
                           Format("centre (%.0f, %.0f) is %.0f px from the picture's edge (needs at least %.0f)",
                                  m.centreX, m.centreY, edge, limits.minEdgeDistance)));
    }
    // Placement is optional; a difference without it skips both the support and the scale check.
    if (d.placement) {
        const Placement& p = *d.placement;
        // A negative gap marks that no surface was found. It has to be tested first, as a negative
        // number would pass the maximum below.
        if (p.surfaceGap < 0) {
            out.push_back(Fail(level, index, "support", -1, limits.maxFootGap,
                               "the " + d.kind + " object stands where the layout has no surface"));
        } else if (p.surfaceGap > limits.maxFootGap) {
            out.push_back(Fail(level, index, "support", p.surfaceGap, limits.maxFootGap,
                               Format("the object's lowest point is %.0f px from the nearest surface (at most %.0f)",
                                      p.surfaceGap, limits.maxFootGap)));
        }
        // Both sizes must be positive, because each serves as a divisor in the next step;
        // otherwise the scale isn't judged.
        if (p.expectedSize > 0 && p.size > 0) {
            // The ratio is taken both ways and the larger one kept, so too small and too large are
            // treated alike: 50 px or 200 px where 100 px is expected both give 2.
            double factor = std::max(p.size / p.expectedSize, p.expectedSize / p.size);
            if (factor > limits.maxScaleFactor) {
                out.push_back(Fail(level, index, "scale", factor, limits.maxScaleFactor,
                                   Format("the object is %.0f px where the scene's scale gives %.0f px (factor %.2f, "
                                          "at most %.2f)",
                                          p.size, p.expectedSize, factor, limits.maxScaleFactor)));
            }
        }
    }
    return out;
}

Report CheckLevel(int level, const Pixels& original, const Pixels& copy,
                  const std::vector<DifferenceInput>& differences, const Limits& limits) {
    Report report;
    report.level = level;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        // Measures are stored for unchanged differences too, so that report.measures[i] belongs to
        // differences[i] in the pair check below.
        report.measures.push_back(Measure(original, copy, differences[i], limits));
        std::vector<Failure> own =
            CheckDifference(level, static_cast<int>(i) + 1, differences[i], report.measures.back(), limits);
        report.failures.insert(report.failures.end(), own.begin(), own.end());
    }
    for (std::size_t i = 0; i < differences.size(); ++i) {
        // Starting at i + 1 visits each pair once. The failure is filed under the later difference
        // and its text names the earlier one: if 1 and 3 are too close, it appears under 3.
        for (std::size_t j = i + 1; j < differences.size(); ++j) {
            const Measures& a = report.measures[i];
            const Measures& b = report.measures[j];
            // An unchanged difference has no measured centre, so a distance to it would mean
            // nothing.
            if (a.changedPixels == 0 || b.changedPixels == 0) {
                continue;
            }
            double apart = std::hypot(a.centreX - b.centreX, a.centreY - b.centreY);
            if (apart < limits.minSpacing) {
                report.failures.push_back(Fail(level, static_cast<int>(j) + 1, "spacing", apart, limits.minSpacing,
                                               Format("its centre is %.0f units from difference %.0f's (needs at "
                                                      "least %.0f)",
                                                      apart, static_cast<double>(i) + 1, limits.minSpacing)));
            }
        }
    }
    // The rules about the mix of kinds apply only when the list isn't empty and each difference
    // names its kind; a blank one would make the counts unreliable.
    bool allKnown = !differences.empty() && std::all_of(differences.begin(), differences.end(),
                                                        [](const DifferenceInput& d) { return !d.kind.empty(); });
    if (allKnown) {
        std::set<std::string> kinds;
        int recolours = 0;
        for (const DifferenceInput& d : differences) {
            kinds.insert(d.kind);
            recolours += d.kind == "recolour" ? 1 : 0;
        }
        if (recolours > limits.maxRecolours) {
            report.failures.push_back(
                Fail(level, 0, "recolours", recolours, limits.maxRecolours,
                     Format("%.0f of its differences are recolours (at most %.0f)", recolours, limits.maxRecolours)));
        }
        // The set holds each kind once and in alphabetical order, so "remove", "move", "remove"
        // counts as 2 and is listed as "move, remove".
        if (static_cast<int>(kinds.size()) < limits.minKinds) {
            std::string names;
            for (const std::string& k : kinds) {
                names += (names.empty() ? "" : ", ") + k;
            }
            report.failures.push_back(Fail(level, 0, "kinds", static_cast<double>(kinds.size()), limits.minKinds,
                                           Format("%.0f kinds of change (needs at least %.0f): ",
                                                  static_cast<double>(kinds.size()), limits.minKinds) +
                                               names));
        }
    }
    return report;
}

}  // namespace levelgates
