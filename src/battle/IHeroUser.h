#pragma once

namespace engine {
class Object;
}

namespace Game {

// A part of the battle scene that needs the hero once it stands in the area
// (the enemy AI, the enemies' doors to the hero's weapons). The battle flow
// tells every one in the scene right after creating the hero.
class IHeroUser {
public:
    virtual ~IHeroUser() = default;
    virtual void OnHeroCreated(engine::Object& hero) = 0;
};

}  // namespace Game
