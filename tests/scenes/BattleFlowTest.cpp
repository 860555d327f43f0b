#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "area/EnvironmentControl.h"
#include "area/ObstacleCreator.h"
#include "audio/MusicControl.h"
#include "engine/audio/AudioSource.h"
#include "battle/AttackControl.h"
#include "battle/BattleHooks.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelPause.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/BaseInputControl.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "scenes/BattleFixture.h"

using battle_test::BattleTest;
using Constants::CountryStatus;
using Constants::GridValues;

namespace {

// Test parameter, in the order width, height. Inside the tests the name Screen with two numbers
// calls the fixture's method, which hides this struct there.
struct Screen {
    int w, h;
};

// The area is fitted to the screen and the obstacles stand in the grid.
void ExpectBattleBuilt(const Screen& s) {
    const auto* area = AStar::AreaData::Instance();
    // A failed ASSERT leaves just this helper, not the test that called it, so the caller still
    // goes on with its own checks.
    ASSERT_NE(area, nullptr);
    // The product is the same for both screens: another aspect changes the shape of the area but
    // not its surface of about 314.37.
    EXPECT_NEAR(area->AreaDimension.x * area->AreaDimension.y, 314.367f, 0.01f);
    // Exact counts are pinned for portrait, where 37 by 78 gives 2886 cells, so a change to the
    // fitting or the cell size shows up here. The landscape run checks just the proportion.
    if (s.w == 1080 && s.h == 1920) {
        EXPECT_EQ(area->GridCountX, 37);
        EXPECT_EQ(area->GridCountY, 78);
        EXPECT_EQ(Game::AreaControl::Instance()->enemyCreateDatas.size(), 72u);
    } else {
        EXPECT_GT(area->GridCountX, area->GridCountY) << "a landscape screen gives a wide, shallow area";
    }
    EXPECT_TRUE(Game::AreaControl::Instance()->isAreaSafetiesCalculated);
    auto* env = Game::EnvironmentControl::Instance();
    ASSERT_NE(env, nullptr);
    auto* creator = env->obstacleCreator;
    ASSERT_NE(creator, nullptr);
    ASSERT_FALSE(creator->placedObstacles.empty());
    auto* grid = Game::AreaControl::Instance()->grid;
    // Each cell goes from the creator's coordinates to a world position and from there to an index
    // of the path grid. An offset or rounding difference between the two grids would leave an
    // obstacle's cell open on the path grid.
    for (const auto& o : creator->placedObstacles) {
        for (const auto& cell : o.cells) {
            engine::Vec2i g = grid->GetGridIndexFromWorldPosition(creator->GridToWorldPosition(cell));
            EXPECT_EQ(area->GetGridValue(g), GridValues::OBSTACLE)
                << o.templateName << " cell (" << cell.x << ", " << cell.y << ") is not blocked on the grid";
        }
    }
    EXPECT_EQ(engine::Engine::Current().FindGameObjectsWithTag("Border").size(), 8u);
    engine::Object* hero = engine::Engine::Current().FindWithTag("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(
        glm::distance(hero->GetTransform().Position(), Game::AreaControl::Instance()->HeroCreatePos()), 0.0f,
        1e-5f);
}

// Looks the panel up on each call, so it needs a loaded battle and gives the label as it stands at
// that moment.
std::string StartText() {
    return Game::PanelGameStart::Instance()->startButtonText->text;
}

}  // namespace

// Joins the battle fixture with a screen size, so each TEST_P below runs once for every size given
// at the instantiation.
class BattleFlow : public BattleTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(BattleFlow, FirstBattleHelpStartAndVictorySaves) {
    Boot();
    Screen(GetParam().w, GetParam().h);
    const int goldBefore = GameData::HeroDataControl::Instance().HERO_DATA.GOLD;
    const int warsBefore = GameData::DefaultDataControl::Instance().TotalWarCount;
    ASSERT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
    LoadBattle();
    ExpectBattleBuilt(GetParam());
    auto& countries = GameData::CountriesDataControl::Instance();
    EXPECT_EQ(Game::EnvironmentControl::Instance()->groundType, countries.GetGroundType(99));

