#pragma once
#include "engine/core/Template.h"
#include "engine/render/AnimatorController.h"
#include "foundation/Enums.h"

namespace engine {
class Scene;
}
namespace EnemyControl {
class EnemyCreator;
}

namespace Scenes {

// The enemy soldiers as an editor would author them: one low-poly figure per
// kind, told apart by the colour of helmet, chest plate and arm bands.
class EnemyTemplates {
public:
    static constexpr float BODY_RADIUS = 0.35f;
    static constexpr float BODY_HEIGHT = 1.6f;
    // Bosses stand a head taller.
    static constexpr float BOSS_SCALE = 1.25f;

    // Tagged "Enemy" on the enemy layer: body collider, kinematic body, the
    // kind's enemy component with all its cooperating components, an animator,
    // the same six guns in fixed slots (hidden until the enemy picks its own),
    // a grenade or smoke-bomb weapon and a hidden injury icon.
    static engine::TemplateRef Enemy(Constants::EnemyTypes kind);
    // The bullet of each enemy gun.
    static engine::TemplateRef Bullet(Constants::WeaponTypesEnemy gun);
    // Hides the hero from the enemies for a few seconds from the moment a smoker takes it in hand.
    static engine::TemplateRef SmokeBomb();
    // Parameters "IsRun", "RunMultipler", "IsMultishot", "IsShot", "IsGrenadeThrow",
    // "IsInjured", "IsDeath", "DeathRandom"; one layer per EnemyAnimationLayers value.
    static engine::AnimatorControllerRef AnimatorGraph();
};

// Puts the enemy creator, with a template for every kind, into the battle scene.
EnemyControl::EnemyCreator& AddEnemyCreator(engine::Scene& scene);

}  // namespace Scenes
