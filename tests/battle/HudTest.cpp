#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/PanelJoystick.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWeaponSelect.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hero/HeroHooks.h"
#include "hero/JoystickControl.h"

using Constants::WarSoundIndex;
using Constants::WeaponTypesHero;
using HeroControl::BulletData;

namespace {

// One engine and canvas for each test, with the sounds it played. The hooks are reset before the
// recorder goes in, so nothing left by an earlier test is called here.
struct Hud {
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    std::vector<WarSoundIndex> sounds;
    Hud() {
        HeroControl::HeroHooks::Reset();
        HeroControl::HeroHooks::Get().playWarSound = [this](WarSoundIndex s, float, float) { sounds.push_back(s); };
        engine::Engine::ConstructionScope scope(engine);
        canvas = &engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    }
    // The sound hook holds a pointer to this object, so it has to go before the object does.
    ~Hud() { HeroControl::HeroHooks::Reset(); }
    // CreateWidgets runs right after the panel is added, so its widget pointers can be read before
    // the first frame.
    template <class T>
    T& Add() {
        T& panel = canvas->GetGameObject().AddComponent<T>();
        panel.CreateWidgets(canvas->Root());
        return panel;
    }
    // Sixty frames make one second of game time: 30 frames are 0.5 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    int Count(WarSoundIndex s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
};

// COUNT is what is left in the magazine, and 0 is what sends a shot weapon into its reload. With
// the default reload of 1 s, the slider's value can be read as seconds passed.
BulletData Weapon(WeaponTypesHero type, int count, int capacity = 10, float reload = 1.0f) {
    BulletData d;
    d.WEAPON_TYPE = type;
    d.COUNT = count;
    d.CAPACITY = capacity;
    d.RELOAD_TIME = reload;
    return d;
}

}  // namespace

// The reload belongs to the weapon and not to the hand. Its clock runs on while another weapon is
// held; only the slider's picture waits.
TEST(PanelStatusBar, AnEmptyMachineGunReloadsOnWhileTheKnifeIsInHand) {
    Hud h;
    auto& bar = h.Add<Game::PanelStatusBar>();
    h.Frames(1);
    bar.ChangeWeapon(Weapon(WeaponTypesHero::MACHINE_GUN, 1));
    bar.Shot(Weapon(WeaponTypesHero::MACHINE_GUN, 0));
    Game::ReloadWeapons& mg = bar.Reload(WeaponTypesHero::MACHINE_GUN);
    ASSERT_NE(mg.slider, nullptr);
    EXPECT_TRUE(mg.IsReloading());
    EXPECT_TRUE(mg.slider->ActiveSelf());
    EXPECT_FALSE(bar.ammunitionIcon->ActiveSelf()) << "no picture for an empty magazine";

    h.Frames(30);
    EXPECT_NEAR(mg.slider->Value(), 0.5f, 0.05f);

    bar.ChangeWeapon(Weapon(WeaponTypesHero::KNIFE, 1, 1, 0.0f));
    EXPECT_FALSE(mg.slider->ActiveSelf());
    EXPECT_TRUE(mg.IsReloading()) << "the hidden reload goes on";
    EXPECT_TRUE(bar.ammunitionIcon->ActiveSelf());
    // The clock is now at 45 of 60 frames, but the slider still shows the 0.5 it had when it was
    // hidden.
    h.Frames(15);
    EXPECT_NEAR(mg.slider->Value(), 0.5f, 0.05f) << "a hidden bar keeps its picture";

    bar.ChangeWeapon(Weapon(WeaponTypesHero::MACHINE_GUN, 0));
    EXPECT_TRUE(mg.slider->ActiveSelf()) << "back in hand: the bar shows again";
    // One more frame lets the shown slider catch up: 30 + 15 + 1 = 46 frames, about 0.77 and
    // within the tolerance of 0.75.
    h.Frames(1);
    EXPECT_NEAR(mg.slider->Value(), 0.75f, 0.05f) << "at its current progress, not restarted";

    bar.ChangeWeapon(Weapon(WeaponTypesHero::KNIFE, 1, 1, 0.0f));
    EXPECT_EQ(h.Count(WarSoundIndex::RELOAD), 0);
    // 46 + 20 = 66 frames, past the 60 that the reload needs. It ends with the knife in hand, so
    // the sound must come once and the hidden slider must stay hidden.
    h.Frames(20);
    EXPECT_FALSE(mg.IsReloading());
    EXPECT_FALSE(mg.slider->ActiveSelf());
    EXPECT_EQ(h.Count(WarSoundIndex::RELOAD), 1);
    EXPECT_EQ(bar.bulletDataCurrent.WEAPON_TYPE, WeaponTypesHero::KNIFE) << "the knife stays in hand";
}

