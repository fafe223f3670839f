#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sizes its own node to the minimum or preferred size of its content (a text, a group).
class ContentSizeFitter : public UiBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis);
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::ContentSizeFitter::FitMode, "unconstrained", "min", "preferred");
