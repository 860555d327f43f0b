#include "battle/PanelWeaponSelect.h"

#include "data/HeroDataControl.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "hero/AnimationControl.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/WeaponGrenadeHero.h"
#include "weapons/WeaponMine.h"

namespace Game {

using Constants::GamePlayConstants;
using Constants::HeroAnimationLayers;
using Constants::WarSoundIndex;
using Constants::WeaponTypesHero;
using HeroControl::HeroHooks;

namespace {

// These weapons give the big button its fast-change colour, and a lock steps back from them to the
// previous slot. FREEZE_CIRCLE is not among them, so a lock keeps its slot selected.
bool IsFastChange(WeaponTypesHero w) {
    return w == WeaponTypesHero::MISSILE_RAIN || w == WeaponTypesHero::GRENADE || w == WeaponTypesHero::MINE;
}

}  // namespace

GameData::HeroData& PanelWeaponSelect::Data() {
    return GameData::HeroDataControl::Instance().HERO_DATA;
}

// An index outside the slots reads as NONE, like an empty slot, so callers have one case to test.
WeaponTypesHero PanelWeaponSelect::SlotWeapon(int slot) const {
    const auto& slots = Data().WEAPON_SLOT_GUNS;
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return WeaponTypesHero::NONE;
    return slots[static_cast<size_t>(slot)];
}

void PanelWeaponSelect::CreateWidgets(engine::Widget& parent) {
    parent_ = &parent;
    // The round weapon badges the battle's look draws ("icon/weapon/HAND_GUN").
    for (const auto& entry : Constants::EnumTraits<WeaponTypesHero>::ENTRIES) {
        std::string& icon = weaponIcons[static_cast<size_t>(entry.value)];
        if (icon.empty()) icon = "icon/weapon/" + std::string(entry.name);
    }
    bigButton = &parent.AddChild<engine::Button>("Weapon Button", colorButtonDefault);
    bigButton->Place(engine::Vec2(1.0f, 0.0f), engine::Vec2(-120.0f, 120.0f), engine::Vec2(180.0f, 180.0f));
    bigButton->raycastTarget = true;
    bigButton->onClick.AddListener([this] { ShowAllWeapons(); });
    // Shown with the first weapon's badge: until the hero is armed it would be a blank square.
    bigButton->SetActive(false);
    // The lock counter darkens the badge and uncovers it as the lock runs out.
    counterImage = &bigButton->AddChild<engine::Image>("Lock Counter", engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    counterImage->spriteId = "circle";
    counterImage->Stretch();
    counterImage->raycastTarget = false;
    counterImage->SetFill(engine::FillType::RADIAL, 1.0f, engine::FillOrigin::TOP, false);
    counterImage->SetActive(false);
    weaponList = &parent.AddChild<engine::Widget>("Weapon List");
    // The list opens upwards from just above the big button.
    weaponList->Place(engine::Vec2(1.0f, 0.0f), engine::Vec2(-120.0f, 225.0f), engine::Vec2(150.0f, 700.0f),
                      engine::Vec2(0.5f, 0.0f));
    weaponList->SetActive(false);
}

void PanelWeaponSelect::AddSlotButton() {
    if (weaponList == nullptr) return;
    // The size before the push is the new button's slot, so buttons and slots share one index;
    // SetWeaponIcons relies on that.
    const int slot = static_cast<int>(buttonAllWeapons.size());
    auto& b = weaponList->AddChild<engine::Button>("Weapon Slot " + std::to_string(slot), colorButtonDefault);
    // Buttons 124 high at a step of 132 leave a gap of 8: slot 0 sits at 66, slot 1 at 198.
    b.Place(engine::Vec2(0.5f, 0.0f), engine::Vec2(0.0f, 66.0f + 132.0f * static_cast<float>(slot)),
            engine::Vec2(124.0f, 124.0f));
    b.raycastTarget = true;
    b.onClick.AddListener([this, slot] { ChangeWeapon(slot); });
    buttonAllWeapons.push_back(&b);
}

void PanelWeaponSelect::ConnectHeroHooks() {
    HeroHooks& hooks = HeroHooks::Get();
    // Each hook looks the panel up when called instead of capturing this, so a call without a
    // panel does nothing.
    hooks.lockWeapons = [] {
        if (PanelWeaponSelect* panel = Instance()) panel->LockWeapons();
    };
    hooks.weaponSelectHeroDeath = [] {
        if (PanelWeaponSelect* panel = Instance()) panel->HeroDeath();
    };
    hooks.backToLastWeapon = [] {
        if (PanelWeaponSelect* panel = Instance()) panel->BackToLastWeapon();
    };
}

// Index 29 gets the hard time, 30 and 59 the normal one and 60 the easy one; a negative index also
// takes the hard branch.
float PanelWeaponSelect::LockTimeForCountry(int selectedCountryIndex) {
    // Countries are conquered from 99 down, so the later ones lock longer.
    if (selectedCountryIndex < 30) return GamePlayConstants::HERO_WEAPONS_LOCK_TIME_HARD;
    if (selectedCountryIndex < 60) return GamePlayConstants::HERO_WEAPONS_LOCK_TIME_NORMAL;
    return GamePlayConstants::HERO_WEAPONS_LOCK_TIME_EASY;
}

void PanelWeaponSelect::LoadValues(HeroControl::Hero& hero) {
    engine::Object& o = hero.GetGameObject();
    animationControl = o.GetComponent<HeroControl::AnimationControl>();
    weaponControl = o.GetComponent<HeroControl::WeaponControl>();
    auto grenades = o.GetComponentsInChildren<GameWeapons::WeaponGrenadeHero>(true);
    weaponGrenade = grenades.empty() ? nullptr : grenades.front();
    auto mines = o.GetComponentsInChildren<GameWeapons::WeaponMine>(true);
    weaponMine = mines.empty() ? nullptr : mines.front();
    // This panel blends the layers and shows the mine area itself.
    if (weaponControl != nullptr) weaponControl->isChangeAnimationOnSetActive = false;
    SetWeaponLockTime();
    LoadBulletsData();
    SetWeaponIcons();
    const auto& slots = Data().WEAPON_SLOT_GUNS;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == WeaponTypesHero::NONE) continue;
        ChangeWeapon(static_cast<int>(i));
        return;
    }
    ShowWeaponOnBigButton(activeWeapon);
}

