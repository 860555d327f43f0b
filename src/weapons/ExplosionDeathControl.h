#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GameWeapons {

class IDeath;

// On an explosion effect: kills through what the blast's particles reach. Two
// bursts leave the blast point when the effect starts: the fire, out to
// `blastRadius`, and the hot core, out to `coreRadius`. A burst's particles fly
// out in every direction round the blast and from steeply down to a little up,
// each straight until it meets something solid: a killable soldier
// (`layerMask`) is struck, anything in `shelterMask` (walls, obstacles, the
// border) stops it harmlessly, so cover shelters and a body in front shields the
// one behind. Every soldier a burst strikes gets one Death, however many of its
// particles arrive: at the fringe one hit, close to the blast two, which is what
// brings down the kinds that survive a first hit. Where the particles start round
// the blast is drawn from the shared generator, so a seeded battle replays the
// same blasts.
class ExplosionDeathControl : public engine::Component {
public:
    // Particles round the blast, per height band.
    static constexpr int FIRE_PARTICLES = 48;
    static constexpr int CORE_PARTICLES = 24;
    // The height bands, in degrees above the horizontal.
    static constexpr std::array<float, 7> ELEVATIONS{-40.0f, -25.0f, -12.0f, -4.0f, 4.0f, 12.0f, 20.0f};
    // Where the particles leave from, above the blast point.
    static constexpr float PARTICLE_HEIGHT = 0.5f;
    // A soldier this close to the blast point is inside the fireball.
    static constexpr float ENGULF_RADIUS = 0.05f;

    float blastRadius = 3.0f;
    // 0: half the blast radius.
    float coreRadius = 0.0f;
    uint32_t layerMask = 0xffffffffu;
    uint32_t shelterMask = 0;

    void Start() override;

    // The soldiers one burst of `count` particles per band out to `reach` strikes, each once, in the order struck.
    std::vector<IDeath*> Burst(const engine::Vec3& from, float reach, int count) const;
    float CoreRadius() const { return coreRadius > 0.0f ? coreRadius : blastRadius * 0.5f; }
};

}  // namespace GameWeapons
