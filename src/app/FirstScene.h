#pragma once
// The scene a run opens with, as the command line asks: a battle (with its
// starters), the menu, a shop screen, else the title.
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace karvelon {

class LargestWaveStart;

// Loads the first scene; `wave` is set for a frame-time run of a battle. False,
// with the reason, when the profile cannot have the scene asked for.
bool OpenFirstScene(engine::Engine& engine, const AppOptions& options, LargestWaveStart*& wave, std::string& error);

}  // namespace karvelon
