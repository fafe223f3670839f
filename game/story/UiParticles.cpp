/*
 * Keeps sparks in one vector, moves them each frame and draws each as a turned quad in the canvas
 * mesh. Play's burst and the steady emission both add sparks through Emit. The simulateInWorld
 * flag decides the space of the stored positions, so Emit, Update and Populate must treat it
 * alike.
 */
#include "game/story/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/DrawListBuilder.h"

namespace game {

void UiParticles::Awake() {
    if (playOnAwake) Play();
}

// Clears as well, so no old sparks hang in the air when the node is enabled again.
void UiParticles::OnDisable() { Stop(true); }

void UiParticles::Play() {
    emission_.Start();
    Emit(burstCount);
}

void UiParticles::Stop(bool clear) {
    emission_.Stop();
    if (clear) sparks_.clear();
}

void UiParticles::Emit(int count) {
    if (count <= 0) return;
    engine::Random& rng = engine().random();
    const engine::Affine2 world = transform().WorldMatrix();
    for (int i = 0; i < count; ++i) {
        engine::Vec2 velocity = engine::ParticleEmission::LaunchVelocity(rng, direction, spread, speed, speedVariation);
        Spark spark;
        spark.position = simulateInWorld ? world.Apply({0, 0}) : engine::Vec2{};
        spark.velocity = simulateInWorld ? world.ApplyVector(velocity) : velocity;
        // The floor keeps Populate from dividing by zero. The defaults 0.8 and 0.3 give 0.56 to
        // 1.04 seconds.
        spark.lifetime = std::max(0.01f, lifetime * (1 + rng.Range(-lifetimeVariation, lifetimeVariation)));
        spark.angle = rng.Range(0.0f, 360.0f);
        spark.spin = spin * (rng.Value() < 0.5f ? -1.0f : 1.0f);
        sparks_.push_back(spark);
    }
}

void UiParticles::Update() {
    float dt = unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    // New sparks join before the loop, so they already move and age by this frame's time.
    Emit(emission_.Advance(dt, emissionRate, duration));
    engine::Vec2 g = simulateInWorld ? transform().WorldMatrix().ApplyVector(gravity) : gravity;
    for (Spark& p : sparks_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(sparks_, [](const Spark& p) { return p.age >= p.lifetime; });
}

void UiParticles::Populate(engine::GraphicDrawContext& ctx, const engine::Rect&) {
    if (sparks_.empty()) return;
    ctx.mesh.SetTexture(sprite ? sprite->texture().get() : nullptr);
    engine::Vec2 tl = sprite ? sprite->uvMin() : engine::Vec2{0, 0};
    engine::Vec2 br = sprite ? sprite->uvMax() : engine::Vec2{1, 1};
    // World positions go back through the node's current matrix, which is what leaves them behind
    // when it moves.
    const engine::Affine2 toLocal = transform().WorldMatrix().Inverse();
    const engine::Color base = DrawColor(ctx.groupAlpha);
    for (const Spark& p : sparks_) {
        float t = p.age / p.lifetime;
        engine::Color c = engine::Color::Lerp(startColor, endColor, t) * base;
        if (c.a <= 0) continue;
        uint32_t rgba = Pack(c);
        float half = engine::math::Lerp(startSize, endSize, t) * 0.5f;
        engine::Vec2 centre = simulateInWorld ? toLocal.Apply(p.position) : p.position;
        float r = p.angle * engine::DEG2RAD;
        // Half the width along the spark's own right; ay is the same turned a quarter. At angle 0
        // and size 40 they are (20, 0) and (0, 20), so the first corner is (-20, 20).
        engine::Vec2 ax{std::cos(r) * half, std::sin(r) * half};
        engine::Vec2 ay{-ax.y, ax.x};
        uint32_t a = ctx.mesh.Vertex(centre - ax + ay, {tl.x, tl.y}, rgba);
        uint32_t b = ctx.mesh.Vertex(centre + ax + ay, {br.x, tl.y}, rgba);
        uint32_t d = ctx.mesh.Vertex(centre + ax - ay, {br.x, br.y}, rgba);
        uint32_t e = ctx.mesh.Vertex(centre - ax - ay, {tl.x, br.y}, rgba);
        ctx.mesh.Quad(a, b, d, e);
    }
}

}  // namespace game
