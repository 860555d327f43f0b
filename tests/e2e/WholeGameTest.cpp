// The whole game as one program, headless: from a fresh data folder through the
// splash, the flag selection, the training and the first battle, the weapon shop,
// the globe and a war to the conquest in the world arena, through the player's
// input only.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "e2e/GameTour.h"
#include "foundation/Constants.h"

namespace {

using Constants::SceneIndex;

TEST(WholeGame, FromAFreshInstallToAConquestInTheWorldArena) {
    karvelon::AppOptions options;
    options.headless = true;
    options.seed = 5;
    e2e::GameTour tour(options);
    const std::vector<std::string> done = tour.Run();
    EXPECT_EQ(done.size(), tour.Steps().size()) << "stopped after " << (done.empty() ? "nothing" : done.back());
    // Every route the path takes, in order.
    EXPECT_EQ(tour.Scenes(),
              (std::vector<int>{SceneIndex::SPLASH, SceneIndex::FLAG_SELECTION, SceneIndex::TUTORIAL, SceneIndex::GAME,
                                SceneIndex::MENU, SceneIndex::WEAPONS_UPGRADE_HELP, SceneIndex::MENU, SceneIndex::GAME,
                                SceneIndex::MENU, SceneIndex::HERO_UPGRADE, SceneIndex::MENU, SceneIndex::GAME,
                                SceneIndex::MENU}));
}

// A player who skips the training still reaches the first battle, with the
// training's slots given back and the training marked done for the next start.
TEST(WholeGame, ASkippedTrainingLeadsToTheFirstBattle) {
    karvelon::AppOptions options;
    options.headless = true;
    options.seed = 6;
    e2e::GameTour tour(options);
    tour.skipTraining = true;
    tour.homeNation = "Chile";
    // Up to and including the first battle standing.
    const std::vector<std::string> done = tour.Run(5);
    ASSERT_EQ(done.size(), 5u) << "stopped after " << (done.empty() ? "nothing" : done.back());
    EXPECT_EQ(tour.Scenes(), (std::vector<int>{SceneIndex::SPLASH, SceneIndex::FLAG_SELECTION, SceneIndex::TUTORIAL,
                                              SceneIndex::GAME}));
    const GameData::HeroData& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    EXPECT_EQ(hero.WEAPON_SLOT_LEVEL, 1);
    ASSERT_GE(hero.WEAPON_SLOT_GUNS.size(), 3u);
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[1], Constants::WeaponTypesHero::NONE);
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[2], Constants::WeaponTypesHero::NONE);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX,
              Constants::GameConstants::TOTAL_TARGET_COUNTRY);
    EXPECT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
}

}  // namespace
