#pragma once
// A CPU particle emitter for rain, snow, smoke, sparks and explosions. It
// simulates itself every frame with game time and draws its random numbers from
// its own generator, never the shared one: effects cannot change what the game does.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"

namespace engine {

// A value drawn uniformly between two bounds (equal bounds give a constant).
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxFloat(float value = 0.0f) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Random& rng) const { return min == max ? min : rng.Range(min, max); }
};

// Where particles start and which way they fly:
// POINT from the origin in any direction; SPHERE inside the radius, outwards;
// BOX inside boxSize, along the emitter's forward (+z); CIRCLE inside the radius in
// the x-z plane, outwards in that plane.
enum class ParticleShape { POINT, SPHERE, BOX, CIRCLE };
// LOCAL particles move with the emitter; WORLD particles stay where they were born.
enum class ParticleSpace { LOCAL, WORLD };
// BILLBOARD faces the camera; STRETCHED is drawn along the velocity (rain);
// HORIZONTAL lies flat on the ground (rings, splashes).
enum class ParticleRenderMode { BILLBOARD, STRETCHED, HORIZONTAL };
// What happens once a system that stopped has no particles left.
enum class ParticleStopAction { NONE, DISABLE, DESTROY };

struct ParticleBurst {
    // Seconds into the cycle.
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
};

struct Particle {
    // In the simulation space.
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
};

class ParticleSystem : public Component {
public:
    // Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    Color startColor{1.0f};
    // Velocity added to every new particle, in the simulation space.
    Vec3 startVelocity{0.0f};
    // Multiples of 9.81 units/s^2 downwards.
    float gravityModifier = 0.0f;
    // Fraction of the velocity lost per second (smoke slowing down).
    float damping = 0.0f;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::LOCAL;
    bool useUnscaledTime = false;

    // Particles per second while emitting, and bursts at fixed times of the cycle.
    // At the lowest quality level the steady rate is scaled by LOW_QUALITY_DENSITY.
    static constexpr float LOW_QUALITY_DENSITY = 0.5f;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::SPHERE;
    float radius = 1.0f;
    Vec3 boxSize{1.0f};
    // SPHERE and CIRCLE: start on the outer edge instead of inside.
    bool emitFromEdge = false;

    // Colour multiplied over a particle's life (0 at birth, 1 at death).
    Gradient colorOverLifetime;
    // Size multiplier at the end of a particle's life, reached linearly from 1.
    float sizeOverLifetimeEnd = 1.0f;

    ParticleRenderMode renderMode = ParticleRenderMode::BILLBOARD;
    // STRETCHED: length = size + speed x lengthScale x 0.1.
    float lengthScale = 1.0f;
    // Null draws soft round particles blended over the scene.
    MaterialRef material;
    ParticleStopAction stopAction = ParticleStopAction::NONE;

    // 0 seeds from the object's creation number, so twin effects still differ.
    void SetRandomSeed(uint64_t seed);

    // Starts emitting (from the start of the cycle unless already playing).
    void Play();
    // Stops emitting; the particles alive live out their life unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` (what every frame does with its frame time).
    void Simulate(float seconds);

    bool IsPlaying() const { return emitting_; }
    bool IsEmitting() const { return emitting_ && delayLeft_ <= 0.0f; }
    // Emitting or still showing particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float CycleTime() const { return time_; }

    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // The particle's position in world space.
    Vec3 WorldPositionOf(const Particle& p) const;
    Vec3 WorldVelocityOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Emits what falls in [from, to) of the cycle, `seconds` long.
    void EmitInterval(float from, float to, float seconds);
    void EmitOne();
    void UpdateParticles(float seconds);
    void SampleShape(Vec3& position, Vec3& direction);
    Vec3 RandomDirection();

    Random rng_{1};
    bool seeded_ = false;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool everPlayed_ = false;
    bool stopActionDone_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace engine
