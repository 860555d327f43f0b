#pragma once
// How the game's command line opens a battle or the menu, and the scenes it registers.
#include <string>

namespace engine {
class Engine;
}

namespace karvelon {

// Readies the player's profile for the battle of `country` and selects it.
// 100 is the first battle and needs a profile that has not won it yet. Any other
// country needs the first battle won and the country playable: a profile that has
// not won the first battle wins it now, and a locked country becomes a current
// one. A conquered country stays conquered (the battle is a replay). False, with
// a one-line reason, when the battle cannot be had with this profile. A profile
// without a home flag gets the first of the list, as with the menu.
bool PrepareBattle(int country, std::string& error);

// Readies the profile for the menu: one that has not won the first battle wins it
// now, and one without a home flag gets the first of the list.
bool PrepareMenu(std::string& error);

// The splash, the flag selection, the menu battles go back to, the side scenes and the battle.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace karvelon
