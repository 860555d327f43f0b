#pragma once
#include "battle/IHeroUser.h"
#include "engine/core/Component.h"

namespace Scenes {

// Opens the hero's doors to the enemies: the weapon lock, the freeze bonus and
// the ice rocket, and the warnings of a bullet or a grenade coming at a soldier.
// The doors look the creator up on every call, so a reloaded battle is safe.
class EnemyHeroLink : public engine::Component, public Game::IHeroUser {
public:
    void OnHeroCreated(engine::Object& hero) override;
    static void BindEnemyHooks();
};

}  // namespace Scenes
