/*
 * Sorts the words of a command into positionals, switches and options, against the names that the
 * command says it knows. Parse must run before Has, Option and IntOption, which only look at what
 * it stored. Option values stay text until IntOption converts them, and errors come back as text
 * for the caller to pass to Fail.
 */
#include "CommandLine.h"

#include <charconv>
#include <iostream>

namespace sim {

bool CommandArgs::Parse(const std::set<std::string>& knownSwitches, const std::set<std::string>& knownOptions,
                        std::string& error) {
    positionals.clear();
    switches.clear();
    options.clear();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A single dash does not make an option, so "-5" is a positional, and so is a bare "--".
        if (word.rfind("--", 0) != 0 || word == "--") {
            positionals.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        std::optional<std::string> value;
        // Splits at the first equals sign: "--a=b=c" is option a with value "b=c". "--a=" gives an
        // empty value, which still counts as given.
        if (size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (knownSwitches.count(name) != 0) {
            if (value) {
                error = "--" + name + " takes no value";
                return false;
            }
            switches.insert(name);
        } else if (knownOptions.count(name) != 0) {
            if (!value) {
                if (i + 1 >= words.size()) {
                    error = "--" + name + " needs a value";
                    return false;
                }
                // The next word is taken as it stands, even if it begins with dashes, and the
                // index moves past it. A repeated option keeps its last value.
                value = words[++i];
            }
            options[name] = *value;
        } else {
            error = "unknown option " + word;
            return false;
        }
    }
    return true;
}

std::optional<std::string> CommandArgs::Option(const std::string& name) const {
    auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

bool CommandArgs::IntOption(const std::string& name, int& value, std::string& error) const {
    std::optional<std::string> text = Option(name);
    // An absent option is no error: value keeps the default that the caller put there.
    if (!text) return true;
    int parsed = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // The whole text must be used up, so "12x", "+5" and an empty value are refused, as is a
    // number too large for int. value is left alone in these cases.
    if (ec != std::errc() || end != text->data() + text->size()) {
        error = "--" + name + " needs an integer, not \"" + *text + "\"";
        return false;
    }
    value = parsed;
    return true;
}

int Fail(const std::string& command, const std::string& reason) {
    std::cerr << "karvelon-sim " << command << ": " << reason << std::endl;
    return EXIT_BAD;
}

}  // namespace sim
