#pragma once
// Arguments of one simulator command: positionals, switches (--json) and
// options with a value (--country 12 or --country=12). Each command says which
// it knows; anything else is a bad argument.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sim {

// Exit statuses shared by every command.
constexpr int EXIT_OK = 0;
constexpr int EXIT_BAD = 2;  // bad arguments or bad data
constexpr int EXIT_MISMATCH = 1;  // a replay that did not end as recorded

struct CommandArgs {
    std::string command;
    std::vector<std::string> words;  // everything after the command name

    std::vector<std::string> positionals;
    std::set<std::string> switches;
    std::map<std::string, std::string> options;

    // Splits `words`; false with `error` set on an unknown or malformed argument.
    bool Parse(const std::set<std::string>& knownSwitches, const std::set<std::string>& knownOptions,
               std::string& error);

    bool Has(const std::string& name) const { return switches.count(name) != 0; }
    std::optional<std::string> Option(const std::string& name) const;
    // An integer option; false with `error` set when it is present but not an integer.
    bool IntOption(const std::string& name, int& value, std::string& error) const;
};

// Writes "karvelon-sim <command>: <reason>" as one line to stderr and returns EXIT_BAD.
int Fail(const std::string& command, const std::string& reason);

}  // namespace sim