    // The status-bar help comes first, once.
    auto* help = Game::PanelHelp::Instance();
    ASSERT_TRUE(help->background->ActiveSelf());
    EXPECT_TRUE(help->statusBarHelpScreen->ActiveSelf());
    EXPECT_FALSE(help->pauseButton->ActiveSelf());
    auto* start = Game::PanelGameStart::Instance();
    EXPECT_FALSE(start->background->ActiveSelf());
    help->closeButton->Click();
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsGameStatusBarHelpScreenShowed);
    // The start panel follows: nothing to pause before the war, so no pause button either.
    EXPECT_FALSE(help->pauseButton->ActiveSelf());

    ASSERT_TRUE(start->background->ActiveSelf());
    EXPECT_EQ(StartText(), "START THE BATTLE!");
    EXPECT_FALSE(start->exitButton->ActiveSelf()) << "no exit from the first battle";
    EXPECT_FALSE(Game::PanelPause::Instance()->exitButton->interactable);
    EXPECT_TRUE(start->soldierIcons[0]->ActiveSelf());
    EXPECT_EQ(start->soldierIconCounts[0]->text, "3");

    start->startButton->Click();
    EXPECT_FALSE(start->background->ActiveSelf());
    EXPECT_TRUE(help->pauseButton->ActiveSelf()) << "the war can be paused once it runs";
    EXPECT_EQ(KillAll(), 3);
    EXPECT_EQ(creator_->attackSizes, (std::vector<int>{1, 2}));
    EXPECT_EQ(creator_->createdKinds, std::vector<Constants::EnemyTypes>(3, Constants::EnemyTypes::ROOKIE));
    ASSERT_TRUE(control_->isWarOver);
    EXPECT_TRUE(Game::PanelFirstBattleComplete::Instance()->background->ActiveSelf());
    EXPECT_FALSE(Game::PanelVictory::Instance()->background->ActiveSelf());
    EXPECT_EQ(Game::PanelStatusBar::Instance()->GameTime, 0) << "the first battle has no clock";
    EXPECT_EQ(GameData::DefaultDataControl::Instance().TotalWarCount, warsBefore) << "nor a war count";

    // A new start of the game reads what was saved.
    Stop();
    Start();
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.GOLD, goldBefore + 100);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, 99);
}

TEST_P(BattleFlow, Country99WeaponHelpOnceThenWarToVictory) {
    Boot();
    Screen(GetParam().w, GetParam().h);
    auto& profile = GameData::DefaultDataControl::Instance();
    auto& hero = GameData::HeroDataControl::Instance();
    auto& countries = GameData::CountriesDataControl::Instance();
    // Skips the first battle by marking it won, then makes 99 the country to fight for. The
    // weapon-switch help is left unmarked, which is why it opens after loading.
    countries.FirstBattleWon();
    countries.SetCountryStatus(99, CountryStatus::CURRENT);
    hero.SELECTED_COUNTRY_INDEX = 99;
    const int goldBefore = hero.HERO_DATA.GOLD;
    const int warsBefore = profile.TotalWarCount;
    LoadBattle();
    ExpectBattleBuilt(GetParam());

    auto* help = Game::PanelHelp::Instance();
    ASSERT_TRUE(help->background->ActiveSelf());
    EXPECT_TRUE(help->weaponSwitchHelpScreen->ActiveSelf());
    EXPECT_FALSE(help->statusBarHelpScreen->ActiveSelf());
    // Closes the help by its method, where the first-battle test clicks the button; both ways must
    // lead on to the start panel.
    help->CloseHelpScreen();
    auto* start = Game::PanelGameStart::Instance();
    ASSERT_TRUE(start->background->ActiveSelf());
    EXPECT_EQ(StartText(), "START THE WAR!");
    EXPECT_EQ(start->conqueredText->text, "NOT CONQUERED YET!");
    // The rank shown is one more than the index: country 99 reads as 100.
    EXPECT_EQ(start->rankText->text, "RANK: 100");
    EXPECT_EQ(start->powerText->text, "POWER: " + std::to_string(countries.GetTotalEnemyCount(99)));
    EXPECT_TRUE(start->onlineLoadFailed->ActiveSelf());
    EXPECT_TRUE(start->exitButton->ActiveSelf());
    start->ButtonStart();
    // The war is counted as soon as it starts, so a war that is later lost or left has been
    // counted too.
    EXPECT_EQ(profile.TotalWarCount, warsBefore + 1);

    // Some game time passes before the first kill: the clock runs.
    Frames(125);
    // The 125 frames above are about 2.08 seconds at 60 frames a second, enough for the clock to
    // reach 2.
    const int total = countries.GetTotalEnemyCount(99);
    EXPECT_EQ(KillAll(), total);
    ASSERT_TRUE(control_->isWarOver);
    // Kept before the restart, to be compared with the conquest time that was saved.
    const int time = Game::PanelStatusBar::Instance()->GameTime;
    // A lower bound, because KillAll may let more game time pass on top of the two seconds.
    EXPECT_GE(time, 2);
    auto* victory = Game::PanelVictory::Instance();
    ASSERT_TRUE(victory->background->ActiveSelf());
    EXPECT_EQ(victory->onlineLoadText->text, "ONLINE LOAD FAILED!");
    EXPECT_EQ(victory->totalGoldText->text, std::to_string(countries.GetCountryGolds(99)));
    EXPECT_EQ(victory->timeText->text, "Time: " + Game::PanelStatusBar::TimeText(time));
    EXPECT_TRUE(victory->doubleGoldButton->interactable);
    // Killed over total: after the last kill both numbers are equal.
    EXPECT_EQ(Game::PanelStatusBar::Instance()->enemyCountText->text,
              std::to_string(total) + "/" + std::to_string(total));

    Stop();
    Start();
    auto& again = GameData::CountriesDataControl::Instance();
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.GOLD, goldBefore + again.GetCountryGolds(99));
    EXPECT_EQ(again.GetCountryStatus(99), CountryStatus::CONQUERED);
    EXPECT_EQ(again.ConqueredTimes()[99], time);
    // Conquering a country opens the next lower index, so 99 hands over to 98, both in the status
    // list and in the hero's current country.
    EXPECT_EQ(again.GetCountryStatus(98), CountryStatus::CURRENT);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, 98);
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsGameWeaponSwitchHelpScreenShowed);
}

