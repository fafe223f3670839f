#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The shape of a tween's progress over time: the standard Penner set plus our flash eases.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The ease a tween gets when the game asks for "the default" one.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutFlash) + 1;

// Evaluates eases. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1.
// The optional parameters refine some eases (unset: the ease's own default):
// - Back: overshoot is how far it swings past the ends (1.70158).
// - Elastic: overshoot is the amplitude (1, never less), period the wave length (0.3, in-out 0.45).
// - Flash family: overshoot is the number of times the value arrives at the end (1, rounded),
//   period the decay of each dip back towards the start (0 = full dips, 1 = no dips).
class Easing {
public:
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    static float Evaluate(Ease ease, float t, std::optional<float> overshoot = {}, std::optional<float> period = {});
    // The ease's name as written in code ("OutQuad"), for logs and test names.
    static std::string_view Name(Ease ease);
};

}  // namespace engine
