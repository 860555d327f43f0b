// The bot hero's fingers: the interface is touched only to work the weapon
// selector, and an empty gun is swapped for a loaded one through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WarFixture.h"
#include "battle/GameControl.h"
#include "battle/PanelWeaponSelect.h"
#include "bot/BotHand.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "hero/WeaponControl.h"

using Bot::WarOptions;
using Bot::WarResult;
using Constants::WeaponTypesHero;
using war_test::WarTest;

namespace {

HeroControl::WeaponControl* HeroWeapons() {
    Game::GameControl* control = Game::GameControl::Find();
    engine::Object* hero = control != nullptr ? control->hero.Get() : nullptr;
    return hero != nullptr ? hero->GetComponent<HeroControl::WeaponControl>() : nullptr;
}

bool IsWeaponButton(const Game::PanelWeaponSelect& panel, const engine::Widget* widget) {
    if (widget == nullptr) return false;
    if (widget == panel.bigButton) return true;
    return std::find(panel.buttonAllWeapons.begin(), panel.buttonAllWeapons.end(), widget) !=
           panel.buttonAllWeapons.end();
}

bool IsGun(WeaponTypesHero type) {
    return type == WeaponTypesHero::HAND_GUN || type == WeaponTypesHero::MACHINE_GUN ||
           type == WeaponTypesHero::SHOT_GUN || type == WeaponTypesHero::GAUSS_GUN;
}

}  // namespace

// Every touch that lands on the interface is a press of a weapon button by the
// finger meant for it; fire taps and the steering finger stay off it all war long
// (a tap on the pause button would stop the war, one on a panel would be lost).
TEST_F(WarTest, TheBotTouchesTheInterfaceOnlyToPressWeaponButtons) {
    WarOptions options;
    options.seed = 7;
    options.maxSeconds = 60.0f;
    options.loadout.slots = {WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::HAND_GUN, WeaponTypesHero::GRENADE,
                             WeaponTypesHero::MINE};
    std::vector<std::string> strays;
    int presses = 0;
    options.onFrame = [&](engine::Engine& e, int frame) {
        const engine::Input* input = engine::Input::Of(e);
        const engine::UISystem* ui = engine::UISystem::Of(e);
        const Game::PanelWeaponSelect* panel = Game::PanelWeaponSelect::Instance();
        ASSERT_TRUE(input != nullptr && ui != nullptr && panel != nullptr);
        // Once the war is won the end panel covers the screen, under a finger that was
        // already down on the field: that is not the bot touching the interface.
        if (const Game::GameControl* control = Game::GameControl::Find(); control != nullptr && control->isWarOver)
            return;
        for (const engine::Touch& t : input->Touches()) {
            const std::string where = "frame " + std::to_string(frame) + ", finger " + std::to_string(t.fingerId) +
                                      " at " + std::to_string(t.position.x) + ", " + std::to_string(t.position.y);
            if (t.fingerId == Bot::BotHand::PRESS_FINGER) {
                if (t.phase != engine::TouchPhase::BEGAN) continue;
                ++presses;
                if (!IsWeaponButton(*panel, ui->PressedWidget(t.fingerId)))
                    strays.push_back("a stray press, " + where);
            } else if (ui->IsFingerOverUI(t.fingerId) || ui->IsPointerOverUI(t.position)) {
                strays.push_back(std::string(engine::TouchPhaseName(t.phase)) + " on the interface, " + where);
            }
        }
    };
    const WarResult w = Play(90, options);
    EXPECT_TRUE(strays.empty()) << strays.size() << " stray touches, the first: " << strays.front();
    ASSERT_GT(presses, 0) << "the bot worked the weapon selector";
    EXPECT_EQ(presses, w.presses);
    EXPECT_GT(w.taps, 0);
}

// When the gun in hand runs empty while another gun in the slots has rounds,
// the bot takes that one before the empty gun has reloaded; a replay of the
// touches alone, with the same weapons, plays the same war.
TEST_F(WarTest, AnEmptyGunIsSwappedForALoadedOneThroughTheSelector) {
    WarOptions options;
    options.seed = 2;
    options.maxSeconds = 90.0f;
    options.loadout.slots = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::SHOT_GUN};
    int empties = 0;
    std::vector<int> delays;
    std::vector<int> notSwapped;
    int emptySince = -1;
    WeaponTypesHero emptied = WeaponTypesHero::NONE;
    options.onFrame = [&](engine::Engine&, int frame) {
        HeroControl::WeaponControl* weapons = HeroWeapons();
        const Game::PanelWeaponSelect* panel = Game::PanelWeaponSelect::Instance();
        ASSERT_TRUE(weapons != nullptr && panel != nullptr);
        const WeaponTypesHero active = weapons->activeWeaponType;
        if (emptySince >= 0) {
            if (active != emptied) {
                delays.push_back(frame - emptySince);
                emptySince = -1;
            } else if (weapons->Data(emptied).COUNT > 0) {
                // Reloaded in hand: the swap never came.
                notSwapped.push_back(emptySince);
                emptySince = -1;
            }
            return;
        }
        if (!IsGun(active) || weapons->Data(active).COUNT > 0 || panel->isWeaponsLocked) return;
        const WeaponTypesHero other =
            active == WeaponTypesHero::HAND_GUN ? WeaponTypesHero::SHOT_GUN : WeaponTypesHero::HAND_GUN;
        if (weapons->Data(other).COUNT <= 0) return;
        ++empties;
        emptySince = frame;
        emptied = active;
    };
    const WarResult played = Play(99, options);
    ASSERT_GT(empties, 0) << "a gun ran empty in " << played.frames << " frames";
    EXPECT_TRUE(notSwapped.empty()) << "no swap after the gun ran empty at frame " << notSwapped.front();
    for (int delay : delays) EXPECT_LT(delay, 45) << "frames from an empty gun to the loaded one";
    EXPECT_GE(played.weaponSwitches, static_cast<int>(delays.size()));
    EXPECT_GE(played.presses, 2 * static_cast<int>(delays.size())) << "each swap opens the list and picks a slot";

    WarOptions again = options;
    again.onFrame = nullptr;
    again.replayInput = played.input;
    const WarResult replayed = Play(99, again);
    EXPECT_EQ(replayed.stateHash, played.stateHash);
    EXPECT_EQ(replayed.presses, 0) << "no bot in a replay";
}
