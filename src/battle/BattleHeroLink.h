#pragma once

namespace engine {
class Object;
}

namespace Game {

// Points the hero's doors (HeroHooks) at this battle's camera, panels and attack
// flow. Called once the hero stands in the area; the doors hold no pointers, they
// look the scene's singletons up on every call, so a reloaded scene is safe.
class BattleHeroLink {
public:
    static void BindHeroHooks();
    // Loads the hero's magazines and puts the first filled slot's weapon in hand
    // (through the weapon selector when the scene has one).
    static void ArmHero(engine::Object& hero);
};

}  // namespace Game
