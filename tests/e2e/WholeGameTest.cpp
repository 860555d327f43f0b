// The whole game as one program, headless: from a fresh data folder through the
// first battle, the weapon shop, the globe and a war to the conquest in the
// world arena, through the player's input only.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "e2e/GameTour.h"
#include "foundation/Constants.h"

namespace {

using Constants::SceneIndex;

TEST(WholeGame, FromTheFirstBattleToAConquestInTheWorldArena) {
    karvelon::AppOptions options;
    options.headless = true;
    options.battle = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
    options.seed = 5;
    e2e::GameTour tour(options);
    const std::vector<std::string> done = tour.Run();
    EXPECT_EQ(done.size(), tour.Steps().size()) << "stopped after " << (done.empty() ? "nothing" : done.back());
    // Every route the path takes, in order.
    EXPECT_EQ(tour.Scenes(), (std::vector<int>{SceneIndex::GAME, SceneIndex::MENU, SceneIndex::WEAPONS_UPGRADE_HELP,
                                              SceneIndex::MENU, SceneIndex::GAME, SceneIndex::MENU, SceneIndex::HERO_UPGRADE,
                                              SceneIndex::MENU, SceneIndex::GAME, SceneIndex::MENU}));
}

}  // namespace
