#pragma once
// The simulator's commands. To add one: write <Name>Command.cpp with its
// function, declare it here and add a line to the table in main.cpp.
#include "CommandLine.h"

namespace sim {

// validate-data FILE [--json]: checks a balance document.
int ValidateDataCommand(CommandArgs& args);

// area --screen WxH [--country N] [--seed N] [--no-obstacles] [--json]: dumps a built battle area.
int AreaCommand(CommandArgs& args);

// plan --country N [--seed N] [--bought SHIELD,GOLD,...] [--json]: the attack and bonus plan.
int PlanCommand(CommandArgs& args);

}  // namespace sim
