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

// war --country N [--seed N] [--screen WxH] [--bot NAME] [--loadout NAME] [--record FILE] [--max-seconds S]
// [--json]: one war.
int WarCommand(CommandArgs& args);

// replay FILE [--json]: a recorded war again; status 1 when its final state differs.
int ReplayCommand(CommandArgs& args);

// balance [--countries A..B] [--runs N] [--bot NAME] [--loadout NAME] [--max-seconds S] [--jobs N] [--json]:
// win rates per country.
int BalanceCommand(CommandArgs& args);

// campaign [--wars N] [--seed N] [--screen WxH] [--bot NAME] [--rewarded N] [--max-seconds S] [--json]:
// wars in a row from the first battle, the gold spent through the shop screens between them.
int CampaignCommand(CommandArgs& args);

}  // namespace sim
