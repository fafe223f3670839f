#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class Canvas;
class GameObject;
class GlyphAtlas;
class ParticleEmitter;
class SpriteRenderer;

// Builds each frame's draw list and hands it to the backend: layout in the Layout
// phase, then the sprite world (by sorting order, through the main camera) and the
// canvases (by layer and order, children in sibling order) in the DrawList phase,
// then the backend draws it in the Render phase. Buffers are reused between frames.
class RenderSystem final : public EngineModule, public EngineSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    uint64_t NextCanvasSequence() { return ++canvasSequence_; }
    // Enabled root canvases in drawing order (bottom first); rebuilt on each call.
    const std::vector<Canvas*>& SortedRootCanvases();

    // Places every screen canvas in front of the camera.
    void RefreshCanvases();
    // Runs the layout groups and fitters of every canvas.
    void RunLayout();
    // Builds the draw list of the current state.
    void BuildDrawList();

    // The draw list of the last frame (for tests and backends).
    const DrawList& lastDrawList() const { return list_; }
    GlyphAtlas& glyphs();

    void OnFramePhase(FramePhase phase) override;

private:
    struct VisitState {
        float alpha = 1;
        bool clipped = false;
        Rect clip;
    };
    void DrawSprites();
    void DrawSprite(SpriteRenderer& renderer);
    void DrawParticles(ParticleEmitter& emitter);
    void DrawCanvas(Canvas& canvas);
    void Visit(GameObject& node, const Affine2& parentWorld, VisitState state, float pixelsPerUnit);

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<ParticleEmitter*> emitters_;
    uint64_t canvasSequence_ = 0;
    DrawList list_;
    DrawListBuilder builder_;
    LayoutRebuilder layout_;
    Affine2 worldToPixels_;
    std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace engine
