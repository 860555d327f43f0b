#include "data/DeveloperSettings.h"

#include <functional>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/RecordFile.h"
#include "foundation/EnumTraits.h"

namespace GameData {

namespace {

using nlohmann::json;

// The reason is worded to follow the key, giving for example: "golds" is not a developer setting;
// ignored.
void Complain(const std::string& key, const std::string& why) {
    engine::Log::Error(std::string("Developer settings: \"") + key + "\" " + why + "; ignored");
}

// Strict on purpose of type: 1 or "true" in quotes is refused, not converted.
bool ReadBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// Accepts whole numbers that fit an int. A value written as 5.0 is refused because the JSON
// library holds it as a floating-point number.
bool ReadInt(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    auto value = v.get<int64_t>();
    // Large unsigned values need their own test, since the conversion to int64_t above can wrap:
    // 18446744073709551615 would become -1 and pass the range check below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return false;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// An int within [low, high]; anything else leaves the setting as it was.
bool ReadIntIn(const json& v, int& out, int low, int high) {
    int value = 0;
    if (!ReadInt(v, value) || value < low || value > high) return false;
    out = value;
    return true;
}

// Text is looked up by name. A number is accepted only if some entry of the enumeration has that
// value, so the result is always a listed enumerator and never an arbitrary cast.
template <Constants::NamedEnum E>
bool ReadEnum(const json& v, E& out) {
    if (v.is_string()) {
        auto value = Constants::EnumFromName<E>(v.get<std::string>());
        if (!value) return false;
        out = *value;
        return true;
    }
    int number = 0;
    if (!ReadInt(v, number)) return false;
    for (const auto& entry : Constants::EnumTraits<E>::ENTRIES) {
        if (static_cast<int>(entry.value) == number) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

// Works on a fresh copy and assigns it only at the end, so a failure halfway leaves out untouched.
// Keys that are absent keep the struct's defaults: {"isEnable": true, "Month": 2} gives 1 February
// 2022, 00:00. Unlike at the top level, one unknown key or bad value rejects the whole date.
bool ReadTestDate(const json& v, CurrentTestDate& out) {
    if (!v.is_object()) return false;
    CurrentTestDate date;
    for (const auto& [key, value] : v.items()) {
        bool ok = key == "isEnable" ? ReadBool(value, date.isEnable)
                  : key == "Year"   ? ReadInt(value, date.Year)
                  : key == "Month"  ? ReadInt(value, date.Month)
                  : key == "Day"    ? ReadInt(value, date.Day)
                  : key == "Hour"   ? ReadInt(value, date.Hour)
                  : key == "Min"    ? ReadInt(value, date.Min)
                                    : false;
        if (!ok) return false;
    }
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31 || date.Hour < 0 ||
        date.Hour > 23 || date.Min < 0 || date.Min > 59)
        return false;
    out = date;
    return true;
}

// All or nothing: one unusable element rejects the list and the default weapons stay. An accepted
// list replaces the default entirely, so two names give two entries, not five.
bool ReadWeapons(const json& v, std::vector<Constants::WeaponTypesHero>& out) {
    if (!v.is_array()) return false;
    std::vector<Constants::WeaponTypesHero> weapons;
    for (const json& element : v) {
        Constants::WeaponTypesHero weapon{};
        if (!ReadEnum(element, weapon)) return false;
        weapons.push_back(weapon);
    }
    out = std::move(weapons);
    return true;
}

// Same all-or-nothing rule as ReadWeapons(). Position matters because the result is indexed by
// bonus type, so skipping a bad element would shift the later ones onto other bonuses.
bool ReadBools(const json& v, std::vector<bool>& out) {
    if (!v.is_array()) return false;
    std::vector<bool> values;
    for (const json& element : v) {
        if (!element.is_boolean()) return false;
        values.push_back(element.get<bool>());
    }
    out = std::move(values);
    return true;
}

}  // namespace

DeveloperSettings DeveloperSettings::FromJson(const json& j) {
    DeveloperSettings s;
    if (!j.is_object()) {
        engine::Log::Error("Developer settings: not a JSON object; every switch stays off");
        return s;
    }
    using Reader = std::function<bool(const json&)>;
    const std::map<std::string, Reader> readers = {
        {"IsUseTurkeyFlag", [&](const json& v) { return ReadBool(v, s.IsUseTurkeyFlag); }},
        {"IsTutorialCompleted", [&](const json& v) { return ReadBool(v, s.IsTutorialCompleted); }},
        {"IsFirstBattleCompleted", [&](const json& v) { return ReadBool(v, s.IsFirstBattleCompleted); }},
        {"IsDisableOnline", [&](const json& v) { return ReadBool(v, s.IsDisableOnline); }},
        {"IsDisableShowPanelGameStart",
         [&](const json& v) { return ReadBool(v, s.IsDisableShowPanelGameStart); }},
        {"IsDisableAds", [&](const json& v) { return ReadBool(v, s.IsDisableAds); }},
        {"IsResetCambodiaData", [&](const json& v) { return ReadBool(v, s.IsResetCambodiaData); }},
        {"IsResetFullUpdate", [&](const json& v) { return ReadBool(v, s.IsResetFullUpdate); }},
        {"CurrentTestDate", [&](const json& v) { return ReadTestDate(v, s.CurrentTestDate); }},
        {"TestTotalEnemyCountInGame", [&](const json& v) { return ReadIntIn(v, s.TestTotalEnemyCountInGame, -1, 10000); }},
        {"isTest", [&](const json& v) { return ReadBool(v, s.isTest); }},
        {"gold", [&](const json& v) { return ReadIntIn(v, s.gold, 0, 100000000); }},
        {"currentCountryIndex", [&](const json& v) { return ReadIntIn(v, s.currentCountryIndex, 0, 99); }},
        {"selectedCountryIndex", [&](const json& v) { return ReadIntIn(v, s.selectedCountryIndex, 0, 100); }},
        {"heroFlagIndex", [&](const json& v) { return ReadIntIn(v, s.heroFlagIndex, -1, 1000); }},
        {"heroLife", [&](const json& v) { return ReadIntIn(v, s.heroLife, -1, 1000); }},
        {"isSoundOn", [&](const json& v) { return ReadBool(v, s.isSoundOn); }},
        {"isMusicOn", [&](const json& v) { return ReadBool(v, s.isMusicOn); }},
        {"controlType", [&](const json& v) { return ReadEnum(v, s.controlType); }},
        {"grenadeCapacity", [&](const json& v) { return ReadIntIn(v, s.grenadeCapacity, 0, 100); }},
        {"mineCapacity", [&](const json& v) { return ReadIntIn(v, s.mineCapacity, 0, 100); }},
        {"openedWeaponSlot", [&](const json& v) { return ReadIntIn(v, s.openedWeaponSlot, 1, 16); }},
        {"weapons", [&](const json& v) { return ReadWeapons(v, s.weapons); }},
        {"bonusses", [&](const json& v) { return ReadBools(v, s.bonusses); }},
    };
    for (const auto& [key, value] : j.items()) {
        auto reader = readers.find(key);
        if (reader == readers.end()) {
            Complain(key, "is not a developer setting");
        } else if (!reader->second(value)) {
            // Named by its kind only: the value itself may be anything.
            Complain(key, std::string("has an unusable or out-of-range value (a ") + value.type_name() + ")");
        }
    }
    return s;
}

// A missing file is the normal case and gives the defaults silently. A file that exists but cannot
// be read or parsed gives the same defaults with an error in the log.
DeveloperSettings DeveloperSettings::LoadFile(const std::filesystem::path& path) {
    engine::JsonReadResult read = engine::ReadJsonFile(path);
    if (read.status == engine::ReadStatus::MISSING) return {};
    if (!read.Ok()) {
        engine::Log::Error("Developer settings: " + read.error + "; every switch stays off");
        return {};
    }
    engine::Log::Info("Developer settings read from '" + path.string() + "'");
    return FromJson(read.json);
}

}  // namespace GameData
