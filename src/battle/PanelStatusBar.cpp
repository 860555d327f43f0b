#include "battle/PanelStatusBar.h"

#include <cstdio>
#include <string>

#include "battle/BattleHooks.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"

namespace Game {

using Constants::WeaponTypesHero;
using HeroControl::BulletData;
using HeroControl::HeroHooks;

namespace {

// A small picture beside a text of the bar; the pointer passes through it.
engine::Image& BarIcon(engine::Widget& bar, const char* name, const char* sprite, float x) {
    auto& icon = bar.AddChild<engine::Image>(name);
    icon.spriteId = sprite;
    icon.Place(engine::Vec2(0.5f), engine::Vec2(x, 0.0f), engine::Vec2(44.0f, 44.0f));
    icon.raycastTarget = false;
    return icon;
}

engine::Text& BarText(engine::Widget& bar, const char* name, const char* text, float size, float x,
                      float width) {
    auto& t = bar.AddChild<engine::Text>(name, text, size);
    t.Place(engine::Vec2(0.5f), engine::Vec2(x, 0.0f), engine::Vec2(width, 60.0f));
    t.wrap = false;
    return t;
}

}  // namespace

void PanelStatusBar::CreateWidgets(engine::Widget& parent) {
    // A dark rounded strip keeps the texts readable on snow and sand.
    auto& bar = parent.AddChild<engine::Image>("Status Bar", engine::Color(0.04f, 0.05f, 0.07f, 0.62f));
    bar.spriteId = "round_rect";
    // A little left of the middle: on a tall screen the pause button keeps the top-right corner.
    bar.Place(engine::Vec2(0.5f, 1.0f), engine::Vec2(-50.0f, -52.0f), engine::Vec2(840.0f, 80.0f));
    // Pictures the battle's look draws: a clock, a skull for the fallen, a heart for lives.
    clockIcon = &BarIcon(bar, "Clock Icon", "icon/clock", -372.0f);
    heroTimeText = &BarText(bar, "Hero Time", "00:00:00", 38.0f, -262.0f, 190.0f);
    onlineTimeText = &BarText(bar, "Online Time", "", 26.0f, -100.0f, 150.0f);
    onlineTimeText->color = engine::Color(0.75f, 0.8f, 0.85f, 1.0f);
    BarIcon(bar, "Enemy Icon", "icon/skull", 10.0f);
    enemyCountText = &BarText(bar, "Enemy Count", "0/0", 38.0f, 98.0f, 140.0f);
    BarIcon(bar, "Life Icon", "icon/life", 198.0f);
    lifeText = &BarText(bar, "Life", "", 38.0f, 250.0f, 70.0f);
    ammunitionIcon = &bar.AddChild<engine::Image>("Ammunition Icon");
    ammunitionIcon->Place(engine::Vec2(0.5f), engine::Vec2(352.0f, 0.0f), engine::Vec2(72.0f, 72.0f));
    ammunitionIcon->raycastTarget = false;
    // No picture until the hero's weapon says how many rounds it holds.
    ammunitionIcon->SetActive(false);
    for (size_t i = 0; i < WEAPON_TYPE_COUNT; ++i) {
        const auto type = static_cast<WeaponTypesHero>(i);
        // One picture per round left ("icon/ammo/HAND_GUN/7": seven rounds), up to sixty.
        auto& pictures = bulletIconSprites[i].spBulletIcon;
        if (type != WeaponTypesHero::NONE && pictures.empty()) {
            for (int n = 1; n <= 60; ++n)
                pictures.push_back("icon/ammo/" + std::string(Constants::EnumName(type)) + "/" +
                                   std::to_string(n));
        }
        if (!IsReloadableWeapon(type)) continue;
        auto& slider = bar.AddChild<engine::Slider>("Reload " + std::string(Constants::EnumName(type)));
        slider.Place(engine::Vec2(0.5f), engine::Vec2(352.0f, -58.0f), engine::Vec2(120.0f, 18.0f));
        slider.interactable = false;
        // A slim bar: dark groove, bright fill, no knob.
        if (engine::Image* groove = slider.Background()) {
            groove->color = engine::Color(0.03f, 0.04f, 0.05f, 0.8f);
            groove->spriteId = "round_rect";
        }
        if (engine::Image* fill = slider.Fill()) fill->color = engine::Color(1.0f, 0.72f, 0.2f, 1.0f);
        if (engine::Image* knob = slider.Handle()) knob->SetActive(false);
        slider.SetActive(false);
        reloadWeapons[i].slider = &slider;
    }
}

void PanelStatusBar::Update() {
    const float dt = GetTime().deltaTime;
    // Every entry is ticked, not just the weapon in hand, so a weapon put away empty can finish
    // its reload.
    for (ReloadWeapons& reload : reloadWeapons) {
        if (reload.Tick(dt)) WeaponReloaded(reload.bulletData);
    }
}

void PanelStatusBar::ConnectHeroHooks() {
    // The hooks ask for the panel when they run instead of capturing this, so a call made while no
    // panel exists does nothing.
    HeroHooks& hooks = HeroHooks::Get();
    hooks.registerWeaponControl = [](HeroControl::WeaponControl& control) {
        if (PanelStatusBar* bar = Instance()) bar->WeaponControlHero = &control;
    };
    hooks.setLifeText = [](int life) {
        if (PanelStatusBar* bar = Instance()) bar->SetLifeText(life);
    };
    hooks.statusBarChangeWeapon = [](const BulletData& data) {
        if (PanelStatusBar* bar = Instance()) bar->ChangeWeapon(data);
    };
    hooks.statusBarShot = [](const BulletData& data) {
        if (PanelStatusBar* bar = Instance()) bar->Shot(data);
    };
    hooks.statusBarRefreshIcon = [](const BulletData& data) {
        PanelStatusBar* bar = Instance();
        // News about another weapon is dropped, as it would overwrite the data of the one in hand.
        if (bar == nullptr || data.WEAPON_TYPE != bar->bulletDataCurrent.WEAPON_TYPE) return;
        bar->bulletDataCurrent = data;
        bar->SetBulletIcon();
    };
    hooks.mineExplode = [] {
        if (PanelStatusBar* bar = Instance()) bar->MineExplode();
    };
}

bool PanelStatusBar::IsReloadableWeapon(WeaponTypesHero type) {
    return type != WeaponTypesHero::NONE && type != WeaponTypesHero::KNIFE && type != WeaponTypesHero::GRENADE &&
           type != WeaponTypesHero::MINE;
}

void PanelStatusBar::ChangeWeapon(const BulletData& bulletData) {
    // The empty weapon put away keeps reloading out of sight.
    if (isSelectedWeaponIsReloadable && bulletDataCurrent.COUNT == 0) {
        Reload(bulletDataCurrent.WEAPON_TYPE).SetHide(true);
        if (ammunitionIcon != nullptr) ammunitionIcon->SetActive(true);
    }
    // The block above had to see the old weapon's data and flag; from here on both describe the
    // new one.
    bulletDataCurrent = bulletData;
    isSelectedWeaponIsReloadable = IsReloadableWeapon(bulletData.WEAPON_TYPE);
    // An empty weapon shows its reload bar in place of the icon. The early return matters:
    // SetBulletIcon would take the count of 0 as a fresh reason to call Reload.
    if (isSelectedWeaponIsReloadable && bulletData.COUNT == 0) {
        Reload(bulletData.WEAPON_TYPE).SetHide(false);
        if (ammunitionIcon != nullptr) ammunitionIcon->SetActive(false);
        return;
    }
    if (ammunitionIcon != nullptr) ammunitionIcon->SetActive(bulletData.COUNT != 0);
    SetBulletIcon();
}

void PanelStatusBar::Shot(const BulletData& bulletData) {
    // A shot from a weapon no longer in hand leaves the current data alone; the icon is then
    // merely redrawn from it.
    if (bulletData.WEAPON_TYPE == bulletDataCurrent.WEAPON_TYPE) bulletDataCurrent = bulletData;
    SetBulletIcon();
}

void PanelStatusBar::SetBulletIcon() {
    const int n = bulletDataCurrent.COUNT;
    const auto& sprites = bulletIconSprites[static_cast<size_t>(bulletDataCurrent.WEAPON_TYPE)].spBulletIcon;
    auto showPicture = [&] {
        if (ammunitionIcon == nullptr) return;
        ammunitionIcon->SetActive(true);
        // Seven rounds left use index 6. With 60 pictures, a count of 61 fails the test and the
        // icon keeps the picture it had.
        if (n - 1 < static_cast<int>(sprites.size())) ammunitionIcon->spriteId = sprites[static_cast<size_t>(n - 1)];
    };
    if (n > 0) {
        showPicture();
        return;
    }
    if (ammunitionIcon != nullptr) ammunitionIcon->SetActive(false);
    // Reached with no rounds left: a reloadable weapon begins its reload here, while a grenade or
    // mine just loses its icon.
    if (isSelectedWeaponIsReloadable) Reload(bulletDataCurrent.WEAPON_TYPE).Reload(bulletDataCurrent);
}

void PanelStatusBar::WeaponReloaded(const BulletData& bulletData) {
    HeroHooks::PlayWarSound(Constants::WarSoundIndex::RELOAD);
    // The control must hear of the reload first, because the count shown is read back from it
    // below.
    if (WeaponControlHero != nullptr) WeaponControlHero->WeaponReloaded(bulletData.WEAPON_TYPE);
    // A weapon reloaded out of sight changes nothing on the bar.
    if (bulletData.WEAPON_TYPE != bulletDataCurrent.WEAPON_TYPE) return;
    // Without a weapon control the magazine is taken to be full.
    bulletDataCurrent.COUNT = WeaponControlHero != nullptr ? WeaponControlHero->Data(bulletData.WEAPON_TYPE).COUNT
                                                           : bulletData.CAPACITY;
    if (ammunitionIcon != nullptr) ammunitionIcon->SetActive(true);
    // If the count read back is still 0, this hides the icon again and calls Reload once more.
    SetBulletIcon();
}

void PanelStatusBar::MineExplode() {
    if (WeaponControlHero != nullptr) WeaponControlHero->AddMine();
}

std::string PanelStatusBar::TimeText(int seconds) {
    char buffer[32];
    // 3725 seconds give 01:02:05. Hours are not wrapped, so 360000 seconds give 100:00:00.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return buffer;
}

void PanelStatusBar::SetStartValues() {
    const int selected = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    const bool firstBattleCompleted = GameData::DefaultDataControl::Instance().IsFirstBattleCompleted;
    totalEnemyCount = firstBattleCompleted
                          ? GameData::CountriesDataControl::Instance().GetTotalEnemyCount(selected)
                          : Constants::GameConstants::TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE;
    if (firstBattleCompleted && BattleHooks::IsOnlineDataLoaded()) {
        if (const auto* online =
                GameData::CountriesDataControl::Instance().GetConqueredDataOnline(selected)) {
            SetTimeOnline(online->CONQUERED_TIME);
        }
    }
    SetEnemyCountText();
    // The first battle runs no clock, so it shows none rather than one stuck at zero.
    for (engine::Widget* clock : {clockIcon, static_cast<engine::Widget*>(heroTimeText),
                                  static_cast<engine::Widget*>(onlineTimeText)}) {
        if (clock != nullptr) clock->SetActive(firstBattleCompleted);
    }
}

void PanelStatusBar::SetTimeOnline(int time) {
    // A time of -1 stands for no record, and the text stays as it was.
    if (time == -1 || onlineTimeText == nullptr) return;
    onlineTimeText->text = "(" + TimeText(time) + ")";
}

void PanelStatusBar::SetEnemyCountText() {
    if (enemyCountText != nullptr) {
        enemyCountText->text = std::to_string(killedEnemyCount) + "/" + std::to_string(totalEnemyCount);
    }
}

void PanelStatusBar::EnemyDeath() {
    // The count is not capped at the total.
    killedEnemyCount += 1;
    SetEnemyCountText();
}

void PanelStatusBar::SetLifeText(int life) {
    if (lifeText != nullptr) lifeText->text = std::to_string(life);
}

void PanelStatusBar::SetTimer(bool isStart) {
    // The first battle has no clock.
    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) return;
    // Stopping first keeps a second start from running two timers, which would count each second
    // twice. GameTime is not reset, so a later start carries on from the old value.
    StopRoutine(timer_);
    if (isStart) timer_ = StartRoutine(Timer());
}

engine::Routine PanelStatusBar::Timer() {
    for (;;) {
        // Written before the wait, so 00:00:00 appears at once. A second counts only when it is
        // complete: stopping after 2.5 s leaves GameTime at 2, and the half is lost.
        if (heroTimeText != nullptr) heroTimeText->text = TimeText(GameTime);
        co_await engine::WaitSeconds(1.0f);
        GameTime += 1;
    }
}

}  // namespace Game
