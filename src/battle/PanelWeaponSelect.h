#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace GameData {
struct HeroData;
}

namespace GameWeapons {
class WeaponGrenadeHero;
class WeaponMine;
}  // namespace GameWeapons

namespace HeroControl {
class AnimationControl;
class Hero;
class WeaponControl;
}  // namespace HeroControl

namespace Game {

// The weapon selector: a big button with the weapon in hand that opens the list of
// the player's slots, and the weapon lock of a locker hit with its radial counter.
class PanelWeaponSelect : public SceneSingleton<PanelWeaponSelect> {
public:
    static constexpr size_t WEAPON_TYPE_COUNT = 10;

    // Default widgets under `parent` (the battle scene's HUD canvas).
    void CreateWidgets(engine::Widget& parent);
    void Update() override;

    void LoadValues(HeroControl::Hero& hero);
    void SetWeaponLockTime();
    void LoadBulletsData();
    void SetWeaponIcons();
    void ShowAllWeapons();
    void ChangeWeapon(int weaponSlotIndex);
    void SetActiveWeapon(int weaponSlotIndex);
    void WeaponChangeAnimation();
    void BackToLastWeapon();
    void LockWeapons();
    void UnlockWeapons();
    void HeroDeath();
    // Points the hero's weapon-select doors at this panel.
    void ConnectHeroHooks();

    // Seconds of a locker hit's lock for a selected country.
    static float LockTimeForCountry(int selectedCountryIndex);
    bool IsListShown() const { return isShow_; }

    engine::Button* bigButton = nullptr;
    engine::Widget* weaponList = nullptr;
    std::vector<engine::Button*> buttonAllWeapons;
    std::array<std::string, WEAPON_TYPE_COUNT> weaponIcons{};
    engine::Image* counterImage = nullptr;
    engine::Color colorButtonDefault{0.95f, 0.95f, 0.95f, 1.0f};
    engine::Color colorButtonFastChange{1.0f, 0.55f, 0.2f, 1.0f};

    HeroControl::AnimationControl* animationControl = nullptr;
    HeroControl::WeaponControl* weaponControl = nullptr;
    GameWeapons::WeaponGrenadeHero* weaponGrenade = nullptr;
    GameWeapons::WeaponMine* weaponMine = nullptr;

    Constants::WeaponTypesHero activeWeapon = Constants::WeaponTypesHero::KNIFE;
    int selectedWeaponSlotIndex = 0;
    int lastWeaponSlotIndex = 0;
    float weaponLockTime = 0.0f;
    bool isWeaponsLocked = false;

private:
    static GameData::HeroData& Data();
    Constants::WeaponTypesHero SlotWeapon(int slot) const;
    void SetShow(bool isShow);
    void ShowWeaponOnBigButton(Constants::WeaponTypesHero weapon);
    void AddSlotButton();

    engine::Widget* parent_ = nullptr;
    bool isShow_ = false;
    bool isLockCounting_ = false;
    float lockElapsed_ = 0.0f;
};

}  // namespace Game
