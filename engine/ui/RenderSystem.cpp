/*
 * Turns the scene into a draw list and passes it to the backend, in three engine phases that
 * depend on each other's results in turn. Sprites and particles are recorded first and the
 * canvases over them, through one builder_ whose matrix, texture and clip carry over from step to
 * step, so a step sets what it depends on before drawing. worldToPixels_ comes from the main
 * camera and is shared by all drawing. Canvas trees are walked recursively, with opacity and clip
 * handed down.
 */
#include "engine/ui/RenderSystem.h"

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/sprite/SpriteWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine), glyphs_(std::make_unique<GlyphAtlas>()) {
    engine.AddSystem(FramePhase::Layout, this);
    engine.AddSystem(FramePhase::DrawList, this);
    engine.AddSystem(FramePhase::Render, this);
}

RenderSystem::~RenderSystem() { engine_.RemoveSystem(this); }

GlyphAtlas& RenderSystem::glyphs() { return *glyphs_; }

void RenderSystem::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

// sorted_ keeps raw pointers between calls, so the canvas has to leave it too, not just canvases_.
void RenderSystem::Remove(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
    sorted_.erase(std::remove(sorted_.begin(), sorted_.end(), canvas), sorted_.end());
}

const std::vector<Canvas*>& RenderSystem::SortedRootCanvases() {
    sorted_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) sorted_.push_back(c);
    // std::sort is not stable, so enableSequence settles canvases with equal layer and order; the
    // lower sequence is drawn first, hence underneath.
    std::sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortLayer != b->sortLayer) return a->sortLayer < b->sortLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence() < b->enableSequence();
    });
    return sorted_;
}

void RenderSystem::RefreshCanvases() {
    for (Canvas* c : SortedRootCanvases()) c->Refresh();
}

void RenderSystem::RunLayout() {
    // Also refills sorted_, which the loop below relies on.
    RefreshCanvases();
    for (Canvas* c : sorted_) layout_.Rebuild(*c->gameObject());
}

void RenderSystem::OnFramePhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::Layout: RunLayout(); break;
        case FramePhase::DrawList: BuildDrawList(); break;
        case FramePhase::Render: engine_.backend().Render(list_); break;
        default: break;
    }
}

void RenderSystem::BuildDrawList() {
    list_.Clear();
    list_.screenSize = engine_.backend().ScreenSize();
    Camera* cam = Camera::main();
    list_.clearColor = cam ? cam->backgroundColor : Color::Black();
    // Begin comes before the camera check, so a frame without a camera is an empty list with a
    // black clear colour.
    builder_.Begin(list_);
    if (!cam) return;
    worldToPixels_ = cam->WorldToDrawMatrix();
    DrawSprites();
    for (Canvas* c : SortedRootCanvases()) DrawCanvas(*c);
}

