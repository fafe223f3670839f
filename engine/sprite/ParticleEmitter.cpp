#include "engine/sprite/ParticleEmitter.h"

#include <cmath>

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
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    Random& rng = engine().random();
    Vec2 origin = transform().position().xy();
    for (int i = 0; i < count; ++i) {
        float angle = (direction + rng.Range(-spread * 0.5f, spread * 0.5f)) * DEG2RAD;
        float s = speed * (1 + rng.Range(-speedVariation, speedVariation));
        particles_.push_back({origin, {std::cos(angle) * s, std::sin(angle) * s}, 0, std::max(0.01f, lifetime)});
    }
}

Color ParticleEmitter::ColorAt(const Particle& p) const { return Color::Lerp(startColor, endColor, p.age / p.lifetime); }

float ParticleEmitter::SizeAt(const Particle& p) const { return math::Lerp(startSize, endSize, p.age / p.lifetime); }

void ParticleEmitter::Update() {
    float dt = unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    if (emitting_) {
        emitTime_ += dt;
        if (emissionRate > 0) {
            emitCarry_ += emissionRate * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (emitTime_ >= duration) emitting_ = false;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
