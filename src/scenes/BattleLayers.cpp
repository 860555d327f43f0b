#include "scenes/BattleLayers.h"

#include "engine/core/Layers.h"

namespace Scenes {

void BattleLayers::Setup(engine::Layers& layers) {
    layers.SetName(GROUND, "Ground");
    layers.SetName(OBSTACLE, "Obstacle");
    layers.SetName(BORDER, "Border");
    layers.SetName(HERO, "Hero");
    layers.SetName(ENEMY, "Enemy");
    layers.SetName(BULLET, "Bullet");
    layers.SetName(BONUS, "Bonus");
    layers.SetName(GRENADE, "Grenade");
    // Bonuses are collected by the hero alone.
    for (int other = 0; other < engine::Layers::COUNT; ++other)
        layers.SetCollision(BONUS, other, other == HERO);
    // Bullets pass each other and the ground; grenades roll on the ground.
    layers.SetCollision(BULLET, BULLET, false);
    layers.SetCollision(BULLET, GROUND, false);
    layers.SetCollision(BULLET, GRENADE, false);
    layers.SetCollision(GRENADE, HERO, false);
    layers.SetCollision(GRENADE, ENEMY, false);
    // Characters walk through each other; the grid keeps them apart.
    layers.SetCollision(ENEMY, ENEMY, false);
}

}  // namespace Scenes
