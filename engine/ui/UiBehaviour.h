#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

// Base of the user-interface components; the kind lets the drawing and hit-testing
// walks recognise graphics, groups and masks with a single cast per component.
class UiBehaviour : public Component {
public:
    enum class Kind : uint8_t { Other, Graphic, CanvasGroup, Mask, Canvas };

    Kind uiKind() const { return kind_; }

protected:
    explicit UiBehaviour(Kind kind = Kind::Other) : kind_(kind) {}

private:
    Kind kind_;
};

}  // namespace engine