// The icon is picked by the rounds left: three rounds show the third sprite, two rounds the
// second. An empty magazine hides the icon, whether or not a reload follows.
TEST(PanelStatusBar, TheIconShowsTheRestOfTheMagazineAndGrenadesNeverReload) {
    Hud h;
    auto& bar = h.Add<Game::PanelStatusBar>();
    bar.bulletIconSprites[static_cast<size_t>(WeaponTypesHero::HAND_GUN)].spBulletIcon = {"hg1", "hg2", "hg3"};
    h.Frames(1);
    bar.ChangeWeapon(Weapon(WeaponTypesHero::HAND_GUN, 3));
    EXPECT_EQ(bar.ammunitionIcon->spriteId, "hg3");
    bar.Shot(Weapon(WeaponTypesHero::HAND_GUN, 2));
    EXPECT_EQ(bar.ammunitionIcon->spriteId, "hg2");
    EXPECT_FALSE(bar.Reload(WeaponTypesHero::HAND_GUN).IsReloading());

    bar.ChangeWeapon(Weapon(WeaponTypesHero::GRENADE, 1));
    bar.Shot(Weapon(WeaponTypesHero::GRENADE, 0));
    EXPECT_FALSE(bar.ammunitionIcon->ActiveSelf());
    EXPECT_FALSE(bar.Reload(WeaponTypesHero::GRENADE).IsReloading());
    // Two seconds are twice the reload time given to the grenade, so a reload started by mistake
    // would have been heard by now.
    h.Frames(120);
    EXPECT_EQ(h.Count(WarSoundIndex::RELOAD), 0);
}

namespace {

// The player's slots for one test; the previous record comes back afterwards.
struct Slots {
    // Both copies are taken before the constructor's body runs, so they hold the record as it was
    // before the test's values go in.
    GameData::HeroData saved = GameData::HeroDataControl::Instance().HERO_DATA;
    int savedCountry = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    // The level is the index of the last opened slot, not a count: level 1 opens slots 0 and 1.
    Slots(std::vector<WeaponTypesHero> guns, int level, int country) {
        auto& c = GameData::HeroDataControl::Instance();
        c.HERO_DATA.WEAPON_SLOT_GUNS = std::move(guns);
        c.HERO_DATA.WEAPON_SLOT_LEVEL = level;
        c.SELECTED_COUNTRY_INDEX = country;
    }
    ~Slots() {
        GameData::HeroDataControl::Instance().HERO_DATA = saved;
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = savedCountry;
    }
};

}  // namespace

// Lower country indices lock for longer: 20 s up to 29, 15 s from 30 to 59, 10 s from 60 on. The
// pairs 29/30 and 59/60 pin the edges.
TEST(PanelWeaponSelect, LockTimeFollowsTheSelectedCountry) {
    struct Case {
        int country;
        float seconds;
    };
    for (const Case& c : {Case{0, 20.0f}, Case{25, 20.0f}, Case{29, 20.0f}, Case{30, 15.0f}, Case{45, 15.0f},
                          Case{59, 15.0f}, Case{60, 10.0f}, Case{75, 10.0f}, Case{99, 10.0f}}) {
        // A new HUD and slot record for each case, so no lock time is carried over from the case
        // before. The country has to be set before SetWeaponLockTime reads it.
        Hud h;
        Slots s({WeaponTypesHero::KNIFE}, 0, c.country);
        auto& panel = h.Add<Game::PanelWeaponSelect>();
        panel.SetWeaponLockTime();
        EXPECT_FLOAT_EQ(panel.weaponLockTime, c.seconds) << "country " << c.country;
    }
}

