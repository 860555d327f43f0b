#pragma once
// Doors from the hero and its weapons to the parts of the battle they do not own:
// the HUD panels, the camera, the attack flow, the enemies and the sounds. Each is
// optional; unset, the hero goes on as if that part were absent.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Object;
}

namespace HeroControl {

struct BulletData;
class Hero;
class WeaponControl;

struct HeroHooks {
    std::function<void(Constants::WarSoundIndex, float volume, float pitch)> playWarSound;
    // Status bar.
    std::function<void(WeaponControl&)> registerWeaponControl;
    std::function<void(int lifeCount)> setLifeText;
    std::function<void(const BulletData&)> statusBarChangeWeapon;
    // A shot was counted: refresh the ammunition icon, start a reload of an empty magazine.
    std::function<void(const BulletData&)> statusBarShot;
    std::function<void(const BulletData&)> statusBarRefreshIcon;
    // Screens.
    std::function<void()> showHitEffect;
    std::function<void()> enableFlashbang;
    std::function<void()> showPanelDefeat;
    std::function<void()> showGhostButton;
    // Weapon select panel.
    std::function<void()> lockWeapons;
    std::function<void()> weaponSelectHeroDeath;
    std::function<void()> backToLastWeapon;
    // Battle flow and enemies.
    std::function<void(Hero&)> cameraHeroDeath;
    std::function<void()> heroDefeat;
    std::function<void(bool isLocked)> sendEnemiesHeroLocked;
    std::function<void(float duration)> freezeAllEnemies;
    // An enemy in the line of a bullet that sees the hero should react.
    std::function<void(engine::Object& enemy)> warnEnemyInComingBullet;
    // A grenade landed near an enemy with nothing in between; the enemy says whether
    // it saw the grenade (field of view) and will run from it.
    std::function<bool(engine::Object& enemy, engine::Vec3 grenadePoint)> warnEnemyGrenade;
    std::function<void(float power, float duration, bool isResetPosition)> cameraShake;
    // Freezes one enemy (found on the "Enemy" layer) for a number of seconds.
    std::function<void(engine::Object& enemy, float duration)> freezeEnemy;
    // One of the hero's mines exploded (the status bar gives it back to the stock).
    std::function<void()> mineExplode;

    static HeroHooks& Get();
    static void Reset() { Get() = HeroHooks{}; }

    static void PlayWarSound(Constants::WarSoundIndex sound, float volume = 1.0f, float pitch = 1.0f) {
        if (Get().playWarSound) Get().playWarSound(sound, volume, pitch);
    }
    template <class F, class... Args>
    static void Call(const F& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
};

}  // namespace HeroControl
