#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float GRAVITY = 9.81f;
constexpr float MIN_DURATION = 0.01f;
// A frame longer than this many cycles is cut: nobody sees the skipped ones.
constexpr int MAX_CYCLES_PER_STEP = 64;
}  // namespace

void ParticleSystem::SetRandomSeed(uint64_t seed) {
    rng_.InitState(seed != 0 ? seed : GetGameObject().Serial() * 0x9E3779B97F4A7C15ULL + 17u);
    seeded_ = true;
}

void ParticleSystem::Awake() {
    // A seed set before Awake is kept.
    if (!seeded_) SetRandomSeed(0);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A pooled effect that comes back starts afresh.
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    // A second Play while emitting changes nothing; after a Stop it restarts the cycle and the
    // delay but leaves living particles alone.
    if (emitting_) return;
    emitting_ = true;
    everPlayed_ = true;
    stopActionDone_ = false;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    delayLeft_ = std::max(0.0f, startDelay);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Update() {
    // Skips idle systems. Particles made by Emit alone count as alive, so they are still simulated
    // without any Play.
    if (!IsAlive() && (stopActionDone_ || !everPlayed_)) return;
    const Time& t = GetTime();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    // Runs before emission so that new particles start at age 0 and are not moved by the step that
    // creates them.
    UpdateParticles(seconds);

    float remaining = seconds;
    if (emitting_ && delayLeft_ > 0.0f) {
        // The delay takes its share of the step first, and what is left over goes to emission in
        // the same step.
        float used = std::min(delayLeft_, remaining);
        delayLeft_ -= used;
        remaining -= used;
    }
    float cycle = std::max(duration, MIN_DURATION);
    for (int guard = 0; emitting_ && delayLeft_ <= 0.0f && remaining > 0.0f && guard < MAX_CYCLES_PER_STEP;
         ++guard) {
        // A step may cross the end of a cycle. With a duration of 5, time_ at 4.9 and a step of
        // 0.3, the first pass emits for [4.9, 5) and the second for [0, 0.2).
        float end = time_ + remaining;
        if (end < cycle) {
            EmitInterval(time_, end, remaining);
            time_ = end;
            remaining = 0.0f;
        } else {
            EmitInterval(time_, cycle, cycle - time_);
            remaining = end - cycle;
            if (looping) {
                time_ = 0.0f;
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }

    // Fires once per Play, when emission has ended and the last particle is gone; a system that
    // was never played does not trigger it.
    if (everPlayed_ && !stopActionDone_ && !IsAlive()) {
        stopActionDone_ = true;
        if (stopAction == ParticleStopAction::DISABLE) {
            GetGameObject().SetActive(false);
        } else if (stopAction == ParticleStopAction::DESTROY) {
            GetEngine().Destroy(&GetGameObject());
        }
    }
}

void ParticleSystem::EmitInterval(float from, float to, float seconds) {
    // The lowest quality level draws half of every steady stream (rain, snow, smoke);
    // bursts stay whole, so a blast still reads as one.
    const float density = GetEngine().GetApplication().qualityLevel == 0 ? LOW_QUALITY_DENSITY : 1.0f;
    rateCarry_ += std::max(0.0f, rateOverTime) * density * seconds;
    int fromRate = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(fromRate);
    int count = fromRate;
    for (const ParticleBurst& b : bursts) {
        for (int k = 0; k < std::max(1, b.cycles); ++k) {
            float at = b.time + static_cast<float>(k) * b.interval;
            if (at >= from && at < to) count += b.count;
        }
    }
    Emit(count);
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped; living ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    if (!seeded_) SetRandomSeed(0);
    Particle p;
    Vec3 direction;
    SampleShape(p.position, direction);
    p.velocity = direction * startSpeed.Sample(rng_);
    if (simulationSpace == ParticleSpace::WORLD) {
        const Transform& t = GetTransform();
        p.position = Vec3(t.LocalToWorldMatrix() * Vec4(p.position, 1.0f));
        p.velocity = t.Rotation() * p.velocity;
    }
    // Added after the rotation above, so in WORLD space it follows the world axes whatever way the
    // emitter is turned.
    p.velocity += startVelocity;
    // The lower limit keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Sample(rng_));
    p.startSize = startSize.Sample(rng_);
    p.startColor = startColor;
    particles_.push_back(p);
}

Vec3 ParticleSystem::RandomDirection() {
    for (;;) {
        Vec3 v = rng_.InsideUnitSphere();
        float len2 = glm::length2(v);
        // Draws again when the vector is too short to normalise reliably.
        if (len2 > 1e-4f) return v / std::sqrt(len2);
    }
}

void ParticleSystem::SampleShape(Vec3& position, Vec3& direction) {
    switch (shape) {
        case ParticleShape::POINT:
            position = Vec3(0.0f);
            direction = RandomDirection();
            break;
        case ParticleShape::SPHERE: {
            direction = RandomDirection();
            // The cube root spreads particles evenly through the volume: a draw of 0.125 lands at
            // half the radius, which encloses an eighth of the sphere.
            float r = emitFromEdge ? radius : radius * std::cbrt(rng_.Value());
            position = direction * r;
            break;
        }
        case ParticleShape::BOX:
            position =
                Vec3(rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f)) * boxSize;
            direction = VEC3_FORWARD;
            break;
        case ParticleShape::CIRCLE: {
            float a = rng_.Range(0.0f, 2.0f * PI);
            direction = Vec3(std::cos(a), 0.0f, std::sin(a));
            // The square root does the same for an area: a draw of 0.25 lands at half the radius.
            float r = emitFromEdge ? radius : radius * std::sqrt(rng_.Value());
            position = direction * r;
            break;
        }
    }
}

void ParticleSystem::UpdateParticles(float seconds) {
    if (seconds <= 0.0f || particles_.empty()) return;
    Vec3 gravity(0.0f, -GRAVITY * gravityModifier, 0.0f);
    if (simulationSpace == ParticleSpace::LOCAL && gravityModifier != 0.0f) {
        // LOCAL velocities live in the emitter's frame, so world-down is turned into it and
        // particles still fall down when the emitter is tilted.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    // Clamped at 0 so that a long step stops particles instead of reversing them.
    float keep = damping > 0.0f ? std::max(0.0f, 1.0f - damping * seconds) : 1.0f;
    // Swap-remove keeps this linear; the order of particles carries no meaning.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The index stays put because the particle moved in from the back has not been updated
            // yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity * keep + gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = Clamp01(p.age / p.lifetime);
    return p.startSize * (1.0f + (sizeOverLifetimeEnd - 1.0f) * t);
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
    if (simulationSpace == ParticleSpace::WORLD) return p.position;
    return Vec3(GetTransform().LocalToWorldMatrix() * Vec4(p.position, 1.0f));
}

Vec3 ParticleSystem::WorldVelocityOf(const Particle& p) const {
    if (simulationSpace == ParticleSpace::WORLD) return p.velocity;
    return GetTransform().TransformDirection(p.velocity);
}

}  // namespace engine