// Country 75 gives a lock of 10 s, which all the frame counts below rest on.
TEST(PanelWeaponSelect, ALockerHitWithTheMineInHandForcesTheKnifeThenGivesThePreviousWeaponBack) {
    Hud h;
    Slots s({WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::MINE}, 2, 75);
    std::vector<bool> lockedMessages;
    HeroControl::HeroHooks::Get().sendEnemiesHeroLocked = [&](bool locked) { lockedMessages.push_back(locked); };
    auto& panel = h.Add<Game::PanelWeaponSelect>();
    panel.weaponIcons[static_cast<size_t>(WeaponTypesHero::KNIFE)] = "knife";
    panel.SetWeaponLockTime();
    panel.SetWeaponIcons();
    // The order matters: taking slot 1 and then slot 2 makes the machine gun the weapon before the
    // mine, and that is the one given back after the lock.
    panel.ChangeWeapon(1);
    panel.ChangeWeapon(2);
    ASSERT_EQ(panel.activeWeapon, WeaponTypesHero::MINE);
    EXPECT_EQ(panel.bigButton->color, panel.colorButtonFastChange);

    panel.LockWeapons();
    EXPECT_TRUE(panel.isWeaponsLocked);
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::KNIFE);
    EXPECT_EQ(panel.bigButton->spriteId, "knife");
    EXPECT_EQ(panel.selectedWeaponSlotIndex, 1) << "the mine was put back for the weapon before it";
    EXPECT_TRUE(panel.counterImage->ActiveSelf());
    panel.ShowAllWeapons();
    EXPECT_FALSE(panel.IsListShown()) << "no list while locked";

    h.Frames(300);  // 5 of 10 s
    EXPECT_NEAR(panel.counterImage->fillAmount, 0.5f, 0.02f);
    panel.LockWeapons();  // a second hit restarts the lock
    // Twelve seconds have passed since the first hit, so without the restart the lock would be
    // gone. Counted from the second hit, 7 of 10 s are over and 0.3 of the ring is left.
    h.Frames(420);        // 7 s
    EXPECT_TRUE(panel.isWeaponsLocked);
    EXPECT_NEAR(panel.counterImage->fillAmount, 0.3f, 0.02f);
    // 420 + 200 frames are about 10.3 s after the second hit, just past the end of the lock.
    h.Frames(200);
    EXPECT_FALSE(panel.isWeaponsLocked);
    EXPECT_FALSE(panel.counterImage->ActiveSelf());
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::MACHINE_GUN);
    EXPECT_EQ(panel.bigButton->color, panel.colorButtonDefault);
    // Two locks and one unlock leave a single message, false: this hook hears of the release and
    // not of the hits.
    EXPECT_EQ(lockedMessages, std::vector<bool>{false});
    EXPECT_EQ(h.Count(WarSoundIndex::WEAPON_LOCK), 2);
    EXPECT_EQ(h.Count(WarSoundIndex::WEAPON_UNLOCK), 1);
}

TEST(PanelWeaponSelect, ALockerHitClosesAnOpenListAndTapsOnItsSlotsAreIgnoredWhileLocked) {
    Hud h;
    Slots s({WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::SHOT_GUN}, 2, 75);
    auto& panel = h.Add<Game::PanelWeaponSelect>();
    panel.SetWeaponLockTime();
    panel.SetWeaponIcons();
    panel.ChangeWeapon(0);
    panel.bigButton->Click();
    ASSERT_TRUE(panel.IsListShown());

    panel.LockWeapons();
    EXPECT_FALSE(panel.IsListShown()) << "the lock closes the list";
    EXPECT_FALSE(panel.weaponList->ActiveSelf());
    for (int slot : {1, 2}) {
        panel.buttonAllWeapons[static_cast<size_t>(slot)]->Click();
        panel.ChangeWeapon(slot);
        EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::KNIFE) << "slot " << slot;
        EXPECT_EQ(panel.selectedWeaponSlotIndex, 0);
    }
    h.Frames(60 * 11);
    ASSERT_FALSE(panel.isWeaponsLocked);
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::HAND_GUN) << "the gun from before the lock";
    panel.ChangeWeapon(2);
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::SHOT_GUN);
}

