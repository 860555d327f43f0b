#pragma once
// Each record as one JSON object with every field by its stored name, in
// declaration order; enumerations as their numbers. Reading is strict about
// types and lenient about presence: a missing (or null) field keeps its
// construction default and unknown fields are ignored, but a field of the
// wrong type makes the whole record unusable, so that a damaged file is kept
// aside instead of being half-read and overwritten.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/PlayerRecords.h"
#include "data/WeaponUpgradeRecords.h"

namespace GameData {

nlohmann::ordered_json RecordToJson(const DefaultData& record);
nlohmann::ordered_json RecordToJson(const CountriesData& record);
nlohmann::ordered_json RecordToJson(const ConqueredData& record);
nlohmann::ordered_json RecordToJson(const HeroData& record);
nlohmann::ordered_json RecordToJson(const BonusData& record);
nlohmann::ordered_json RecordToJson(const DailyGiftData& record);
nlohmann::ordered_json RecordToJson(const HandGunUpgradeData& record);
nlohmann::ordered_json RecordToJson(const MachineGunUpgradeData& record);
nlohmann::ordered_json RecordToJson(const ShotGunUpgradeData& record);
nlohmann::ordered_json RecordToJson(const GaussGunUpgradeData& record);
nlohmann::ordered_json RecordToJson(const MissileRainUpgradeData& record);
nlohmann::ordered_json RecordToJson(const FreezeCircleUpgradeData& record);

// What a lenient read found: fields that were damaged (wrong type, a bad list
// entry, a list of the wrong length) and fields that were missing. Each such
// field keeps its construction default (a bad list entry the element's).
struct RecordNotes {
    std::vector<std::string> damaged;
    std::vector<std::string> missing;
};

// Fills `record` from a JSON object. Returns empty on success, otherwise why
// the object is not a usable record (the record is then in an unknown state).
// With `notes` the read is lenient: it fails only for a value that is not an
// object, and notes every field it could not take.
std::string RecordFromJson(const nlohmann::json& json, DefaultData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, CountriesData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, ConqueredData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, HeroData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, BonusData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, DailyGiftData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, HandGunUpgradeData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, MachineGunUpgradeData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, ShotGunUpgradeData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, GaussGunUpgradeData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, MissileRainUpgradeData& record, RecordNotes* notes = nullptr);
std::string RecordFromJson(const nlohmann::json& json, FreezeCircleUpgradeData& record, RecordNotes* notes = nullptr);

// The record's class name, for log lines ("HeroData").
const char* RecordName(const DefaultData&);
const char* RecordName(const CountriesData&);
const char* RecordName(const ConqueredData&);
const char* RecordName(const HeroData&);
const char* RecordName(const BonusData&);
const char* RecordName(const DailyGiftData&);
const char* RecordName(const HandGunUpgradeData&);
const char* RecordName(const MachineGunUpgradeData&);
const char* RecordName(const ShotGunUpgradeData&);
const char* RecordName(const GaussGunUpgradeData&);
const char* RecordName(const MissileRainUpgradeData&);
const char* RecordName(const FreezeCircleUpgradeData&);

}  // namespace GameData