void PanelWeaponSelect::SetWeaponLockTime() {
    weaponLockTime = LockTimeForCountry(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX);
}

void PanelWeaponSelect::LoadBulletsData() {
    if (weaponControl != nullptr) weaponControl->LoadBulletsData();
}

void PanelWeaponSelect::SetWeaponIcons() {
    const auto& slots = Data().WEAPON_SLOT_GUNS;
    while (buttonAllWeapons.size() < slots.size() && weaponList != nullptr) AddSlotButton();
    // Buttons are added but not removed, so there may be more of them than slots; the size test
    // hides the extra ones and guards slots[i]. With WEAPON_SLOT_LEVEL 2, slots 0 to 2 are shown.
    for (size_t i = 0; i < buttonAllWeapons.size(); ++i) {
        engine::Button* b = buttonAllWeapons[i];
        // Slots above the opened level are not shown.
        const bool opened = static_cast<int>(i) <= Data().WEAPON_SLOT_LEVEL && i < slots.size();
        b->SetActive(opened);
        if (opened) b->spriteId = weaponIcons[static_cast<size_t>(slots[i])];
    }
}

void PanelWeaponSelect::SetShow(bool isShow) {
    isShow_ = isShow;
    if (weaponList != nullptr) weaponList->SetActive(isShow);
}

// With a mine or grenade in hand the tap puts it away and returns to the previous slot; otherwise
// it opens the list. While locked, the tap is dropped before the sound.
void PanelWeaponSelect::ShowAllWeapons() {
    if (isWeaponsLocked) return;
    HeroHooks::PlayWarSound(WarSoundIndex::WEAPON_MENU_OPEN);
    if (activeWeapon == WeaponTypesHero::MINE) {
        if (weaponMine != nullptr) weaponMine->ShowArea(false);
        ChangeWeapon(lastWeaponSlotIndex);
        return;
    }
    if (activeWeapon == WeaponTypesHero::GRENADE) {
        // Put away unused.
        if (animationControl != nullptr) animationControl->GrenadeReset();
        if (weaponGrenade != nullptr) weaponGrenade->GrenadeReset();
        ChangeWeapon(lastWeaponSlotIndex);
        return;
    }
    SetShow(true);
}

void PanelWeaponSelect::ChangeWeapon(int weaponSlotIndex) {
    // A locker hit leaves the hero the knife until the lock runs out.
    if (isWeaponsLocked) return;
    HeroHooks::PlayWarSound(WarSoundIndex::WEAPON_MENU_SELECT);
    SetShow(false);
    if (SlotWeapon(weaponSlotIndex) == WeaponTypesHero::NONE) return;
    lastWeaponSlotIndex = selectedWeaponSlotIndex;
    selectedWeaponSlotIndex = weaponSlotIndex;
    // The weapon control leaves putting away to this panel: a grenade in hand goes
    // back unused, the mine area goes with the mine.
    const WeaponTypesHero previous = activeWeapon;
    const WeaponTypesHero next = SlotWeapon(weaponSlotIndex);
    if (previous == WeaponTypesHero::GRENADE && next != WeaponTypesHero::GRENADE) {
        if (animationControl != nullptr) animationControl->GrenadeReset();
        if (weaponGrenade != nullptr) weaponGrenade->GrenadeReset();
    }
    if (previous == WeaponTypesHero::MINE && next != WeaponTypesHero::MINE && weaponMine != nullptr)
        weaponMine->ShowArea(false);
    SetActiveWeapon(weaponSlotIndex);
    WeaponChangeAnimation();
    if (weaponControl != nullptr) weaponControl->SetActiveWeapon(weaponSlotIndex);
}

