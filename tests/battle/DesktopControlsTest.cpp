// The keyboard in the real battle scene: steering keys walk the hero through the
// hero's own touch path, number keys pick slots as the list buttons do, Escape
// pauses as the pause button does, and nothing counts outside the war.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/DesktopControls.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelPause.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWeaponSelect.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "hero/BaseInputControl.h"
#include "hero/HeroHooks.h"
#include "hero/JoystickControl.h"
#include "hero/WeaponControl.h"
#include "scenes/BattleFixture.h"

using Constants::ControlTypes;
using Constants::WeaponTypesHero;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int W = 1280;
constexpr int H = 720;

class DesktopPlay : public battle_test::BattleTest {
protected:
    void TearDown() override {
        HeroControl::HeroHooks::Reset();
        BattleTest::TearDown();
    }

    // The first battle at a desktop window's shape, with the keys on the HUD canvas
    // (put there when the scene has not); `start` closes the help screen and starts the war.
    void Load(ControlTypes scheme, bool start = true) {
        if (!booted_) Boot();
        GameData::DefaultDataControl::Instance().ControlType = scheme;
        Screen(W, H);
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
        LoadBattle();
        keys_ = Engine().FindObjectOfType<Game::DesktopControls>();
        if (keys_ == nullptr)
            keys_ = &Game::PanelStatusBar::Instance()->GetGameObject().AddComponent<Game::DesktopControls>();
        // Open ground: an obstacle in the way would turn the hero aside.
        if (engine::Object* obstacles = Engine().Find("Obstacles")) obstacles->SetActive(false);
        hero_ = Engine().FindWithTag("Hero");
        ASSERT_NE(hero_, nullptr);
        for (auto* s : hero_->GetComponents<HeroControl::BaseInputControl>()) {
            if (s->Enabled()) scheme_ = s;
        }
        ASSERT_NE(scheme_, nullptr);
        weapons_ = hero_->GetComponent<HeroControl::WeaponControl>();
        HeroControl::HeroHooks::Get().statusBarShot = [this](const HeroControl::BulletData&) { ++shots_; };
        Frames(1);
        if (start) StartWar();
    }
    void StartWar() {
        Game::PanelHelp::Instance()->closeButton->Click();
        Game::PanelGameStart::Instance()->startButton->Click();
        ASSERT_TRUE(control_->isWarStarted);
        Frames(1);
    }

    engine::Input& In() { return *engine::Input::Of(Engine()); }
    void Press(const std::vector<Key>& keys) {
        for (Key k : keys)
            In().KeyDown(k);
    }
    void Release(const std::vector<Key>& keys) {
        for (Key k : keys)
            In().KeyUp(k);
    }
    Vec3 HeroAt() const { return hero_->GetTransform().Position(); }
    // Frames while watching that no shot is prepared or fired.
    void Watch(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            if (scheme_->IsShooting) ++shooting_;
        }
    }
    const engine::Touch* KeyFinger() {
        for (int id : {Game::DesktopControls::STEER_FINGER, Game::DesktopControls::STEER_FINGER_OTHER}) {
            if (const engine::Touch* t = In().FindTouch(id)) return t;
        }
        return nullptr;
    }
    // Held keys walk the hero; the walk returns the way he went on the ground (x, z).
    Vec2 Walk(const std::vector<Key>& keys, int frames) {
        const Vec3 from = HeroAt();
        Press(keys);
        Watch(frames);
        const Vec3 to = HeroAt();
        return Vec2(to.x - from.x, to.z - from.z);
    }
    // Lets go, and gives the lift the frames it takes through the touch path.
    void Stop(const std::vector<Key>& keys) {
        Release(keys);
        Watch(4);
    }
    static float AngleBetween(Vec2 a, Vec2 b) {
        return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) *
               engine::RAD2DEG;
    }

    void Boot() {
        BattleTest::Boot();
        booted_ = true;
    }

    bool booted_ = false;
    Game::DesktopControls* keys_ = nullptr;
    engine::Object* hero_ = nullptr;
    HeroControl::BaseInputControl* scheme_ = nullptr;
    HeroControl::WeaponControl* weapons_ = nullptr;
    int shots_ = 0;
    int shooting_ = 0;
};

struct SteerCase {
    const char* name;
    std::vector<Key> keys;
    Vec2 way;  // on the ground: x right, z up the screen
};

