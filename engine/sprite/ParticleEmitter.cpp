/*
 * Simulates particles in world space. Play and Update both spawn through Emit, which reads the
 * emitter's position at that moment, so particles already out do not follow a node that moves
 * later. Disabling the component clears them.
 */
#include "engine/sprite/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteWorld.h"

namespace engine {

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::OnEnable() { engine().Get<SpriteWorld>().Add(this); }

void ParticleEmitter::OnDisable() {
    engine().Get<SpriteWorld>().Remove(this);
    Stop(true);
}

void ParticleEmitter::Play() {
    emission_.Start();
    Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    emission_.Stop();
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    Random& rng = engine().random();
    Vec2 origin = transform().position().xy();
    for (int i = 0; i < count; ++i) {
        Vec2 velocity = ParticleEmission::LaunchVelocity(rng, direction, spread, speed, speedVariation);
        // The floor of 0.01 keeps age / lifetime finite in ColorAt and SizeAt.
        particles_.push_back({origin, velocity, 0, std::max(0.01f, lifetime)});
    }
}

Color ParticleEmitter::ColorAt(const Particle& p) const {
    return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleEmitter::SizeAt(const Particle& p) const { return math::Lerp(startSize, endSize, p.age / p.lifetime); }

void ParticleEmitter::Update() {
    float dt = unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    // Particles due now join before the loop, so they already age and move by dt in this frame.
    Emit(emission_.Advance(dt, emissionRate, duration));
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing after ageing leaves survivors with age / lifetime below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
