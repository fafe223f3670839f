#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture drawn in the node's rectangle, for pictures made at run time (photos, patches).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in 0..1 with the origin at the lower-left.
    Rect uvRect{0, 0, 1, 1};

    void Populate(GraphicDrawContext& ctx, const Rect& rect) override;
    // Sizes the rectangle to the texture's pixel size.
    void SetNativeSize();
};

}  // namespace engine
