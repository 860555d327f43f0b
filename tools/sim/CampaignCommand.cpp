// campaign [--wars N] [--seed N] [--screen WxH] [--bot NAME] [--rewarded N] [--max-seconds S] [--json]:
// wars one after the other from the first battle with the bot hero, the gold spent
// between them through the shop screens' own buttons.
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "BattleSession.h"
#include "Commands.h"
#include "bot/ShoppingCampaign.h"
#include "foundation/EnumTraits.h"
#include "scenes/ShopScenes.h"

namespace sim {

namespace {
constexpr const char* USAGE =
    "campaign [--wars N] [--seed N] [--screen WxH] [--bot weak|normal|strong] [--rewarded N] [--max-seconds S] "
    "[--json]";

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "-" : out;
}
}  // namespace

int CampaignCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {"wars", "seed", "screen", "bot", "rewarded", "max-seconds"}, error))
        return Fail(args.command, error + " (usage: " + USAGE + ")");
    if (!args.positionals.empty()) return Fail(args.command, "unexpected argument \"" + args.positionals[0] + "\"");
    Bot::CampaignOptions options;
    int seed = 1;
    int maxSeconds = 600;
    int width = 1280;
    int height = 720;
    if (!args.IntOption("wars", options.wars, error) || !args.IntOption("seed", seed, error) ||
        !args.IntOption("rewarded", options.shop.rewardedPerScreen, error) ||
        !args.IntOption("max-seconds", maxSeconds, error))
        return Fail(args.command, error);
    if (options.wars < 1 || options.wars > 100) return Fail(args.command, "--wars must be 1..100");
    if (seed < 0) return Fail(args.command, "--seed must not be negative");
    if (options.shop.rewardedPerScreen < 0 || options.shop.rewardedPerScreen > 50)
        return Fail(args.command, "--rewarded must be 0..50");
    if (maxSeconds <= 0 || maxSeconds > 24 * 3600) return Fail(args.command, "--max-seconds must be 1..86400");
    if (auto screen = args.Option("screen"); screen && !ParseScreen(*screen, width, height))
        return Fail(args.command, "--screen must look like 1280x720");
    std::string bot = "strong";
    if (auto name = args.Option("bot")) bot = *name;
    if (!Bot::BotSkillByName(bot, options.skill)) return Fail(args.command, "--bot must be weak, normal or strong");
    options.seed = static_cast<uint64_t>(seed);
    options.maxSeconds = static_cast<float>(maxSeconds);

    BattleSession session(options.seed, width, height);
    if (!session.Error().empty()) return Fail(args.command, session.Error());
    Scenes::RegisterShopScenes(session.Engine());
    const std::vector<Bot::CampaignWar> wars = Bot::PlayShoppingCampaign(session.Engine(), options);

    if (args.Has("json")) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const Bot::CampaignWar& w : wars) {
            nlohmann::ordered_json j;
            j["country"] = w.country;
            j["outcome"] = Bot::WarOutcomeName(w.outcome);
            j["gameTime"] = w.gameTime;
            j["killed"] = w.killed;
            j["total"] = w.total;
            j["heroLives"] = w.heroLives;
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (auto type : w.weaponList) list.push_back(std::string(Constants::EnumName(type)));
            j["weaponList"] = list;
            j["weaponSwitches"] = w.weaponSwitches;
            j["goldAfterWar"] = w.goldAfterWar;
            j["goldFromAds"] = w.shop.goldFromAds;
            j["goldAfterShop"] = w.shop.goldAfter;
            j["bought"] = w.shop.bought;
            j["touches"] = w.shop.touches;
            out.push_back(j);
        }
        std::cout << out.dump(2) << std::endl;
    } else {
        for (size_t i = 0; i < wars.size(); ++i) {
            const Bot::CampaignWar& w = wars[i];
            std::string list;
            for (auto type : w.weaponList) list += (list.empty() ? "" : "+") + std::string(Constants::EnumName(type));
            std::cout << "war " << i + 1 << "  country " << w.country << "  " << Bot::WarOutcomeName(w.outcome)
                      << "  " << static_cast<int>(w.gameTime) << " s  killed " << w.killed << "/" << w.total
                      << "  lives " << w.heroLives << "  weapons " << list << "  switches " << w.weaponSwitches
                      << "  gold " << w.goldAfterWar << " (+" << w.shop.goldFromAds << " ads) -> "
                      << w.shop.goldAfter << "  bought: " << Join(w.shop.bought) << "\n";
        }
    }
    const bool allWon = !wars.empty() && static_cast<int>(wars.size()) == options.wars &&
                        wars.back().outcome == Bot::WarOutcome::VICTORY;
    return allWon ? EXIT_OK : 1;
}

}  // namespace sim
