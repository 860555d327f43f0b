#pragma once
// What the player owns on reaching a country, set up through the game's own
// data controls before the battle loads: the campaign up to that country won
// (its gold and statuses, as the battle flow would have saved them), then the
// gold spent in one fixed buying order on weapons, upgrades, slots and bonuses.
#include <optional>
#include <string>
#include <vector>

namespace Bot {

enum class ProfileLoadout {
    // A profile right after the first battle: the hand gun and nothing bought.
    FRESH,
    // The gold of the first battle and of every weaker country, spent in the
    // buying order until the next purchase is out of reach.
    EARNED,
    // Every weapon owned at its highest level, every slot open, every hero
    // upgrade and bonus bought; the slots hold the bot's best guns and explosives.
    FULL,
};

const char* ProfileLoadoutName(ProfileLoadout loadout);
// "fresh", "earned", "full"; nothing for another name.
std::optional<ProfileLoadout> ProfileLoadoutByName(const std::string& name);
// "fresh, earned or full", for messages.
std::string ProfileLoadoutNames();

struct ShopReport {
    // Gold of the first battle and the countries conquered before this one.
    int goldEarned = 0;
    // Gold given on top so that a full profile can pay for everything.
    int goldGranted = 0;
    int goldSpent = 0;
    // What was bought, in order: "MACHINE_GUN", "MACHINE_GUN+1", "LIFE", "SLOT", "BONUS_SHIELD", ...
    std::vector<std::string> bought;
};

// Sets up the loaded profile for a war in `country` (power index; 100 is the first
// battle). The data must be prepared and, for a country below 100, the first battle
// won. FRESH changes nothing.
ShopReport SetUpProfile(ProfileLoadout loadout, int country);

}  // namespace Bot