TEST_P(BattleFlow, StrongestCountryToVictory) {
    Boot();
    Screen(GetParam().w, GetParam().h);
    auto& countries = GameData::CountriesDataControl::Instance();
    auto& hero = GameData::HeroDataControl::Instance();
    countries.FirstBattleWon();
    // Conquers 1 to 99 with times 101 to 199, which leaves country 0 as the one still to be won.
    for (int i = 1; i < 100; ++i)
        countries.SetCountryStatus(i, CountryStatus::CONQUERED, 100 + i);
    countries.SetCountryStatus(0, CountryStatus::CURRENT);
    // Current and selected country are separate values: the first is progress, the second picks
    // the battle to load. Both must point to 0 here.
    hero.SetCurrentCountry(0);
    hero.SELECTED_COUNTRY_INDEX = 0;
    const int goldBefore = hero.HERO_DATA.GOLD;
    LoadBattle();
    ExpectBattleBuilt(GetParam());
    // This test does not mark the weapon-switch help as shown, yet no help may open for this
    // country, and the start panel is there at once.
    EXPECT_FALSE(Game::PanelHelp::Instance()->background->ActiveSelf());
    ASSERT_TRUE(Game::PanelGameStart::Instance()->background->ActiveSelf());
    Game::PanelGameStart::Instance()->startButton->Click();
    // Seventy frames are a little over one second, so the clock has moved before the kills and the
    // saved time is worth comparing.
    Frames(70);
    const int total = countries.GetTotalEnemyCount(0);
    EXPECT_EQ(KillAll(), total);
    ASSERT_TRUE(control_->isWarOver);
    // Every attack of up to 15 found its spawn points; the bosses came last, together.
    auto* attack = Game::AttackControl::Instance();
    // The creator logs what was really created, and the attack control holds the plan. Equal lists
    // mean that no attack was cut short, split or reordered.
    EXPECT_EQ(creator_->attackSizes, attack->SoldierAttackCounts);
    EXPECT_EQ(creator_->createdKinds, attack->EnemyTypeOrder);
    for (size_t i = 0; i < 5; ++i) {
        auto k = creator_->createdKinds[i];
        EXPECT_TRUE(k == Constants::EnemyTypes::ROOKIE) << "special soldiers never come first";
    }
    const int time = Game::PanelStatusBar::Instance()->GameTime;
    Stop();
    Start();
    auto& again = GameData::CountriesDataControl::Instance();
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.GOLD, goldBefore + again.GetCountryGolds(0));
    EXPECT_EQ(again.GetCountryStatus(0), CountryStatus::CONQUERED);
    EXPECT_EQ(again.ConqueredTimes()[0], time);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, 0)
        << "every lower country is conquered: nothing more changes";
}

