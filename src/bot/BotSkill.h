#pragma once
// What separates a weak bot player from a strong one, and the weapons it takes
// into the war. The skill only shapes how the bot touches the screen; the game
// never sees it.
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace Bot {

struct BotSkill {
    // How long a soldier must be in sight before the bot shoots at it (s).
    float reactionTime = 0.35f;
    // Spread of a tap around the aimed point (world units).
    float aimError = 0.35f;
    // Shortest time between two taps (s).
    float tapInterval = 0.45f;
    // Share of a walking soldier's way until the bullet arrives that the bot aims ahead (0..1).
    float leadFactor = 0.6f;
    // Chance that the bot notices a bullet flying at it, and how late it does (s).
    float dodgeChance = 0.5f;
    float dodgeReaction = 0.2f;
    // Time between two choices of where to stand (s).
    float thinkInterval = 0.4f;
    // How much the bot minds being seen by a soldier, against walking (0 = not at all).
    float caution = 1.0f;
    // Throws grenades at groups and lays mines when the loadout has them.
    bool useExplosives = true;
    // Walks over dropped bonuses when nobody much sees the way.
    bool collectBonuses = true;
};

// The named skills of the tools: "weak", "normal" (the defaults above) and
// "strong". False, and `skill` untouched, for any other name.
bool BotSkillByName(const std::string& name, BotSkill& skill);

// The hero's weapons for a war, as the player would have set them up in the menu.
struct Loadout {
    // Weapons of the slots, first slot first; empty keeps the profile's slots.
    std::vector<Constants::WeaponTypesHero> slots;
    // Grenades and mines the hero starts with; negative keeps the profile's.
    int grenadeCapacity = -1;
    int mineCapacity = -1;

    bool IsProfile() const { return slots.empty() && grenadeCapacity < 0 && mineCapacity < 0; }
    bool operator==(const Loadout&) const = default;
};

}  // namespace Bot
