#pragma once
#include <cstdint>
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace HeroControl {
class Hero;
}
namespace GameWeapons {
class WeaponGrenadeEnemy;
}

namespace EnemyControl {

class BaseEnemy;
class EnemyAnimation;
class EnemyMovement;
class Features;
class WeaponControl;

// The timed and physical parts of the action steps: waits, thinking pauses,
// aiming, shooting, throwing and turning. Its timers are delayed calls by name.
class EnemyActions : public engine::Component {
public:
    static constexpr const char* FINISH_WAIT = "FinishWait";
    static constexpr const char* FINISH_THINK = "FinishThink";
    static constexpr const char* FINISH_THROW = "FinishThrow";
    static constexpr const char* RELOAD_GUN = "ReloadGun";
    // One 45-degree sector of a look-around turn takes at most this long.
    static constexpr float TURN_TIME_PER_SECTOR = 0.4f;
    static constexpr float TURN_SECTOR_DEGREES = 45.0f;
    // The first look of a look-around comes at once.
    static constexpr float FIRST_CHECK_WAIT = 0.1f;

    void Awake() override;

    void FinishWait();
    void FinishThink();
    void FinishThrow();
    void ReloadGun();
    void InvokeFinishWait(float seconds);
    void InvokeFinishThink(float seconds);

    void CalculateSingleWaitTime();
    void CalculateThinkTime();
    void CalculateCheckAreaWaitingTimes();

    void TurnToHero(HeroControl::Hero* hero);
    void TurnToEmptyArea();
    void StopTurnCoroutines();
    void Aim(HeroControl::Hero* hero);
    void Shot();
    void ThrowGrenade(HeroControl::Hero* hero);

    BaseEnemy* enemy = nullptr;
    EnemyMovement* movement = nullptr;
    WeaponControl* weaponControl = nullptr;
    EnemyAnimation* animationControl = nullptr;
    GameWeapons::WeaponGrenadeEnemy* weaponGrenadeEnemy = nullptr;
    // Not used: bullet speeds come from the country.
    float bulletSpeed = 17.0f;
    // What an aim ray can meet: walls, obstacles and soldiers, never triggers,
    // bonus items or bullets in flight.
    uint32_t layerSolid = 0;
    // The turn routines run on the mover, so that its death stops them.
    engine::RoutineHandle turnAngleCoroutine;
    engine::RoutineHandle turnToHeroCoroutine;
    float GUN_RELOAD_TIME = 0.0f;

private:
    Features& F() const;
};

}  // namespace EnemyControl