void PanelWeaponSelect::ShowWeaponOnBigButton(WeaponTypesHero weapon) {
    if (bigButton == nullptr) return;
    bigButton->SetActive(true);
    bigButton->spriteId = weaponIcons[static_cast<size_t>(weapon)];
    bigButton->color = IsFastChange(weapon) ? colorButtonFastChange : colorButtonDefault;
}

// Leaves both slot indexes alone, so UnlockWeapons can restore the weapon without losing the last
// slot.
void PanelWeaponSelect::SetActiveWeapon(int weaponSlotIndex) {
    activeWeapon = SlotWeapon(weaponSlotIndex);
    ShowWeaponOnBigButton(activeWeapon);
}

void PanelWeaponSelect::WeaponChangeAnimation() {
    if (activeWeapon == WeaponTypesHero::MINE && weaponMine != nullptr) weaponMine->ShowArea(true);
    if (animationControl == nullptr) return;
    switch (activeWeapon) {
        case WeaponTypesHero::KNIFE:
        case WeaponTypesHero::HAND_GUN:
        case WeaponTypesHero::MACHINE_GUN:
        case WeaponTypesHero::SHOT_GUN:
        case WeaponTypesHero::GAUSS_GUN:
            // The weapon's number doubles as the layer's number, so for these five weapons the two
            // enums must keep matching values.
            animationControl->ChangeWeapon(static_cast<HeroAnimationLayers>(static_cast<int>(activeWeapon)),
                                           activeWeapon, false);
            break;
        case WeaponTypesHero::MISSILE_RAIN:
        case WeaponTypesHero::FREEZE_CIRCLE:
        case WeaponTypesHero::GRENADE:
        case WeaponTypesHero::MINE:
            animationControl->ChangeWeapon(HeroAnimationLayers::BASE, activeWeapon, true);
            break;
        case WeaponTypesHero::NONE:
            break;
    }
}

void PanelWeaponSelect::BackToLastWeapon() { ChangeWeapon(lastWeaponSlotIndex); }

void PanelWeaponSelect::LockWeapons() {
    HeroHooks::PlayWarSound(WarSoundIndex::WEAPON_LOCK);
    if (!isWeaponsLocked) {
        if (activeWeapon == WeaponTypesHero::MINE && weaponMine != nullptr) weaponMine->ShowArea(false);
        if (IsFastChange(activeWeapon)) ChangeWeapon(lastWeaponSlotIndex);
        lastWeaponSlotIndex = selectedWeaponSlotIndex;
        SetShow(false);
        ShowWeaponOnBigButton(WeaponTypesHero::KNIFE);
        activeWeapon = WeaponTypesHero::KNIFE;
        WeaponChangeAnimation();
        if (weaponControl != nullptr) weaponControl->SetActiveWeapon(WeaponTypesHero::KNIFE);
        isWeaponsLocked = true;
    }
    // A further hit restarts the lock time.
    lockElapsed_ = 0.0f;
    isLockCounting_ = true;
    if (counterImage != nullptr) {
        counterImage->SetActive(true);
        counterImage->SetFillAmount(1.0f);
    }
}

void PanelWeaponSelect::Update() {
    if (!isLockCounting_) return;
    lockElapsed_ += GetTime().deltaTime;
    // Testing the end first also covers a lock time of 0: it unlocks here and the division below
    // is not reached.
    if (lockElapsed_ >= weaponLockTime) {
        UnlockWeapons();
        return;
    }
    // A lock of 4 seconds shows 0.75 after 1 second.
    if (counterImage != nullptr) counterImage->SetFillAmount(1.0f - lockElapsed_ / weaponLockTime);
}

void PanelWeaponSelect::UnlockWeapons() {
    isLockCounting_ = false;
    if (counterImage != nullptr) counterImage->SetActive(false);
    HeroHooks::PlayWarSound(WarSoundIndex::WEAPON_UNLOCK);
    HeroHooks::Call(HeroHooks::Get().sendEnemiesHeroLocked, false);
    SetActiveWeapon(selectedWeaponSlotIndex);
    WeaponChangeAnimation();
    if (weaponControl != nullptr) weaponControl->SetActiveWeapon(activeWeapon);
    isWeaponsLocked = false;
}

// Stopping the count keeps Update from reaching UnlockWeapons, so a running lock leaves
// isWeaponsLocked true and the counter where it stood.
void PanelWeaponSelect::HeroDeath() {
    // The weapons stay locked.
    isLockCounting_ = false;
}

}  // namespace Game
