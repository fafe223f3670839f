/*
 * Maps linear progress t to an eased value by a closed formula per Ease, and gives each ease its
 * text name. Evaluate settles both ends first, then its switch either computes the curve inline or
 * hands t to a helper for the bounce, elastic, flash and in-out quadratic shapes. The two optional
 * parameters change meaning with the family: back strength, elastic amplitude and period, or flash
 * count and decay; the remaining curves ignore them. Nothing is stored between calls.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float HALF_PI = 1.57079632679489661923f;
constexpr float PI_F = 3.14159265358979323846f;
constexpr float TWO_PI = 6.28318530717958647692f;

// Four parabolas of equal curvature joined where they reach 1. N is D squared, so the first arc
// hits 1 at t = 1/D; the later arcs are centred between their bounds and raised so both edges
// reach 1 again. The second has half-width 0.5/D, which gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic wave settings: the phase shift that makes the wave meet the ends exactly.
struct Wave {
    float amplitude;
    float period;
    float shift;
};

// Amplitude is raised to at least 1 because asin(1 / amplitude) has no real result below that. A
// zero or negative period falls back to the default, since the curves divide by it. With amplitude
// 1 and period 0.3 the shift is a quarter period, 0.075, so the sine is -1 at time 0 and
// OutElastic starts at -1 + 1 = 0.
Wave MakeWave(std::optional<float> amplitude, std::optional<float> period, float defaultPeriod) {
    Wave w{std::max(1.0f, amplitude.value_or(1.0f)), period.value_or(defaultPeriod), 0};
    if (w.period <= 0) w.period = defaultPeriod;
    w.shift = w.period / TWO_PI * std::asin(1.0f / w.amplitude);
    return w;
}

float InElastic(float t, const Wave& w) {
    t -= 1.0f;
    return -(w.amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - w.shift) * TWO_PI / w.period));
}

float OutElastic(float t, const Wave& w) {
    return w.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - w.shift) * TWO_PI / w.period) + 1.0f;
}

float InOutElastic(float t, const Wave& w) {
    // Recentres t to -1..1 so the wave is strongest at the middle, where both branches give 0.5.
    t = t * 2.0f - 1.0f;
    float wave = w.amplitude * std::sin((t - w.shift) * TWO_PI / w.period);
    if (t < 0) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

// Our flash: the value rises to the end, then dips back and returns `count` - 1 more times,
// each dip `decay` shallower than the one before; the warp shapes the timing of the flashes.
float FlashCurve(float u, std::optional<float> overshoot, std::optional<float> period) {
    int count = std::max(1, static_cast<int>(std::lround(overshoot.value_or(1.0f))));
    float decay = std::clamp(period.value_or(0.0f), 0.0f, 1.0f);
    float x = u * static_cast<float>(count);
    // Warped progress can round up to exactly 1, making x equal count; the cap keeps that in the
    // last flash, with f = 1 and a result of 1.
    int index = std::min(static_cast<int>(x), count - 1);
    float f = x - static_cast<float>(index);
    if (index == 0) return f;
    // With overshoot 3 and period 0.5, u = 0.5 gives x = 1.5, index 1, f = 0.5 and depth 0.5, so
    // the value dips to 0.5; the next dip reaches 0.75. A decay of 0 dips fully to 0, and 1
    // removes the dips.
    float depth = std::pow(1.0f - decay, static_cast<float>(index));
    return 1.0f - depth * (1.0f - std::fabs(2.0f * f - 1.0f));
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, std::optional<float> overshoot, std::optional<float> period) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Pins the end exactly, as some formulas miss it: OutExpo would give 1 - 1/1024. Between the
    // ends, back and elastic curves may leave 0..1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -(std::cos(PI_F * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack: {
            float s = overshoot.value_or(BACK_OVERSHOOT);
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            float s = overshoot.value_or(BACK_OVERSHOOT);
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s = overshoot.value_or(BACK_OVERSHOOT) * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic: return InElastic(t, MakeWave(overshoot, period, 0.3f));
        case Ease::OutElastic: return OutElastic(t, MakeWave(overshoot, period, 0.3f));
        case Ease::InOutElastic: return InOutElastic(t, MakeWave(overshoot, period, 0.45f));
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
        case Ease::Flash: return FlashCurve(t, overshoot, period);
        // The warp moves the flashes in time, not in height: with two flashes the first peak comes
        // at t = 0.707 instead of 0.5.
        case Ease::InFlash: return FlashCurve(t * t, overshoot, period);
        case Ease::OutFlash: return FlashCurve(1 - (1 - t) * (1 - t), overshoot, period);
        case Ease::InOutFlash: return FlashCurve(InOutQuad(t), overshoot, period);
    }
    return t;
}

std::string_view Easing::Name(Ease ease) {
    // Indexed by the numeric value of Ease, so the order here must match the enum's.
    static constexpr std::string_view NAMES[EASE_COUNT] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",     "InFlash",   "OutFlash",   "InOutFlash",
    };
    int i = static_cast<int>(ease);
    return i >= 0 && i < EASE_COUNT ? NAMES[i] : std::string_view("?");
}

}  // namespace engine
