#pragma once
// Plays one war headless from the start button to victory, defeat or a time
// limit, with the bot hero or with a recorded input script, and sums it up.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/BotSkill.h"
#include "bot/ProfileShop.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class Engine;
}

namespace Bot {

enum class WarOutcome { VICTORY, DEFEAT, TIMEOUT };
const char* WarOutcomeName(WarOutcome outcome);

struct WarOptions {
    uint64_t seed = 1;
    float maxSeconds = 900.0f;
    float frameTime = 1.0f / 60.0f;
    BotSkill skill;
    // What the player owns on reaching the country (part of the war: a replay needs the same).
    ProfileLoadout profile = ProfileLoadout::FRESH;
    // The hero's weapon slots for this war (part of the war: a replay needs the same).
    Loadout loadout;
    // Set: these touches are played instead of the bot's.
    std::optional<engine::ScriptedInput> replayInput;
    // Keep the AI's decision log lines (for comparing two runs).
    bool captureDecisions = false;
    // Called after every frame of the war, for tools and tests that watch it; it must
    // only look, or the war would not replay from its touches.
    std::function<void(engine::Engine&, int frame)> onFrame;
};

struct WarResult {
    WarOutcome outcome = WarOutcome::TIMEOUT;
    float gameTime = 0.0f;
    int frames = 0;
    int killed = 0;
    int total = 0;
    int livesLeft = 0;
    double wallSeconds = 0.0;
    double speedup = 0.0;
    // FNV-1a over the final positions, lives, kills and clock: equal only for identical wars.
    std::string stateHash;
    // What the bot did: fire taps, weapon-button presses, weapon changes, grenades
    // thrown, mines laid, bullets dodged.
    int taps = 0;
    int presses = 0;
    int weaponSwitches = 0;
    int grenades = 0;
    int mines = 0;
    int dodges = 0;
    int movedEnemies = 0;
    int enemyShots = 0;
    std::vector<std::string> decisions;
    // How the profile was set up before the war.
    ShopReport shop;
    // Every touch that reached the game, frame by frame.
    engine::ScriptedInput input;
    // The longest game-logic frame and the 99th percentile, in milliseconds.
    double frameMsP99 = 0.0;
    double frameMsMax = 0.0;
};

// `engine` has the game's data prepared, the standard modules added, the battle
// scene registered and the country selected; its screen size is the war's. The
// profile is set up first, then the loadout's slots are laid over it.
WarResult PlayWar(engine::Engine& engine, const WarOptions& options);

// Gives the profile the loadout's slots and explosives (nothing for the profile's own).
void ApplyLoadout(const Loadout& loadout);

}  // namespace Bot
