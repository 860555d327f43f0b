// plan --country N [--seed N] [--bought SHIELD,GOLD,...] [--json]: the attack
// plan and the bonus plan of a war, as the battle builds them.
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BattleSession.h"
#include "Commands.h"
#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace sim {

namespace {

constexpr const char* USAGE = "plan --country N [--seed N] [--bought SHIELD,GOLD,...] [--json]";

// Appends the named bonuses to out in the order given. Empty parts are skipped, so "SHIELD,,GOLD"
// gives two entries, and repeats are kept. The first bad name ends the parse, and names already
// read stay in out. NONE and GRENADE are real enum names, so they need their own test to be
// refused.
bool ParseBought(const std::string& text, std::vector<Constants::BonusTypes>& out, std::string& error) {
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (name.empty()) continue;
        auto type = Constants::EnumFromName<Constants::BonusTypes>(name);
        if (!type || *type == Constants::BonusTypes::NONE || *type == Constants::BonusTypes::GRENADE) {
            error = "--bought: \"" + name + "\" is not a bonus that can be bought";
            return false;
        }
        out.push_back(*type);
    }
    return true;
}

// Writes enum values as their names. Starting from an explicit array makes an empty list come out
// as [] instead of null.
template <class E>
nlohmann::ordered_json Names(const std::vector<E>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (E v : values)
        out.push_back(std::string(Constants::EnumName(v)));
    return out;
}

}  // namespace

// Builds only the two plans, with no battle played: it prepares a session, applies the country and
// the purchases, creates the two controls on bare objects and reads their public lists.
int PlanCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {"country", "seed", "bought"}, error)) {
        return Fail(args.command, error + " (usage: " + USAGE + ")");
    }
    if (!args.positionals.empty())
        return Fail(args.command, "unexpected argument \"" + args.positionals[0] + "\"");
    // Checked separately because IntOption accepts a missing option, and the 0 set below would
    // then pass as a real country.
    if (!args.Option("country"))
        return Fail(args.command, std::string("--country N is required (usage: ") + USAGE + ")");
    int country = 0;
    int seed = 1;
    if (!args.IntOption("country", country, error) || !args.IntOption("seed", seed, error)) {
        return Fail(args.command, error);
    }
    if (country < 0 || country > Constants::GameConstants::TOTAL_TARGET_COUNTRY) {
        return Fail(args.command, "--country must be 0..100 (100 is the first battle)");
    }
    // The seed is cast to an unsigned type below, where -1 would turn into a huge number.
    if (seed < 0) return Fail(args.command, "--seed must not be negative");
    std::vector<Constants::BonusTypes> bought;
    if (auto text = args.Option("bought"); text && !ParseBought(*text, bought, error)) {
        return Fail(args.command, error);
    }

    // The screen size is fixed because this command has no option for it. All argument checks come
    // first, so bad input does not cost a data folder and an engine.
    BattleSession session(static_cast<uint64_t>(seed), 1080, 1920);
    if (!session.Error().empty()) return Fail(args.command, session.Error());
    session.SelectCountry(country);
    // Purchases go into the prepared profile, so they must come after the session exists and
    // before the plans are built.
    for (auto type : bought)
        GameData::DefaultDataControl::Instance().SetBonusPurchased(type);
    engine::Engine& e = session.Engine();
    auto& attack = e.CreateObject("Attack Control").AddComponent<Game::AttackControl>();
    auto& bonus = e.CreateObject("Bonus Control").AddComponent<Game::BonusControl>();
    // Both calls must come before any output: everything printed below is read from the lists and
    // totals of these two controls.
    attack.CalculateSoldierData(nullptr);
    bonus.SetBonusses();

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["enemyTypeOrder"] = Names(attack.EnemyTypeOrder);
    out["soldierAttackCounts"] = attack.SoldierAttackCounts;
    out["grenadeCounts"] = attack.GrenadeCounts;
    out["bonusList"] = Names(bonus.bonusList);
    // dump() without an indent puts the whole document on one line.
    if (args.Has("json")) {
        std::cout << out.dump() << std::endl;
        return EXIT_OK;
    }
    std::cout << "country " << country
              << (country == Constants::GameConstants::TOTAL_TARGET_COUNTRY ? " (first battle)" : "") << ": "
              << attack.totalEnemyCount << " enemies in " << attack.totalAttackCount << " attacks\n";
    std::cout << "attacks ";
    for (int s : attack.SoldierAttackCounts)
        std::cout << " " << s;
    std::cout << "\n  #  KIND          GRENADES  BONUS\n";
    // One row per enemy. The index i is shared by the kind, the grenade count and the bonus
    // lookup, so GrenadeCounts needs an entry for each enemy in EnemyTypeOrder.
    for (size_t i = 0; i < attack.EnemyTypeOrder.size(); ++i) {
        std::ostringstream line;
        // The width applies only to the next value written, here the index, which is right-aligned
        // in three columns.
        line.width(3);
        line << i << "  ";
        std::string kind(Constants::EnumName(attack.EnemyTypeOrder[i]));
        // Pads or cuts the name to 14 characters, the width of the KIND column in the header.
        kind.resize(14, ' ');
        line << kind << attack.GrenadeCounts[i];
        // Fills the GRENADES column to 10 characters: a count of 3 has one digit and gets 9
        // spaces. The cap of 9 leaves at least one space after a very long number and keeps the
        // subtraction from going below zero.
        std::string pad(10 - std::min<size_t>(9, std::to_string(attack.GrenadeCounts[i]).size()), ' ');
        line << pad << Constants::EnumName(bonus.GetCurrentEnemyBonus(static_cast<int>(i)));
        std::cout << line.str() << "\n";
    }
    return EXIT_OK;
}

}  // namespace sim