TEST_P(BattleFlow, DefeatThenTheLastEnemyDiesWithoutVictoryAndTheRetryMeetsTheSamePlan) {
    Boot();
    Screen(GetParam().w, GetParam().h);
    auto& countries = GameData::CountriesDataControl::Instance();
    auto& hero = GameData::HeroDataControl::Instance();
    countries.FirstBattleWon();
    // Marks the weapon-switch help as shown so that the start panel opens directly and ButtonStart
    // can be called with nothing to close first.
    GameData::DefaultDataControl::Instance().SetGameHelpScreenShowed(
        Constants::GameHelpScreens::WEAPON_SWITCH);
    countries.SetCountryStatus(99, CountryStatus::CURRENT);
    hero.SELECTED_COUNTRY_INDEX = 99;
    const int goldBefore = hero.HERO_DATA.GOLD;
    int defeats = 0;
    // The hook outlives this function's locals and captures defeats by reference, hence the Reset
    // at the end of the test.
    Game::BattleHooks::Get().reportDefeat = [&](int) { ++defeats; };
    LoadBattle();
    ASSERT_TRUE(Game::PanelGameStart::Instance()->background->ActiveSelf());
    Game::PanelGameStart::Instance()->ButtonStart();
    auto* attack = Game::AttackControl::Instance();
    // A copy, not a reference: the retry is compared with the plan as it was before the defeat,
    // whatever happens to the live list.
    const auto plan = attack->EnemyTypeOrder;
    // The first attack is wiped out, then the hero dies.
    Frames(4);
    // KillOne reports whether there was an enemy to kill; without one the counts below would be
    // off by one.
    ASSERT_TRUE(creator_->KillOne());
    // The flag and the panel are two steps of the hero's death. The flag is set first, and the
    // enemies that die afterwards must not turn the defeat into a victory.
    attack->SetHeroDefeat(true);
    Game::PanelDefeat::Instance()->ShowPanelDefeat();
    EXPECT_EQ(defeats, 1);
    // Enemies keep coming and dying, but the war is never won.
    EXPECT_EQ(KillAll(), countries.GetTotalEnemyCount(99) - 1);
    // KillAll counts its own kills, so one less than the total is left for it after KillOne. The
    // last death finds the defeat flag set and must not end the war as won.
    EXPECT_FALSE(control_->isWarOver);
    EXPECT_FALSE(Game::PanelVictory::Instance()->background->ActiveSelf());
    EXPECT_TRUE(Game::PanelDefeat::Instance()->background->ActiveSelf());
    EXPECT_EQ(hero.HERO_DATA.GOLD, goldBefore);
    EXPECT_EQ(countries.GetCountryStatus(99), CountryStatus::CURRENT);

    // Try again: the same attack plan, built afresh around it.
    Game::PanelDefeat::Instance()->TryAgain();
    // TryAgain does not pass through the fixture's LoadBattle, so the test adds its own enemy
    // creator to the new scene and points creator_ and, one frame later, control_ at the new
    // objects.
    creator_ = &Engine().CreateObject("Enemy Creator").AddComponent<battle_test::TestEnemyCreator>();
    Frames(1);
    control_ = Game::GameControl::Find();
    // The same pointer is expected: the attack control is kept over the reload with its plan,
    // while the progress through it and the defeat flag start over.
    EXPECT_EQ(Game::AttackControl::Instance(), attack) << "the plan outlives the scene";
    EXPECT_EQ(attack->EnemyTypeOrder, plan);
    EXPECT_FALSE(attack->IsHeroDefeat());
    EXPECT_EQ(attack->attackIndex, 0);
    EXPECT_FALSE(Game::PanelDefeat::Instance()->background->ActiveSelf());
    Game::BattleHooks::Reset();
}