const std::vector<SteerCase>& SteerCases() {
    static const std::vector<SteerCase> cases = {
        {"W", {Key::W}, {0.0f, 1.0f}},
        {"W+D", {Key::W, Key::D}, {1.0f, 1.0f}},
        {"A", {Key::A}, {-1.0f, 0.0f}},
        {"down+left arrows", {Key::DOWN, Key::LEFT}, {-1.0f, -1.0f}},
        {"right arrow", {Key::RIGHT}, {1.0f, 0.0f}},
        {"S", {Key::S}, {0.0f, -1.0f}},
    };
    return cases;
}

}  // namespace

TEST_F(DesktopPlay, HeldKeysPushTheStickAndReleaseStopsTheHeroWithoutAShot) {
    Load(ControlTypes::JOYSTICK_DYNAMIC);
    auto* stick = dynamic_cast<HeroControl::JoystickControl*>(scheme_);
    ASSERT_NE(stick, nullptr);
    const Vec2 rest(keys_->stickRest.x * W, keys_->stickRest.y * H);
    ASSERT_FALSE(engine::UISystem::Of(Engine())->IsPointerOverUI(rest)) << "the stick rests clear of the HUD";
    for (const SteerCase& c : SteerCases()) {
        SCOPED_TRACE(c.name);
        const Vec2 way = Walk(c.keys, 40);
        ASSERT_NE(KeyFinger(), nullptr);
        EXPECT_TRUE(stick->isJoystickVisible);
        EXPECT_TRUE(stick->isMoving);
        EXPECT_NEAR(glm::distance(stick->joystickPosition, rest), 0.0f, 0.5f)
            << "the stick came down on its rest";
        EXPECT_NEAR(glm::length(stick->joystickDirection), 1.0f, 1e-3f) << "pushed to the rim";
        EXPECT_LT(AngleBetween(stick->joystickDirection, c.way), 0.5f);
        EXPECT_GT(glm::length(way), 1.0f);
        EXPECT_LT(AngleBetween(way, c.way), 2.0f) << way.x << ", " << way.y;

        Stop(c.keys);
        EXPECT_EQ(KeyFinger(), nullptr) << "the finger lifted";
        EXPECT_FALSE(stick->isMoving);
        EXPECT_FALSE(stick->isJoystickVisible);
        const Vec3 stopped = HeroAt();
        Watch(20);
        EXPECT_LT(glm::distance(HeroAt(), stopped), 1e-4f) << "the hero stands";
    }
    // A key let go the frame after it went down still ends a drag.
    Press({Key::D});
    Frames(1);
    Stop({Key::D});
    Watch(10);
    EXPECT_EQ(KeyFinger(), nullptr);
    EXPECT_EQ(shots_, 0) << "letting go of the keys is no tap";
    EXPECT_EQ(shooting_, 0);

    // Opposite keys cancel out: no finger comes down at all.
    Press({Key::W, Key::S});
    Watch(5);
    EXPECT_EQ(KeyFinger(), nullptr);
    EXPECT_FALSE(stick->isMoving);
}

TEST_F(DesktopPlay, TheKeysWalkTheHeroExactlyAsAThumbOnTheStick) {
    Load(ControlTypes::JOYSTICK_FIXED);
    ASSERT_NE(dynamic_cast<HeroControl::JoystickControl*>(scheme_), nullptr);
    // One second each, so that both walks meet the fixed steps at the same phase.
    const int64_t keysFrom = Engine().GetTime().frameCount;
    const Vec3 a = HeroAt();
    Press({Key::W, Key::D});
    Watch(40);
    Release({Key::W, Key::D});
    Watch(20);
    const Vec3 b = HeroAt();

    // A thumb on the same frames: it lands where the keys' finger would, is pushed
    // up-right past the rim a frame later and lifts when the keys' finger lifted.
    const int64_t f = Engine().GetTime().frameCount;
    ASSERT_EQ(f, keysFrom + 60);
    const Vec2 thumb(900.0f, 200.0f);
    const Vec2 push = thumb + Vec2(80.0f, 80.0f);
    In().Script().Down(f + 2, 7, thumb).Move(f + 3, 7, push).Up(f + 42, 7, push);
    Watch(60);
    const Vec3 c = HeroAt();
    const Vec3 byKeys = b - a;
    const Vec3 byThumb = c - b;
    EXPECT_GT(glm::length(byKeys), 1.0f);
    EXPECT_NEAR(byKeys.x, byThumb.x, 1e-4f);
    EXPECT_NEAR(byKeys.z, byThumb.z, 1e-4f);
    EXPECT_EQ(shots_, 0);
}

