#include "WarRecord.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "BattleSession.h"
#include "data/CountriesDataControl.h"
#include "data/BalanceValidator.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace sim {

namespace {

// A war never lasts a day.
constexpr float MAX_WAR_SECONDS = 86400.0f;

// Weapons are stored by enum name, not by number, so reordering the enum leaves existing records
// readable. Renaming a weapon does not.
nlohmann::ordered_json LoadoutJson(const Bot::Loadout& loadout) {
    nlohmann::ordered_json out;
    out["slots"] = nlohmann::ordered_json::array();
    for (Constants::WeaponTypesHero w : loadout.slots) out["slots"].push_back(std::string(Constants::EnumName(w)));
    out["grenades"] = loadout.grenadeCapacity;
    out["mines"] = loadout.mineCapacity;
    return out;
}

// Reverses LoadoutJson, keeping the order of the slots. It reports bad data by throwing, and the
// catch in ReadRecord turns that into an error text.
Bot::Loadout ReadLoadout(const nlohmann::json& j) {
    Bot::Loadout loadout;
    if (!j.is_object()) throw std::runtime_error("\"loadout\" must be an object");
    for (const auto& name : j.value("slots", nlohmann::json::array())) {
        const std::string text = name.get<std::string>();
        bool found = false;
        for (const auto& entry : Constants::EnumTraits<Constants::WeaponTypesHero>::ENTRIES) {
            if (text == entry.name) {
                loadout.slots.push_back(entry.value);
                found = true;
            }
        }
        if (!found) throw std::runtime_error("\"loadout\": unknown weapon \"" + text + "\"");
    }
    // The -1 applies only when the key is missing; a value of the wrong type still throws.
    loadout.grenadeCapacity = j.value("grenades", -1);
    loadout.mineCapacity = j.value("mines", -1);
    return loadout;
}

}  // namespace

// The order matters: the session must exist without error before a country is selected, and the
// country's status is set before the war starts. The session is local, so it ends with this call
// and only the returned result outlives it.
Bot::WarResult RunWar(const WarSetup& setup, std::string& error, std::string* countryName) {
    BattleSession session(setup.seed, setup.screenWidth, setup.screenHeight);
    // The empty result returned here looks like any other, so callers must check error before
    // using it.
    if (!session.Error().empty()) {
        error = session.Error();
        return {};
    }
    session.SelectCountry(setup.country);
    if (countryName != nullptr) {
        *countryName = setup.country < Constants::GameConstants::TOTAL_TARGET_COUNTRY
                           ? GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(setup.country, false)
                           : std::string("first battle");
    }
    // The index equal to the total is the first battle, which gets no country status. A country
    // that is already conquered keeps that status instead of being marked current.
    if (setup.country < Constants::GameConstants::TOTAL_TARGET_COUNTRY) {
        auto& countries = GameData::CountriesDataControl::Instance();
        if (countries.GetCountryStatus(setup.country) != Constants::CountryStatus::CONQUERED)
            countries.SetCountryStatus(setup.country, Constants::CountryStatus::CURRENT);
    }
    // Copied because the setup is const. The seed of the setup replaces the one in the options, so
    // callers need to set only WarSetup::seed.
    Bot::WarOptions options = setup.options;
    options.seed = setup.seed;
    return Bot::PlayWar(session.Engine(), options);
}

// The shop figures are lifted to the top level beside the war's own. ReadRecord looks up
// "stateHash" in this object, so that key is part of the record format.
nlohmann::ordered_json ResultJson(const WarSetup& setup, const Bot::WarResult& r) {
    nlohmann::ordered_json out;
    out["country"] = setup.country;
    out["seed"] = setup.seed;
    out["loadout"] = Bot::ProfileLoadoutName(setup.options.profile);
    out["outcome"] = Bot::WarOutcomeName(r.outcome);
    out["gameTime"] = r.gameTime;
    out["frames"] = r.frames;
    out["killed"] = r.killed;
    out["total"] = r.total;
    out["livesLeft"] = r.livesLeft;
    out["wallSeconds"] = r.wallSeconds;
    out["speedup"] = r.speedup;
    out["frameMsP99"] = r.frameMsP99;
    out["frameMsMax"] = r.frameMsMax;
    out["stateHash"] = r.stateHash;
    out["goldEarned"] = r.shop.goldEarned;
    out["goldSpent"] = r.shop.goldSpent;
    out["bought"] = r.shop.bought;
    return out;
}

void PrintResultTable(const WarSetup& setup, const Bot::WarResult& r) {
    // uint64_t may be a different type from unsigned long long on some platforms, and %llu needs
    // exactly the latter, hence the cast.
    std::printf("country     %d\nseed        %llu\noutcome     %s\ngameTime    %.1f s\nframes      %d\n",
                setup.country, static_cast<unsigned long long>(setup.seed), Bot::WarOutcomeName(r.outcome),
                r.gameTime, r.frames);
    std::printf("killed      %d / %d\nlivesLeft   %d\nwallSeconds %.2f\nspeedup     %.0fx\n", r.killed, r.total,
                r.livesLeft, r.wallSeconds, r.speedup);
    std::printf("frame p99   %.3f ms (max %.3f ms)\nstateHash   %s\n", r.frameMsP99, r.frameMsMax,
                r.stateHash.c_str());
    std::printf("loadout     %s (gold %d, spent %d)\n", Bot::ProfileLoadoutName(setup.options.profile),
                r.shop.goldEarned, r.shop.goldSpent);
    if (!r.shop.bought.empty()) {
        std::string line;
        // The space goes in front of each item but the first, so two items "a" and "b" give "a b"
        // with nothing trailing.
        for (const std::string& item : r.shop.bought) line += (line.empty() ? "" : " ") + item;
        std::printf("bought      %s\n", line.c_str());
    }
}

