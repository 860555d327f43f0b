// Analytics and remote configuration against the game's own arena, and the
// remote values an arena must not be trusted with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnlineTestSupport.h"
#include "arena/Storage.h"
#include "battle/BattleHooks.h"
#include "data/CountriesDataControl.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Log.h"
#include "engine_net/LoopbackServer.h"
#include "online/OnlineEvents.h"
#include "online/RemoteConfig.h"

namespace {

using Constants::DifficultyTypes;
using Online::OnlineEvents;
using Online::RemoteConfig;
using online_test::OnlineTest;
using namespace std::chrono_literals;

class OnlineServices : public OnlineTest {
protected:
    std::unique_ptr<arena::Storage> Storage() {
        auto storage = arena::OpenStorage("sqlite:" + (arenaFolder_.Path() / "arena.sqlite").string());
        storage->Migrate();
        return storage;
    }
    std::vector<std::string> ArenaEvents() {
        std::vector<std::string> names;
        Storage()->ExportEvents([&](const nlohmann::json& line) { names.push_back(line["name"]); });
        return names;
    }
};

TEST_F(OnlineServices, RemoteValuesReachTheProfileAndTheAdvertisementTimer) {
    StartArena();
    StopArena();
    {
        auto storage = Storage();
        storage->ConfigSet("game_difficulty_android", "1");
        storage->ConfigSet("interstitial_ads_duration_android", "60");
    }
    const std::string url = StartArena();
    StartGame(url);
    ASSERT_EQ(GameData::DefaultDataControl::Instance().GameDifficulty, DifficultyTypes::EASY);
    int timer = -1;
    GameData::DataEvents::Current().InterstitialIntervalChanged = [&](int seconds) { timer = seconds; };
    engine::LogCapture log;
    ASSERT_TRUE(PumpUntil([] { return RemoteConfig::Instance().IsApplied(); }));
    EXPECT_EQ(timer, 60);
    EXPECT_TRUE(log.Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(log.Contains("RC Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("REMOTE CONFIGS DATA LOADED!"));
    // Stored in the profile: the next run starts with them, before any fetch.
    StartGame({});
    EXPECT_EQ(GameData::DefaultDataControl::Instance().GameDifficulty, DifficultyTypes::NORMAL);
    EXPECT_EQ(GameData::DefaultDataControl::Instance().InterstitialAdsDuration, 60);
}

struct ConfigCase {
    const char* name;
    int status;
    const char* body;
    const char* logged;
    bool applied;
};

class RemoteValues : public OnlineTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(RemoteValues, OnlyUsableValuesAreApplied) {
    const ConfigCase c = GetParam();
    net_test::LoopbackServer server;
    server.server.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok": true})", "application/json");
    });
    server.server.Get("/v1/config", [c](const httplib::Request&, httplib::Response& res) {
        res.status = c.status;
        if (c.status == 429) res.set_header("Retry-After", "120");
        res.set_content(c.body, "application/json");
    });
    StartGame(server.Start());
    engine::LogCapture log;
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(c.logged); })) << c.name;
    for (int i = 0; i < 5; ++i) run_->Engine().Tick(1.0f / 60.0f);
    EXPECT_EQ(RemoteConfig::Instance().IsApplied(), c.applied);
    const auto& profile = GameData::DefaultDataControl::Instance();
    EXPECT_EQ(profile.InterstitialAdsDuration, c.applied ? 90 : 40);
    EXPECT_EQ(profile.GameDifficulty, c.applied ? DifficultyTypes::NORMAL : DifficultyTypes::EASY);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteValues,
    ::testing::Values(
        ConfigCase{"Numbers", 200, R"({"game_difficulty_android": 1, "interstitial_ads_duration_android": 90})",
                   "REMOTE CONFIGS DATA LOADED!", true},
        ConfigCase{"Texts", 200, R"({"game_difficulty_android": "1", "interstitial_ads_duration_android": "90"})",
                   "REMOTE CONFIGS DATA LOADED!", true},
        ConfigCase{"NoInterval", 200, R"({"game_difficulty_android": 1, "interstitial_ads_duration_android": 0})",
                   "REMOTE CONFIGS EXEPTION: interstitial interval 0 s is outside", false},
        ConfigCase{"BadDifficulty", 200, R"({"game_difficulty_android": 7, "interstitial_ads_duration_android": 90})",
                   "REMOTE CONFIGS EXEPTION: game difficulty 7", false},
        ConfigCase{"Missing", 200, R"({"game_difficulty_android": 1})",
                   "REMOTE CONFIGS EXEPTION: no value for interstitial_ads_duration_android", false},
        ConfigCase{"Fraction", 200, R"({"game_difficulty_android": 1, "interstitial_ads_duration_android": 60.5})",
                   "is not a whole number", false},
        ConfigCase{"Throttled", 429, R"({"error": "slow down"})", "RC Fetch throttled until ", false},
        ConfigCase{"Broken", 500, "<html>", "RC Fetch failed for unknown reason", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Offline the events wait in the data folder, across a restart; once the player
// is signed in they reach the arena in the form it takes.
TEST_F(OnlineServices, EventsQueuedOfflineReachTheArenaAfterARestart) {
    StartArena();
    StopArena();
    StartGame(net_test::DeadUrl());
    auto& countries = GameData::CountriesDataControl::Instance();
    std::string exactly21;
    std::string longer;
    for (const std::string& name : countries.ALPHABETICAL) {
        if (name.size() == 21 && exactly21.empty()) exactly21 = name;
        if (name.size() > 21 && longer.empty()) longer = name;
    }
    ASSERT_FALSE(exactly21.empty());
    ASSERT_FALSE(longer.empty());
    Game::BattleHooks::Get().reportConquered(100);
    Game::BattleHooks::Get().reportDefeat(42);
    GameData::DataEvents::Current().BuyWeapon(Constants::WeaponTypesHero::MACHINE_GUN);
    GameData::DataEvents::Current().HeroUpgrade(Constants::HeroUpgradeType::LIFE, "5");
    auto& events = OnlineEvents::Instance();
    // The flag selection reports through the data owners' door.
    GameData::DataEvents::Current().SelectedPlayerFlagCountry(countries.GetCountryIndexFromName(exactly21, true));
    events.SelectedPlayerFlagCountry(countries.GetCountryIndexFromName(longer, true));
    engine::LogCapture log;
    events.SelectedPlayerFlagCountry(100000);
    EXPECT_TRUE(log.Contains("Player Flag Exception: "));
    run_->Engine().Tick(1.0f / 60.0f);

    auto wire = [](std::string name) {
        for (char& c : name) c = c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(c));
        return name;
    };
    const std::vector<std::string> expected = {"c_conquered_100",
                                               "c_conquered_country",
                                               "c_defeat_42",
                                               "c_defeat",
                                               "c_buy_weapon_machine_gun",
                                               "c_hero_upgrade_life_5",
                                               "c_player_country_" + wire(exactly21),
                                               "c_player_country_" + wire(longer.substr(0, 20))};
    StartGame(net_test::DeadUrl());
    EXPECT_EQ(std::vector<std::string>(OnlineEvents::Instance().Queued().begin(), OnlineEvents::Instance().Queued().end()),
              expected);

    StartGame(StartArena());
    ASSERT_TRUE(Load());
    ASSERT_TRUE(PumpUntil([] { return OnlineEvents::Instance().Queued().empty(); }));
    StopArena();
    EXPECT_EQ(ArenaEvents(), expected);
}

TEST_F(OnlineServices, WithOnlineOffNothingIsQueued) {
    StartGame({});
    Game::BattleHooks::Get().reportConquered(99);
    OnlineEvents::Instance().OpenNewSlot();
    EXPECT_TRUE(OnlineEvents::Instance().Queued().empty());
}

}  // namespace
