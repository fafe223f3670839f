/*
 * Shakes a value by blending between random offsets around its start. Begin reads the start and
 * draws the whole list of offsets, leaving the first and last at zero. Step only looks up that
 * list, so the same t gives the same value until the next Begin.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"

namespace engine {

ShakeTweener::ShakeTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Random& random,
                           ShakeSettings settings)
    : getter_(std::move(getter)), setter_(std::move(setter)), random_(random), settings_(settings) {}

void ShakeTweener::Begin(bool from, bool relative) {
    start_ = getter_ ? getter_() : Vec3{};
    // Number of pieces between shake points: vibrato 10 over 0.5 seconds gives 5 pieces and 6
    // offsets. At least 2, so that one point lies between the zero ends.
    const int count = std::max(2, static_cast<int>(std::lround(settings_.vibrato * settings_.duration)));
    // Above 180 the single-axis reach below could turn negative and flip the swing's side.
    const float randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
    const Vec3& s = settings_.strength;
    offsets_.assign(static_cast<size_t>(count) + 1, Vec3{});
    float angle = random_.Range(0.0f, 360.0f);
    float sign = random_.Value() < 0.5f ? -1.0f : 1.0f;
    for (int i = 1; i < count; ++i) {
        // With 5 pieces, the fading weights are 0.8, 0.6, 0.4 and 0.2.
        const float weight = settings_.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        if (settings_.singleAxis) {
            // Alternate sides; randomness shortens a swing by up to its share of a half turn.
            const float reach = 1.0f - randomness / 180.0f * random_.Value();
            offsets_[i] = {sign * s.x * weight * reach, 0, 0};
            sign = -sign;
        } else {
            // Each shake heads roughly back the way the last one came.
            if (i > 1) angle += 180.0f + random_.Range(-randomness, randomness);
            const float r = angle * DEG2RAD;
            offsets_[i] = {std::cos(r) * s.x * weight, std::sin(r) * s.y * weight,
                           random_.Range(-1.0f, 1.0f) * s.z * weight};
        }
    }
}

void ShakeTweener::Step(float t, int cycle) {
    if (!setter_) return;
    // Writes the start itself at both ends, without blending or snapping, so no rounding error
    // remains.
    if (t <= 0 || t >= 1 || offsets_.size() < 2) {
        setter_(start_);
        return;
    }
    const float x = t * static_cast<float>(offsets_.size() - 1);
    // The cap keeps i + 1 inside the list. With 6 offsets, t = 0.5 gives x = 2.5, halfway between
    // offsets 2 and 3.
    const size_t i = std::min(static_cast<size_t>(x), offsets_.size() - 2);
    const Vec3 offset = Vec3::Lerp(offsets_[i], offsets_[i + 1], x - static_cast<float>(i));
    Vec3 value = start_ + offset;
    if (settings_.snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    setter_(value);
}

}  // namespace engine
