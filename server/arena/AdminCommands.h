#pragma once
// The command line of karvelon-arena: serving, and the operator's work on the
// database (seed, config, events, reset, stats). Status 0 on success, 2 on bad
// arguments (one line on stderr), 1 when the database fails.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arena/ArenaServer.h"

namespace arena {

struct ServeArguments {
    ServerOptions options;
};

struct Command {
    std::string name;
    bool help = false;
    std::string database = "sqlite:arena.sqlite";
    ServeArguments serve;
    std::string season;
    std::optional<std::string> country;
    std::string document;
    // config: set / get / list and its operands.
    std::string action;
    std::string key;
    std::string value;
};

bool ParseCommand(const std::vector<std::string>& args, Command& command, std::string& error);
std::string Usage();
// Every command but serve.
int RunAdmin(const Command& command, std::ostream& out, std::ostream& err);

}  // namespace arena
