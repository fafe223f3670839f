#pragma once

namespace engine {

// Moves one property of one target; a Tween drives it with eased progress. Adding a kind
// of tween is one small class: read the start in Begin, set the property in Step.
class Tweener {
public:
    virtual ~Tweener() = default;
    // Reads the start state from the target when the tween actually starts (after its
    // delay, or when its place in a sequence is reached). `from` makes the tween run from
    // the given value to the current one; `relative` makes the given value an offset.
    virtual void Begin(bool from, bool relative) {}
    // Sets the property at eased progress `t` (0 at the start, 1 at the end; back and
    // elastic eases leave 0..1). `cycle` counts the whole changes an incremental loop has
    // added so far (0 for other loops).
    virtual void Step(float t, int cycle) = 0;
};

}  // namespace engine