void RenderSystem::DrawSprites() {
    SpriteWorld* world = engine_.Find<SpriteWorld>();
    if (!world) return;
    builder_.SetClip(false, {});
    const auto& sprites = world->SortedRenderers();
    // Sorting a copy leaves the world's own list untouched, and the stable sort keeps its order
    // among emitters with equal sortingOrder.
    emitters_.assign(world->emitters().begin(), world->emitters().end());
    std::stable_sort(emitters_.begin(), emitters_.end(), [](const ParticleEmitter* a, const ParticleEmitter* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // Sprites and particle emitters interleave by sorting order; at equal orders sprites go first.
    size_t si = 0, ei = 0;
    // A merge of two lists ascending by sortingOrder: sprites at 0 and 5 with emitters at 0 and 3
    // are drawn as sprite 0, emitter 0, emitter 3, sprite 5.
    while (si < sprites.size() || ei < emitters_.size()) {
        bool takeSprite =
            ei >= emitters_.size() || (si < sprites.size() && sprites[si]->sortingOrder <= emitters_[ei]->sortingOrder);
        if (takeSprite) {
            DrawSprite(*sprites[si++]);
        } else {
            DrawParticles(*emitters_[ei++]);
        }
    }
}

void RenderSystem::DrawSprite(SpriteRenderer& r) {
    if (!r.sprite || r.color.a <= 0) return;
    const Sprite& s = *r.sprite;
    builder_.SetMatrix(worldToPixels_ * r.transform().WorldMatrix());
    builder_.SetTexture(s.texture().get());
    Vec2 tl = s.uvMin(), br = s.uvMax();
    if (r.flipX) std::swap(tl.x, br.x);
    if (r.flipY) std::swap(tl.y, br.y);
    builder_.Rectangle(r.localBounds(), tl, br, r.color.ToRgba8());
}

void RenderSystem::DrawParticles(ParticleEmitter& e) {
    if (e.particles().empty()) return;
    builder_.SetMatrix(worldToPixels_);
    builder_.SetTexture(e.sprite ? e.sprite->texture().get() : nullptr);
    Vec2 tl = e.sprite ? e.sprite->uvMin() : Vec2{0, 0};
    Vec2 br = e.sprite ? e.sprite->uvMax() : Vec2{1, 1};
    for (const ParticleEmitter::Particle& p : e.particles()) {
        Color c = e.ColorAt(p);
        if (c.a <= 0) continue;
        float half = e.SizeAt(p) * 0.5f;
        builder_.Rectangle({p.position.x - half, p.position.y - half, half * 2, half * 2}, tl, br, c.ToRgba8());
    }
}

void RenderSystem::DrawCanvas(Canvas& canvas) {
    GameObject& root = *canvas.gameObject();
    // Visit multiplies in the root's own local matrix, so it has to start from the parent's world
    // matrix; passing the root's would apply its transform twice.
    Affine2 parentWorld = root.parent() ? root.parent()->transform().WorldMatrix() : Affine2::Identity();
    builder_.SetClip(false, {});
    Visit(root, parentWorld, VisitState{}, canvas.scaleFactor());
}

// Draws a node, then its children in order, so children land on top. state is a copy: what a
// node's groups and masks change reaches its descendants but not its siblings.
void RenderSystem::Visit(GameObject& node, const Affine2& parentWorld, VisitState state, float pixelsPerUnit) {
    if (!node.activeInHierarchy()) return;
    const RectTransform& rt = node.transform();
    Affine2 world = parentWorld * rt.LocalMatrix();
    Affine2 toPixels = worldToPixels_ * world;
    builder_.SetMatrix(toPixels);
    Rect rect = rt.rect();

    size_t count = node.componentCount();
    // Groups and masks are gathered in a first pass so that they affect this node's own graphics
    // whatever the component order. PixelBounds relies on the matrix set above.
    for (size_t i = 0; i < count; ++i) {
        auto* ui = dynamic_cast<UiBehaviour*>(node.GetComponentAt(i));
        if (!ui || !ui->isActiveAndEnabled()) continue;
        if (ui->uiKind() == UiBehaviour::Kind::CanvasGroup) {
            auto* group = static_cast<CanvasGroup*>(ui);
            // A group at 0.5 under a parent at 0.5 gives 0.25; with ignoreParentGroups it gives
            // 0.5.
            state.alpha = (group->ignoreParentGroups ? 1.0f : state.alpha) * group->alpha;
        } else if (ui->uiKind() == UiBehaviour::Kind::Mask) {
            Rect bounds = builder_.PixelBounds(rect);
            state.clip = state.clipped ? state.clip.Intersect(bounds) : bounds;
            state.clipped = true;
        }
    }
    builder_.SetClip(state.clipped, state.clip);
    bool culled = state.clipped && (state.clip.width <= 0 || state.clip.height <= 0);
    // Zero opacity skips just this node's graphics; the children are still visited, since a group
    // below with ignoreParentGroups starts again from 1.
    if (!culled && state.alpha > 0) {
        for (size_t i = 0; i < count; ++i) {
            auto* ui = dynamic_cast<UiBehaviour*>(node.GetComponentAt(i));
            if (!ui || ui->uiKind() != UiBehaviour::Kind::Graphic || !ui->isActiveAndEnabled()) continue;
            auto* g = static_cast<Graphic*>(ui);
            if (g->color.a * g->tint.a <= 0) continue;
            if (state.clipped && !builder_.PixelBounds(rect).Overlaps(state.clip)) continue;
            GraphicDrawContext ctx{builder_, *glyphs_, state.alpha, pixelsPerUnit};
            g->Populate(ctx, rect);
        }
    }
    // An empty clip ends the subtree, because masks further down can only shrink it.
    if (culled) return;
    for (size_t i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), world, state, pixelsPerUnit);
}

}  // namespace engine
