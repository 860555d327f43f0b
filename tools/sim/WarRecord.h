#pragma once
// What the war, replay and balance commands share: one war played in a fresh
// session, its summary as JSON or a table, and the record file a replay reads.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "bot/WarRunner.h"

namespace sim {

struct WarSetup {
    int country = 100;
    uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string bot = "normal";
    Bot::WarOptions options;
};

// Plays the war in a throw-away data folder. Empty `error` on success.
// `countryName`, when given, gets the country's name.
Bot::WarResult RunWar(const WarSetup& setup, std::string& error, std::string* countryName = nullptr);

nlohmann::ordered_json ResultJson(const WarSetup& setup, const Bot::WarResult& result);
void PrintResultTable(const WarSetup& setup, const Bot::WarResult& result);

// FNV-1a of the shipped balance document: a replay under other balance numbers is not the same war.
std::string BalanceHash();

// The record: setup (with the loadout's name; a record without one was made with a
// fresh profile), balance hash, the per-frame touches and the result.
nlohmann::ordered_json RecordJson(const WarSetup& setup, const Bot::WarResult& result);
// Reads a record; on a malformed one says what is wrong in `error`.
std::optional<WarSetup> ReadRecord(const nlohmann::json& record, std::string& stateHash, std::string& balanceHash,
                                   std::string& error);

}  // namespace sim
