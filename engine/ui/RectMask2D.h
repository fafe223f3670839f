#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its subtree to its own rectangle (intersected with the masks above it); the
// pointer does not hit clipped-away parts either.
class RectMask2D : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(Kind::Mask) {}
};

}  // namespace engine
