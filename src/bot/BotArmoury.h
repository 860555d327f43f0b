#pragma once
// The bot's use of the weapon selector, by touch only: the big button opens the
// list of slots (or, with a grenade or mine in hand, goes back to the weapon
// before), a list button takes that slot's weapon. With it the bot changes guns
// when the one in hand runs empty, takes a better loaded gun when nothing is in
// sight, throws grenades at groups of soldiers and lays mines in the way of
// soldiers closing in.
#include <cstdint>
#include <vector>

#include "bot/BotSkill.h"
#include "bot/BotView.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"

namespace engine {
class Random;
}
namespace HeroControl {
class BaseInputControl;
class WeaponControl;
}  // namespace HeroControl
namespace Game {
class PanelWeaponSelect;
}
namespace GameWeapons {
class WeaponGrenadeHero;
}

namespace Bot {

class BotHand;
class BotMap;

class BotArmoury {
public:
    void Bind(HeroControl::WeaponControl& weapons, HeroControl::BaseInputControl& scheme,
              Game::PanelWeaponSelect& panel);
    bool IsBound() const { return weapons_ != nullptr; }

    // One frame of weapon handling; uses the hand when it needs to.
    void Update(BotHand& hand, const BotMap& map, const BotView& view, const BotSkill& skill, engine::Random& random,
                float planeHeight);

    // A grenade or mine is being used or the selector is being worked: no ordinary shots.
    bool IsBusy() const { return plan_ != Plan::NONE; }
    // The weapon in hand fires bullets now (a gun with rounds left).
    bool IsGunReady() const;
    bool IsKnifeOnly() const;
    // Some gun in the slots has rounds left.
    bool HasLoadedGun() const;
    Constants::WeaponTypesHero Active() const;
    float BulletSpeed() const;

    int SwitchCount() const { return switches_; }
    int GrenadeCount() const { return grenades_; }
    int MineCount() const { return mines_; }

private:
    enum class Plan { NONE, SWITCH, GRENADE_TAKE, GRENADE_HOLD, GRENADE_BACK, MINE_LAY, MINE_BACK };

    // Slot index of a weapon among the opened slots, or -1.
    int SlotOf(Constants::WeaponTypesHero type) const;
    int Count(Constants::WeaponTypesHero type) const;
    // The loaded gun the bot would rather hold, as a slot; -1 when none.
    int BestLoadedGunSlot(const BotView& view) const;
    void StartSwitch(int slot, double now, Plan after);
    // Works the selector towards switchSlot_; true once that slot's weapon is in hand.
    bool StepSwitch(BotHand& hand, double now);
    bool FindGrenadeTarget(const BotView& view, engine::Vec3& target) const;
    bool FindMineSpot(const BotMap& map, const BotView& view, engine::Vec3& spot) const;
    void Finish();

    HeroControl::WeaponControl* weapons_ = nullptr;
    HeroControl::BaseInputControl* scheme_ = nullptr;
    Game::PanelWeaponSelect* panel_ = nullptr;
    GameWeapons::WeaponGrenadeHero* grenadeWeapon_ = nullptr;

    Plan plan_ = Plan::NONE;
    // What follows the switch.
    Plan afterSwitch_ = Plan::NONE;
    int switchSlot_ = -1;
    double planStart_ = 0.0;
    double stepStart_ = 0.0;
    double lastSwitch_ = -1e9;
    double lastMine_ = -1e9;
    double lastGrenade_ = -1e9;
    int countBefore_ = 0;
    int attempts_ = 0;
    int switches_ = 0;
    int grenades_ = 0;
    int mines_ = 0;
};

}  // namespace Bot