// Once the war is decided nothing decides it again: a late bullet, a bonus or
// a tap on the pause button cannot reach past the end panel.
TEST_P(BattleFlow, AfterTheWarEndsNothingChangesItsOutcome) {
    for (bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "won" : "lost");
        Boot();
        Screen(GetParam().w, GetParam().h);
        auto& countries = GameData::CountriesDataControl::Instance();
        countries.FirstBattleWon();
        GameData::DefaultDataControl::Instance().SetGameHelpScreenShowed(
            Constants::GameHelpScreens::WEAPON_SWITCH);
        countries.SetCountryStatus(99, CountryStatus::CURRENT);
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 99;
        LoadBattle();
        Game::PanelGameStart::Instance()->ButtonStart();
        Frames(4);
        auto* pause = Game::PanelPause::Instance();
        ASSERT_TRUE(pause->pauseButton->ActiveSelf());
        auto* hero = Engine().FindWithTag("Hero")->GetComponent<HeroControl::Hero>();
        ASSERT_NE(hero, nullptr);
        if (isWon) {
            KillAll();
            ASSERT_TRUE(control_->isWarOver);
            ASSERT_TRUE(Game::PanelVictory::Instance()->background->ActiveSelf());
            EXPECT_TRUE(hero->isWarOver) << "the war is over for the hero too";
            EXPECT_TRUE(hero->inputControl->IsPause) << "no more input";
            const int lives = hero->lifeCount;
            for (int i = 0; i < lives + 1; ++i) hero->Death(Constants::BulletTypes::HAND_GUN);
            EXPECT_EQ(hero->lifeCount, lives) << "a late bullet does nothing";
            EXPECT_FALSE(hero->IsDeath);
            EXPECT_FALSE(Game::PanelDefeat::Instance()->background->ActiveSelf()) << "no defeat over the victory";
        } else {
            while (!hero->IsDeath) hero->Death(Constants::BulletTypes::HAND_GUN);
            ASSERT_TRUE(Game::PanelDefeat::Instance()->background->ActiveSelf());
            KillAll(600);
            EXPECT_FALSE(control_->isWarOver);
            EXPECT_FALSE(Game::PanelVictory::Instance()->background->ActiveSelf());
        }
        EXPECT_FALSE(pause->pauseButton->ActiveSelf() && pause->pauseButton->interactable)
            << "the pause button is not usable over the end panel";
        pause->pauseButton->Click();
        Frames(30);
        EXPECT_FALSE(pause->background->ActiveSelf());
        EXPECT_EQ(Engine().GetTime().timeScale, 1.0f);
        Stop();
    }
}

TEST_F(BattleTest, TheDeveloperSwitchesGiveEndlessAmmunitionAndImmunityToSpecialBullets) {
    for (bool isOn : {true, false}) {
        SCOPED_TRACE(isOn ? "on" : "off");
        Boot();
        GameData::CountriesDataControl::Instance().FirstBattleWon();
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 99;
        Engine().LoadScene(Constants::SceneIndex::GAME);
        auto* control = Game::GameControl::Find();
        ASSERT_NE(control, nullptr);
        control->isInfinityBullet = isOn;
        control->isDontAffectSpecialBullets = isOn;
        Frames(2);
        auto* hero = Engine().FindWithTag("Hero")->GetComponent<HeroControl::Hero>();
        ASSERT_NE(hero, nullptr);
        auto* weapons = hero->weaponControl;
        ASSERT_NE(weapons, nullptr);
        const int before = weapons->Data(weapons->activeWeaponType).COUNT;
        weapons->SetBulletCount();
        EXPECT_EQ(weapons->Data(weapons->activeWeaponType).COUNT, isOn ? before : before - 1);
        int locks = 0;
        HeroControl::HeroHooks::Get().lockWeapons = [&locks] { ++locks; };
        hero->Death(Constants::BulletTypes::LOCKER);
        EXPECT_EQ(locks, isOn ? 0 : 1);
        Stop();
    }
}

