#pragma once
// What the arena accepts from a player. Every check names the field and why,
// in one line that goes back to the client as the error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "arena/SeasonLayout.h"
#include "data/PlayerRecords.h"

namespace arena {

struct Rules {
    static constexpr int kMinTime = 1;
    static constexpr int kMaxTime = 86400;
    static constexpr size_t kMinNameChars = 3;
    static constexpr size_t kMaxNameChars = 16;
    static constexpr size_t kMaxEventsPerBatch = 100;
    static constexpr size_t kMaxEventNameChars = 64;
    static constexpr size_t kMaxSeasonNameBytes = 64;

    // A conquest body for the country at `countryIndex`: the entry, or an
    // error line. DEVICE_ID is only required to be a string here; whose id it
    // is, is the caller's check (a different status).
    struct Conquest {
        GameData::ConqueredData entry;
        std::string error;
    };
    static Conquest ParseConquest(const nlohmann::json& body, const SeasonLayout& layout, int countryIndex);

    // A hero name trimmed of surrounding white space, or nothing with the reason.
    static std::optional<std::string> CleanName(std::string_view raw, std::string& error);
    // The batch of event names, or an error line.
    static std::optional<std::vector<std::string>> ParseEvents(const nlohmann::json& body, std::string& error);
    static bool IsEventName(std::string_view name);
    // Season names are short printable text ("SEASON 2026").
    static bool IsSeasonName(std::string_view name);
    // Remote configuration keys an operator may set, and the values each takes.
    static bool IsConfigKey(std::string_view key);
    static std::optional<std::string> CheckConfigValue(std::string_view key, std::string_view value);
    // Text safe to put in a log line or an error: control bytes become '?'.
    static std::string Printable(std::string_view text, size_t maxBytes = 120);
};

}  // namespace arena
