#pragma once
#include "weapons/BaseGrenade.h"

namespace engine {
class Object;
}
namespace HeroControl {
class Hero;
}

namespace GameWeapons {

// A smoke bomb: from the moment a smoker takes it in hand, the hero counts as
// hidden in smoke for a few seconds.
class SmokeBombControl : public BaseGrenade {
public:
    static constexpr float SMOKE_FADE_TIME = 6.0f;

    engine::Object* smokeEffect = nullptr;
    HeroControl::Hero* hero = nullptr;

    void Start() override;
    void DestroySmokeBomb();
};

}  // namespace GameWeapons