// Country 25 locks for 20 s. The 25 s that follow would end a running lock, so a panel still
// locked shows that the death stopped the countdown.
TEST(PanelWeaponSelect, TheHeroDeathKeepsTheWeaponsLocked) {
    Hud h;
    Slots s({WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN}, 1, 25);
    auto& panel = h.Add<Game::PanelWeaponSelect>();
    panel.SetWeaponLockTime();
    panel.ChangeWeapon(0);
    panel.LockWeapons();
    panel.HeroDeath();
    h.Frames(60 * 25);
    EXPECT_TRUE(panel.isWeaponsLocked);
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::KNIFE);
}

// Three guns are in the record but level 1 opens only two. A button is still made for each gun,
// which keeps button index and slot index the same.
TEST(PanelWeaponSelect, SlotsAboveTheOpenedLevelAreHiddenAndTheBigButtonPutsAGrenadeAway) {
    Hud h;
    Slots s({WeaponTypesHero::HAND_GUN, WeaponTypesHero::GRENADE, WeaponTypesHero::SHOT_GUN}, 1, 50);
    auto& panel = h.Add<Game::PanelWeaponSelect>();
    panel.SetWeaponIcons();
    ASSERT_EQ(panel.buttonAllWeapons.size(), 3u);
    EXPECT_TRUE(panel.buttonAllWeapons[0]->ActiveSelf());
    EXPECT_TRUE(panel.buttonAllWeapons[1]->ActiveSelf());
    EXPECT_FALSE(panel.buttonAllWeapons[2]->ActiveSelf()) << "slot 2 is not opened";

    panel.ChangeWeapon(0);
    panel.bigButton->Click();
    EXPECT_TRUE(panel.IsListShown());
    panel.buttonAllWeapons[1]->Click();
    EXPECT_FALSE(panel.IsListShown());
    ASSERT_EQ(panel.activeWeapon, WeaponTypesHero::GRENADE);
    // The same button has two jobs: with the hand gun it opened the list, with the grenade it goes
    // straight back to the previous weapon.
    panel.bigButton->Click();
    EXPECT_FALSE(panel.IsListShown()) << "the grenade goes away instead";
    EXPECT_EQ(panel.activeWeapon, WeaponTypesHero::HAND_GUN);
}

// The panel is moved by the control's callback alone. The test fills the control's fields by hand
// and calls the callback itself, with no frame between the call and the checks.
TEST(PanelJoystick, TheStickFollowsTheJoystickControlAndHidesWithoutAFinger) {
    Hud h;
    // At constant pixel size the control's positions can be compared with the widgets' anchored
    // positions number for number.
    h.canvas->scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
    auto& panel = h.canvas->GetGameObject().AddComponent<Game::PanelJoystick>();
    panel.CreateWidgets(*h.canvas);
    HeroControl::JoystickControl* control = nullptr;
    {
        engine::Engine::ConstructionScope scope(h.engine);
        control = &h.engine.CreateObject("Hero").AddComponent<HeroControl::JoystickControl>();
    }
    h.Frames(1);
    panel.Connect(*control);
    EXPECT_FALSE(panel.GetJoystick()->ActiveSelf());

    control->isJoystickVisible = true;
    control->joystickPosition = engine::Vec2(200.0f, 300.0f);
    control->handlePosition = engine::Vec2(230.0f, 300.0f);
    control->onJoystickChanged(*control);
    EXPECT_TRUE(panel.GetJoystick()->ActiveSelf());
    EXPECT_EQ(panel.GetJoystick()->anchoredPosition, engine::Vec2(200.0f, 300.0f));
    // The knob's position is relative to the base: 230 - 200 = 30 across and 300 - 300 = 0 up.
    EXPECT_EQ(panel.GetHandle()->anchoredPosition, engine::Vec2(30.0f, 0.0f)) << "the knob sits off the base";
    EXPECT_EQ(panel.GetHandle()->sizeDelta, control->handleSizeDelta);

    control->isJoystickVisible = false;
    control->onJoystickChanged(*control);
    EXPECT_FALSE(panel.GetJoystick()->ActiveSelf());
}
