#pragma once
// Wars one after the other from the first battle on, with the bot hero, and a
// visit to the shop screens after each war: the gold a victory brings is spent
// through the screens' own buttons, and the next war shows what was bought
// (the hero's lives at its start and the weapons in its weapon list).
#include <cstdint>
#include <string>
#include <vector>

#include "bot/BotSkill.h"
#include "bot/ShopTrip.h"
#include "bot/WarRunner.h"
#include "foundation/Enums.h"

namespace engine {
class Engine;
}

namespace Bot {

struct CampaignOptions {
    int wars = 10;
    uint64_t seed = 1;
    float maxSeconds = 600.0f;
    BotSkill skill;
    ShopTripOptions shop;
};

struct CampaignWar {
    int country = 100;
    WarOutcome outcome = WarOutcome::TIMEOUT;
    float gameTime = 0.0f;
    int killed = 0;
    int total = 0;
    int weaponSwitches = 0;
    // Seen in the battle at its start.
    int heroLives = 0;
    std::vector<Constants::WeaponTypesHero> weaponList;
    int goldAfterWar = 0;
    // The shop visit after this war.
    ShopTripReport shop;
};

// `engine` has the game's data prepared for a new hero, the standard modules,
// the battle and shop scenes registered. Stops early when a war is not won.
std::vector<CampaignWar> PlayShoppingCampaign(engine::Engine& engine, const CampaignOptions& options);

}  // namespace Bot
