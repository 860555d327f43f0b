#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/ReloadWeapons.h"
#include "engine/core/Routine.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "hero/BulletData.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

namespace HeroControl {
class WeaponControl;
}

namespace Game {

// One picture per remaining count of a weapon: picture n - 1 shows n left.
struct BulletIconSprite {
    std::vector<std::string> spBulletIcon;
};

// The status bar's battle clock and killed/total counter, lives, the ammunition
// icon of the weapon in hand with per-weapon reload bars, and the two numbers
// the end of the war needs: the war's duration and the gold from bonuses.
class PanelStatusBar : public SceneSingleton<PanelStatusBar> {
public:
    static constexpr size_t WEAPON_TYPE_COUNT = 10;

    void Update() override;
    // Default widgets under `parent` (the battle scene's HUD canvas).
    void CreateWidgets(engine::Widget& parent);

    void SetStartValues();
    void SetTimer(bool isStart);
    void SetTimeOnline(int time);
    void SetEnemyCountText();
    void EnemyDeath();
    void SetLifeText(int life);

    // The weapon in hand changed (from the hero's weapon control).
    void ChangeWeapon(const HeroControl::BulletData& bulletData);
    // A counted shot: refresh the icon, start the reload of an empty magazine.
    void Shot(const HeroControl::BulletData& bulletData);
    void SetBulletIcon();
    static bool IsReloadableWeapon(Constants::WeaponTypesHero type);
    void WeaponReloaded(const HeroControl::BulletData& bulletData);
    void MineExplode();
    // Points the hero's status-bar doors at this panel.
    void ConnectHeroHooks();

    ReloadWeapons& Reload(Constants::WeaponTypesHero type) { return reloadWeapons[static_cast<size_t>(type)]; }

    // hours:minutes:seconds, two digits each.
    static std::string TimeText(int seconds);

    int GameTime = 0;
    int BonusGold = 0;
    int totalEnemyCount = 0;
    int killedEnemyCount = 0;

    engine::Text* heroTimeText = nullptr;
    engine::Widget* clockIcon = nullptr;
    engine::Text* onlineTimeText = nullptr;
    engine::Text* enemyCountText = nullptr;
    engine::Text* lifeText = nullptr;
    engine::Image* ammunitionIcon = nullptr;

    std::array<BulletIconSprite, WEAPON_TYPE_COUNT> bulletIconSprites;
    std::array<ReloadWeapons, WEAPON_TYPE_COUNT> reloadWeapons;
    HeroControl::WeaponControl* WeaponControlHero = nullptr;
    HeroControl::BulletData bulletDataCurrent;
    bool isSelectedWeaponIsReloadable = false;

private:
    engine::Routine Timer();
    engine::RoutineHandle timer_;
};

}  // namespace Game
