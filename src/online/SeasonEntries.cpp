#include "online/SeasonEntries.h"

#include "data/RecordJson.h"
#include "foundation/GameConstants.h"

namespace Online {

namespace {

constexpr int MAX_TIME = 86400;
constexpr std::size_t MAX_NAME = 16;
constexpr std::size_t MAX_ID = 128;

bool Printable(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::string SeasonEntries::Check(const nlohmann::json& item, const GameData::CountriesDataControl& countries,
                                 GameData::ConqueredData& out, std::string& countryName) {
    if (!item.is_object()) return "not an object";
    auto intField = [&](const char* name, int& value) -> std::string {
        if (!item.contains(name) || !item[name].is_number_integer()) return std::string(name) + " is not a whole number";
        const auto v = item[name].get<long long>();
        if (v < -1 || v > MAX_TIME) return std::string(name) + " " + std::to_string(v) + " is out of range";
        value = static_cast<int>(v);
        return {};
    };
    auto textField = [&](const char* name, std::string& value, std::size_t max) -> std::string {
        if (!item.contains(name) || !item[name].is_string()) return std::string(name) + " is not a text";
        value = item[name].get<std::string>();
        if (value.size() > max) return std::string(name) + " is longer than " + std::to_string(max);
        if (!Printable(value)) return std::string(name) + " has control characters";
        return {};
    };
    GameData::ConqueredData d;
    for (std::string e : {intField("COUNTRY_INDEX", d.COUNTRY_INDEX), intField("CONQUERED_TIME", d.CONQUERED_TIME),
                          intField("HERO_FLAG_INDEX", d.HERO_FLAG_INDEX), textField("HERO_NAME", d.HERO_NAME, MAX_NAME * 4),
                          textField("DEVICE_ID", d.DEVICE_ID, MAX_ID)}) {
        if (!e.empty()) return e;
    }
    if (d.COUNTRY_INDEX < 0 || d.COUNTRY_INDEX >= Constants::GameConstants::TOTAL_TARGET_COUNTRY)
        return "COUNTRY_INDEX " + std::to_string(d.COUNTRY_INDEX) + " is not a target country";
    const std::string expected = countries.GetCountryNameFromIndex(d.COUNTRY_INDEX, false);
    if (item.contains("country")) {
        if (!item["country"].is_string() || item["country"].get<std::string>() != expected)
            return "country does not match COUNTRY_INDEX " + std::to_string(d.COUNTRY_INDEX) + " (" + expected + ")";
    }
    if (d.CONQUERED_TIME == 0) return "CONQUERED_TIME 0 is not a time";
    if (d.CONQUERED_TIME > 0) {
        if (countries.GetCountryNameFromIndex(d.HERO_FLAG_INDEX, true).empty())
            return "HERO_FLAG_INDEX " + std::to_string(d.HERO_FLAG_INDEX) + " names no country";
        // Counted in characters, not bytes: names may be UTF-8.
        std::size_t characters = 0;
        for (unsigned char c : d.HERO_NAME) characters += (c & 0xC0) != 0x80;
        if (characters == 0 || characters > MAX_NAME) return "HERO_NAME is empty or longer than 16 characters";
    }
    out = d;
    countryName = expected;
    return {};
}

SeasonEntries SeasonEntries::Parse(const std::string& body, const GameData::CountriesDataControl& countries) {
    SeasonEntries season;
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("entries") || !parsed["entries"].is_array()) {
        season.error = "the answer is not a season's entries";
        return season;
    }
    std::vector<bool> seen(Constants::GameConstants::TOTAL_TARGET_COUNTRY, false);
    for (const nlohmann::json& item : parsed["entries"]) {
        GameData::ConqueredData data;
        std::string name;
        std::string why = Check(item, countries, data, name);
        if (why.empty() && seen[data.COUNTRY_INDEX]) why = "a second entry for " + name;
        if (!why.empty()) {
            season.dropped.push_back("Online entry dropped: " + why + ": " + item.dump().substr(0, 200));
            continue;
        }
        seen[data.COUNTRY_INDEX] = true;
        season.entries.push_back({name, GameData::RecordToJson(data).dump(2)});
    }
    return season;
}

}  // namespace Online
