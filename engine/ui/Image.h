#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour) drawn in the node's rectangle: stretched, nine-sliced
// by the sprite's borders, or partly filled horizontally, vertically or radially.
class Image : public Graphic {
public:
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1;
    static constexpr int ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1;
    static constexpr int ORIGIN_360_BOTTOM = 0, ORIGIN_360_RIGHT = 1, ORIGIN_360_TOP = 2, ORIGIN_360_LEFT = 3;

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    // The sprite's own size in canvas units (zero without a sprite).
    Vec2 nativeSize() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(GraphicDrawContext& ctx, const Rect& rect) override;

private:
    Rect AspectRect(const Rect& rect) const;
    void PopulateSimple(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba);
    void PopulateSliced(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba);
    void PopulateFilled(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba);
    void PopulateRadial(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba, float amount);
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::ImageType, "simple", "sliced", "filled");
CASEBOOK_ENUM_NAMES(engine::FillMethod, "horizontal", "vertical", "radial360");