TEST_F(DesktopPlay, WhileAnotherFingerIsOnTheScreenTheKeysWait) {
    Load(ControlTypes::JOYSTICK_DYNAMIC);
    // A platform's own keyboard finger comes down in the frame its key does: it
    // steers, and the keys put no second finger down whose lift would fire.
    const Vec2 platform(230.0f, 200.0f);
    Press({Key::W});
    In().FingerDown(100, platform);
    In().FingerMove(100, platform + Vec2(0.0f, 72.0f));
    const Vec3 from = HeroAt();
    Watch(30);
    EXPECT_EQ(KeyFinger(), nullptr);
    EXPECT_GT(HeroAt().z - from.z, 1.0f) << "the platform's finger steers";
    Release({Key::W});
    In().FingerUp(100, platform + Vec2(0.0f, 72.0f));
    Watch(10);
    EXPECT_FALSE(scheme_->isMoving);

    // A thumb drags first; the keys wait until it lifts, then take over.
    const Vec2 thumb(900.0f, 250.0f);
    In().FingerDown(0, thumb);
    In().FingerMove(0, thumb + Vec2(80.0f, 0.0f));
    Watch(5);
    ASSERT_TRUE(scheme_->isMoving);
    Press({Key::W});
    Watch(10);
    EXPECT_EQ(KeyFinger(), nullptr);
    In().FingerUp(0, thumb + Vec2(80.0f, 0.0f));
    Watch(4);
    const Vec2 way = Walk({}, 30);
    EXPECT_NE(KeyFinger(), nullptr);
    EXPECT_LT(AngleBetween(way, {0.0f, 1.0f}), 2.0f) << way.x << ", " << way.y;
    Stop({Key::W});
    EXPECT_FALSE(scheme_->isMoving);
    EXPECT_EQ(shots_, 0);
    EXPECT_EQ(shooting_, 0);
}

TEST_F(DesktopPlay, UnderTheSwipeSchemeTheKeysStillSteerAndTurnAround) {
    Load(ControlTypes::SWIPE);
    ASSERT_TRUE(HeroControl::BaseInputControl::IsSwipe(scheme_->selectedControlType));
    const Vec2 up = Walk({Key::W}, 90);
    EXPECT_GT(glm::length(up), 4.0f);
    EXPECT_LT(AngleBetween(up, {0.0f, 1.0f}), 2.0f) << up.x << ", " << up.y;
    EXPECT_TRUE(scheme_->isMoving);

    // Each turn is measured once it has come through the touch path (two frames).
    struct Turn {
        const char* name;
        int stepFrames;  // how long the way before the turn was
        std::vector<Key> before, after;
        Vec2 way;
    };
    const std::vector<Turn> turns = {
        {"a long way up, then straight down", 0, {Key::W}, {Key::S}, {0.0f, -1.0f}},
        // From a stand: the way back passes near where the finger came down.
        {"a short step up, then straight down", 24, {Key::W}, {Key::S}, {0.0f, -1.0f}},
        {"down, then up and left", 0, {Key::S}, {Key::A, Key::UP}, {-1.0f, 1.0f}},
    };
    std::vector<Key> held = {Key::W};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.name);
        Release(held);
        if (t.stepFrames > 0) {
            Watch(10);
            Walk(t.before, t.stepFrames);
            Release(t.before);
        }
        Press(t.after);
        held = t.after;
        Watch(4);
        const Vec2 way = Walk({}, 24);
        EXPECT_GT(glm::length(way), 1.0f);
        EXPECT_LT(AngleBetween(way, t.way), 2.0f) << way.x << ", " << way.y;
    }

    Stop(held);
    EXPECT_FALSE(scheme_->isMoving);
    const Vec3 stopped = HeroAt();
    Watch(20);
    EXPECT_LT(glm::distance(HeroAt(), stopped), 1e-4f);
    EXPECT_EQ(shots_, 0);
    EXPECT_EQ(shooting_, 0);
}

