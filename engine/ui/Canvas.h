#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Camera;

// The drawing layers of canvases, bottom to top.
enum class SortLayer { Screen, Dialog, Overlay, Transition };

// How a canvas is placed: following the main camera's view, or where its transform puts it.
enum class CanvasRenderMode { Screen, World };

// The root of a user-interface tree. A screen canvas scales a reference layout to the
// screen by matching its width (1080 × 1920 portrait: scale factor = screen width ÷ 1080)
// and every frame fills the camera's view with it: 1 world unit = 100 canvas units,
// origin at the camera's centre. Canvases draw by layer, then order, then the order in
// which they were enabled, so a dialog opened later draws above earlier ones.
class Canvas : public UiBehaviour {
public:
    SortLayer sortLayer = SortLayer::Screen;
    int sortingOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::Screen;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width (the game's choice), 1 the height, between blends logarithmically.
    float matchWidthOrHeight = 0;

    Canvas() : UiBehaviour(Kind::Canvas) {}

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle in canvas units (1080 × screen height ÷ scale factor when width-matched).
    Vec2 canvasSize() const;
    Vec2i screenSize() const;
    // The camera this canvas is seen through (the main camera).
    Camera* camera() const;
    // False for a canvas nested in another one; nested canvases draw as part of their root.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Places and sizes the root rectangle in front of the camera (screen canvases).
    void Refresh();
    uint64_t enableSequence() const { return enableSequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSequence_ = 0;
};

}  // namespace engine