std::string BalanceHash() {
    // Binary mode hashes the bytes as stored, so even a changed space or line ending gives another
    // hash.
    std::ifstream in(GameData::BalanceValidator::DefaultPath(), std::ios::binary);
    uint64_t hash = 1469598103934665603ull;
    char c;
    while (in.get(c)) {
        // Plain char may be signed: without the cast, byte 0xC3 would widen to 0xFFFFFFFFFFFFFFC3
        // and flip the upper 56 bits as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits plus the terminating null. The zero padding keeps the length fixed, so
    // hashes can be compared as text.
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

nlohmann::ordered_json RecordJson(const WarSetup& setup, const Bot::WarResult& result) {
    nlohmann::ordered_json out;
    out["version"] = 1;
    out["country"] = setup.country;
    out["seed"] = setup.seed;
    // The braces make a JSON array, such as [1080,1920], which is the shape ReadRecord insists on.
    out["screen"] = {setup.screenWidth, setup.screenHeight};
    out["bot"] = setup.bot;
    out["frameTime"] = setup.options.frameTime;
    out["maxSeconds"] = setup.options.maxSeconds;
    out["loadout"] = Bot::ProfileLoadoutName(setup.options.profile);
    // Only a war fought with other slots than the profile's carries them.
    if (!setup.options.loadout.IsProfile()) out["slots"] = LoadoutJson(setup.options.loadout);
    out["balanceHash"] = BalanceHash();
    // ToJson returns text; parsing it nests the input as real JSON instead of one escaped string.
    // ReadRecord dumps it back to text for FromJson.
    out["input"] = nlohmann::ordered_json::parse(result.input.ToJson());
    out["result"] = ResultJson(setup, result);
    return out;
}

std::optional<WarSetup> ReadRecord(const nlohmann::json& record, std::string& stateHash, std::string& balanceHash,
                                   std::string& error) {
    try {
        if (!record.is_object()) throw std::runtime_error("the record is not a JSON object");
        if (record.value("version", 0) != 1) throw std::runtime_error("\"version\" must be 1");
        WarSetup setup;
        setup.country = record.at("country").get<int>();
        if (setup.country < 0 || setup.country > Constants::GameConstants::TOTAL_TARGET_COUNTRY)
            throw std::runtime_error("\"country\" must be 0..100");
        setup.seed = record.at("seed").get<uint64_t>();
        const auto& screen = record.at("screen");
        if (!screen.is_array() || screen.size() != 2) throw std::runtime_error("\"screen\" must be [width, height]");
        setup.screenWidth = screen[0].get<int>();
        setup.screenHeight = screen[1].get<int>();
        if (setup.screenWidth <= 0 || setup.screenHeight <= 0 || setup.screenWidth > 16384 ||
            setup.screenHeight > 16384)
            throw std::runtime_error("\"screen\" is out of range");
        setup.bot = record.value("bot", std::string("normal"));
        setup.options.frameTime = record.at("frameTime").get<float>();
        if (!(setup.options.frameTime > 0.0f && setup.options.frameTime <= 0.1f))
            throw std::runtime_error("\"frameTime\" must be in (0, 0.1]");
        setup.options.maxSeconds = record.at("maxSeconds").get<float>();
        if (!std::isfinite(setup.options.maxSeconds) || setup.options.maxSeconds <= 0.0f ||
            setup.options.maxSeconds > MAX_WAR_SECONDS)
            throw std::runtime_error("\"maxSeconds\" must be in (0, " + std::to_string(int(MAX_WAR_SECONDS)) + "]");
        // "loadout" names the profile; older records held the slots there, and a record
        // without it was fought with a fresh profile.
        if (record.contains("loadout")) {
            const auto& loadout = record.at("loadout");
            if (loadout.is_string()) {
                const std::string name = loadout.get<std::string>();
                auto profile = Bot::ProfileLoadoutByName(name);
                if (!profile)
                    throw std::runtime_error("\"loadout\": unknown loadout \"" + name + "\" (" +
                                             Bot::ProfileLoadoutNames() + ")");
                setup.options.profile = *profile;
            } else {
                setup.options.loadout = ReadLoadout(loadout);
            }
        }
        if (record.contains("slots")) setup.options.loadout = ReadLoadout(record.at("slots"));
        balanceHash = record.at("balanceHash").get<std::string>();
        stateHash = record.at("result").at("stateHash").get<std::string>();
        std::string inputError;
        auto input = engine::ScriptedInput::FromJson(record.at("input").dump(), &inputError);
        if (!input) throw std::runtime_error("\"input\": " + inputError);
        // Touches land on the screen (a drag may run a screen beyond its edge), in frames the war can reach.
        const float width = static_cast<float>(setup.screenWidth);
        const float height = static_cast<float>(setup.screenHeight);
        // A war may run a little past its last second while it ends.
        const double lastFrame = (setup.options.maxSeconds + 2.0) / setup.options.frameTime;
        for (const engine::ScriptedInput::Entry& entry : input->Entries()) {
            const engine::Vec2 p = entry.event.position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < -width || p.x > 2 * width || p.y < -height ||
                p.y > 2 * height)
                throw std::runtime_error("\"input\": a touch at frame " + std::to_string(entry.frame) +
                                         " lies off the screen");
            if (entry.frame < 0 || static_cast<double>(entry.frame) > lastFrame)
                throw std::runtime_error("\"input\": an event at frame " + std::to_string(entry.frame) +
                                         " lies outside the war");
        }
        setup.options.replayInput = std::move(*input);
        return setup;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace sim