TEST_F(DesktopPlay, NumberKeysPickSlotsAsTheListButtonsDo) {
    Boot();
    auto& data = GameData::HeroDataControl::Instance().HERO_DATA;
    data.WEAPON_SLOT_GUNS = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN,
                             WeaponTypesHero::SHOT_GUN, WeaponTypesHero::GAUSS_GUN};
    data.WEAPON_SLOT_LEVEL = 2;
    Load(ControlTypes::JOYSTICK_DYNAMIC);
    auto* select = Game::PanelWeaponSelect::Instance();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->buttonAllWeapons.size(), 4u);

    struct Picked {
        int slot, last;
        WeaponTypesHero inHand, held;
        bool operator==(const Picked&) const = default;
    };
    auto picked = [&] {
        return Picked{select->selectedWeaponSlotIndex, select->lastWeaponSlotIndex, select->activeWeapon,
                      weapons_->activeWeaponType};
    };
    // Slot 3 is not opened yet: neither its button nor its key does anything.
    for (int slot : {1, 2, 0, 3, 1}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const Picked before = picked();
        select->bigButton->Click();
        select->buttonAllWeapons[static_cast<size_t>(slot)]->Click();
        Frames(2);
        const Picked byButton = picked();
        // Back to where the button found it, then the key.
        select->ChangeWeapon(before.last);
        select->ChangeWeapon(before.slot);
        Frames(2);
        ASSERT_EQ(picked(), before);
        Press({static_cast<Key>(static_cast<int>(Key::DIGIT_1) + slot)});
        Frames(2);
        Release({static_cast<Key>(static_cast<int>(Key::DIGIT_1) + slot)});
        EXPECT_EQ(picked(), byButton);
        EXPECT_FALSE(select->IsListShown());
        Frames(2);
    }
    EXPECT_EQ(weapons_->activeWeaponType, WeaponTypesHero::MACHINE_GUN);

    // Locked weapons: the list will not open, and the keys change nothing either.
    select->LockWeapons();
    ASSERT_TRUE(select->isWeaponsLocked);
    Press({Key::DIGIT_3});
    Frames(2);
    EXPECT_EQ(weapons_->activeWeaponType, WeaponTypesHero::KNIFE);
    EXPECT_EQ(select->selectedWeaponSlotIndex, 1);
}

TEST_F(DesktopPlay, EscapePausesAndResumesAndTheHeroWaitsMeanwhile) {
    Load(ControlTypes::JOYSTICK_DYNAMIC);
    auto* pause = Game::PanelPause::Instance();
    ASSERT_NE(pause, nullptr);
    Walk({Key::W}, 20);
    ASSERT_TRUE(scheme_->isMoving);

    Press({Key::ESCAPE});
    Frames(1);
    Release({Key::ESCAPE});
    EXPECT_TRUE(pause->background->ActiveSelf());
    EXPECT_EQ(Engine().GetTime().timeScale, 0.0f);
    const Vec3 paused = HeroAt();
    // Keys held and changed under the sheet move nothing and pick nothing.
    Press({Key::D, Key::DIGIT_2});
    Watch(30);
    EXPECT_EQ(HeroAt(), paused);
    EXPECT_EQ(Game::PanelWeaponSelect::Instance()->selectedWeaponSlotIndex, 0);

    Press({Key::ESCAPE});
    Frames(1);
    Release({Key::ESCAPE, Key::DIGIT_2});
    Frames(10);
    EXPECT_FALSE(pause->background->ActiveSelf());
    EXPECT_EQ(Engine().GetTime().timeScale, 1.0f);
    // The keys still held take over again: up and to the right.
    const Vec2 after = Walk({}, 30);
    EXPECT_LT(AngleBetween(after, {1.0f, 1.0f}), 2.0f) << after.x << ", " << after.y;
    Stop({Key::W, Key::D});
    EXPECT_FALSE(scheme_->isMoving);
    EXPECT_EQ(shots_, 0);
}

TEST_F(DesktopPlay, KeysCountOnlyWhileTheWarRuns) {
    Load(ControlTypes::JOYSTICK_DYNAMIC, false);
    ASSERT_FALSE(control_->isWarStarted);
    auto* select = Game::PanelWeaponSelect::Instance();
    const int slot = select->selectedWeaponSlotIndex;
    const Vec3 before = HeroAt();
    Press({Key::W, Key::DIGIT_2, Key::ESCAPE});
    Frames(1);
    Release({Key::DIGIT_2, Key::ESCAPE});
    Watch(30);
    EXPECT_EQ(KeyFinger(), nullptr);
    EXPECT_EQ(HeroAt(), before);
    EXPECT_EQ(select->selectedWeaponSlotIndex, slot);
    EXPECT_FALSE(Game::PanelPause::Instance()->background->ActiveSelf());
    EXPECT_EQ(Engine().GetTime().timeScale, 1.0f);

    // W held through the start: once the war runs it steers.
    StartWar();
    const Vec2 way = Walk({}, 30);
    EXPECT_GT(glm::length(way), 0.5f);
    EXPECT_NE(KeyFinger(), nullptr);

    // The war ends under the held key: the finger lifts and keys count no more.
    KillAll();
    ASSERT_TRUE(control_->isWarOver);
    Watch(3);
    EXPECT_EQ(KeyFinger(), nullptr);
    Press({Key::D, Key::ESCAPE});
    Watch(30);
    EXPECT_EQ(KeyFinger(), nullptr);
    EXPECT_FALSE(Game::PanelPause::Instance()->background->ActiveSelf());
    EXPECT_EQ(shots_, 0);
}
