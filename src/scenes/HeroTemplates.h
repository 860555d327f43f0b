#pragma once
#include "engine/core/Template.h"

namespace engine {
class Layers;
}

namespace Scenes {

// The hero and everything it fires, lays and throws, as an editor would author them.
class HeroTemplates {
public:
    // Layers of the hero's own things, beside the battle layers.
    static constexpr int TOUCH_CONTROL = 16;  // the tap plane: hit by rays only
    static constexpr int MINE = 17;           // laid mines: set off by enemies only

    // Names the two layers and what they collide with; safe to call again.
    static void SetupLayers(engine::Layers& layers);

    // Tagged "Hero": body and head meshes for the skin, collider, kinematic body,
    // animator, movement, both input schemes, weapon control and the nine weapons.
    static engine::TemplateRef Hero();
    // Tagged "Touch Control Plane": the invisible trigger that tap rays hit.
    static engine::TemplateRef TouchControlPlane();

    static engine::TemplateRef HandGunBullet();
    static engine::TemplateRef MachineGunBullet();
    static engine::TemplateRef ShotGunBullet();
    static engine::TemplateRef GaussGunBullet();
    // Shown when strong bullets are on; pierces enemies.
    static engine::TemplateRef StrongBullet();
    static engine::TemplateRef Shell();
    static engine::TemplateRef BulletImpact();
    // Where a bullet meets a soldier.
    static engine::TemplateRef EnemyHit();
    static engine::TemplateRef ImpactLight();
    static engine::TemplateRef Grenade();
    static engine::TemplateRef Mine();
    // Blast radius 3 units.
    static engine::TemplateRef GrenadeExplosion();
    // Blast radius 2.5 units.
    static engine::TemplateRef MineExplosion();
    // A missile-rain rocket: an exploding bullet on the default layer, so that it meets the ground.
    static engine::TemplateRef Missile();
    // Blast radius 2 units.
    static engine::TemplateRef MissileExplosion();
    static engine::TemplateRef IceRocket();
    static engine::TemplateRef FreezeArea();

    static constexpr float GRENADE_BLAST_RADIUS = 3.0f;
    static constexpr float MINE_BLAST_RADIUS = 2.5f;
    static constexpr float MISSILE_BLAST_RADIUS = 2.0f;
};

}  // namespace Scenes