TEST_P(BattleFlow, DisabledEnemyAttackLeavesAnEmptyBattle) {
    Boot();
    Screen(GetParam().w, GetParam().h);
    GameData::CountriesDataControl::Instance().FirstBattleWon();
    GameData::DefaultDataControl::Instance().SetGameHelpScreenShowed(
        Constants::GameHelpScreens::WEAPON_SWITCH);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 99;
    LoadBattle();
    // Set between loading and starting: control_ is there only after LoadBattle, and after
    // ButtonStart the first attack could already come.
    control_->isDisableEnemyAttack = true;
    Game::PanelGameStart::Instance()->ButtonStart();
    // Two seconds of game time, long enough for the portrait and landscape runs alike to show an
    // attack or a moving clock.
    Frames(120);
    EXPECT_TRUE(creator_->attackSizes.empty());
    EXPECT_EQ(creator_->enemyCount, 0);
    EXPECT_EQ(Game::PanelStatusBar::Instance()->GameTime, 0);
    // No enemies left alive must not be taken for a victory when none were ever sent.
    EXPECT_FALSE(control_->isWarOver);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleFlow, ::testing::Values(Screen{1080, 1920}, Screen{1920, 1080}),
                         [](const auto& info) {
                             // The size becomes part of the test's name, such as 1080x1920, so a
                             // failure tells which screen it came from.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(BattleTest, OnlineLoadWaitsAndAFailedLoadStillBuildsTheBattle) {
    Boot();
    Screen(1080, 1920);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
    // Holds the loader's callback, so the test decides when the answer arrives and what it is.
    std::function<void(bool)> pending;
    Game::BattleHooks::Get().loadOnlineData = [&](std::function<void(bool)> done) {
        pending = std::move(done);
    };
    // Loads the scene directly instead of using LoadBattle, because isLoadOnline must be set
    // before the first frame runs.
    Engine().LoadScene(Constants::SceneIndex::GAME);
    control_ = Game::GameControl::Find();
    ASSERT_NE(control_, nullptr);
    control_->isLoadOnline = true;
    Frames(2);
    // Calling an empty std::function throws, so the test stops here if the loader was not asked.
    ASSERT_TRUE(pending);
    EXPECT_FALSE(control_->isGameCreated);
    EXPECT_NE(Game::EnvironmentControl::Instance()->ground.Get(), nullptr) << "the environment comes first";
    // Reports a failed load. The game must be created within this call, since no frame runs before
    // the next check.
    pending(false);
    EXPECT_TRUE(control_->isGameCreated);
    EXPECT_TRUE(Game::PanelHelp::Instance()->background->ActiveSelf());
    // Drops the hook whose lambda refers to the local callback holder.
    Game::BattleHooks::Reset();
}

// The battle asks for its own track whoever opened it, and every way out to the menu
// brings the menu track back.
TEST_F(BattleTest, ABattlePlaysTheBattleTrackAndLeavingForTheMenuPlaysTheMenuTrack) {
    Boot();
    Screen(1280, 720);
    GameData::DefaultDataControl::Instance().IsMusicOn = true;
    GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = true;
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 99;
    Game::MusicControl& music = Game::MusicControl::Instance();
    music.SetMusic();
    Game::BattleHooks::Get().playMusic = [&](Constants::MusicIndex m) { music.ChangeMusic(m); };
    auto current = [&]() -> engine::AudioSource& {
        return *(music.activeSource == 0 ? music.audioSource_0 : music.audioSource_1);
    };
    const auto& menuClip = music.musicClips[Constants::EnumIndex(Constants::MusicIndex::MENU)];
    const auto& gameClip = music.musicClips[Constants::EnumIndex(Constants::MusicIndex::GAME)];
    Frames(130);
    ASSERT_EQ(current().clip, menuClip);

    LoadBattle();
    Frames(130);
    EXPECT_EQ(current().clip, gameClip) << "the battle plays the battle track";
    EXPECT_TRUE(current().IsPlaying());
    EXPECT_FLOAT_EQ(current().volume, music.musicVolumes[1]);

    // Played again: the track goes on instead of fading in once more.
    engine::AudioSource* playing = &current();
    Game::PanelPause::Instance()->Restart();
    Frames(2);
    EXPECT_EQ(&current(), playing);
    EXPECT_FLOAT_EQ(current().volume, music.musicVolumes[1]);

    Game::PanelPause::Instance()->Exit();
    Frames(130);
    EXPECT_EQ(current().clip, menuClip) << "the menu plays the menu track";
    EXPECT_TRUE(current().IsPlaying());
    EXPECT_FALSE(playing->IsPlaying());
    Game::BattleHooks::Reset();
}
