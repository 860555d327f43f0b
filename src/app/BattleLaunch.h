#pragma once
// How the game's command line and title screen open a battle.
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

// The title scene, the menu battles go back to, and the battle.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace karvelon
