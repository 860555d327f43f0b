// Whole wars with the bot hero against the game's own arena: the victory
// panel shows what the arena decided.
#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include <nlohmann/json.hpp>

#include "OnlineTestSupport.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "bot/BotSkill.h"
#include "bot/WarRunner.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/platform/StandardModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Constants.h"
#include "online/ArenaDB.h"
#include "scenes/BattleScene.h"

namespace {

using Constants::Messages;
using online_test::OnlineTest;
using namespace std::chrono_literals;

constexpr int COUNTRY = 99;

struct Victory {
    Bot::WarOutcome outcome = Bot::WarOutcome::TIMEOUT;
    int time = 0;
    std::string text;
    std::string holderName;
    // What the start screen and the status bar showed of the arena's holder.
    bool startSaysUnheld = false;
    std::string startHolder;
    std::string statusOnlineTime;
};

class WarOnline : public OnlineTest {
protected:
    // A game over the folder that plays country 99 with the bot.
    Victory PlayCountry(const std::string& url, const std::filesystem::path& folder, const std::string& hero,
                        uint64_t seed, std::function<void(int frame)> onFrame = {}) {
        StartGame(url, folder);
        engine::Engine& e = run_->Engine();
        engine::AddStandardModules(e);
        Scenes::RegisterBattleScene(e);
        e.SetScreenSize(1080, 1920);
        auto& countries = GameData::CountriesDataControl::Instance();
        countries.FirstBattleWon();
        countries.SetCountryStatus(COUNTRY, Constants::CountryStatus::CURRENT);
        auto& heroData = GameData::HeroDataControl::Instance();
        heroData.HERO_DATA.HERO_NAME = hero;
        heroData.SetSelectedFlagIndex(static_cast<int>(hero.size()));
        heroData.SELECTED_COUNTRY_INDEX = COUNTRY;
        Bot::WarOptions options;
        options.seed = seed;
        Bot::BotSkillByName("strong", options.skill);
        if (onFrame) options.onFrame = [onFrame](engine::Engine&, int frame) { onFrame(frame); };
        const Bot::WarResult war = Bot::PlayWar(e, options);
        Victory v;
        v.outcome = war.outcome;
        if (auto* start = Game::PanelGameStart::Instance()) {
            v.startSaysUnheld = start->notConquered->ActiveSelf();
            v.startHolder = start->conqueredInfo->ActiveSelf() ? start->conquerorHeroName->text : "";
        }
        if (auto* bar = Game::PanelStatusBar::Instance()) v.statusOnlineTime = bar->onlineTimeText->text;
        Game::PanelVictory* panel = Game::PanelVictory::Instance();
        if (war.outcome != Bot::WarOutcome::VICTORY || panel == nullptr) return v;
        // The verdict arrives in real time; frames go on meanwhile.
        auto shown = [panel] {
            return panel->conqueredInfo->ActiveSelf() ? panel->conquerorMessage->text : panel->onlineLoadText->text;
        };
        EXPECT_TRUE(PumpUntil([&] { return !panel->isUploading && shown() != Messages::PLEASE_WAIT; }, 8000ms));
        // A reload after a failed upload may still be on its way.
        PumpUntil([] { return false; }, 300ms);
        EXPECT_TRUE(panel->homeButton->interactable);
        v.time = panel->heroConqueredTime;
        v.text = shown();
        v.holderName = panel->conquerorHeroName->text;
        return v;
    }

    // The holder as the arena has it now (a fresh load in a game of the fixture's folder).
    GameData::ConqueredData Holder(const std::string& url) {
        StartGame(url);
        EXPECT_TRUE(Load());
        const auto* held = GameData::CountriesDataControl::Instance().GetConqueredDataOnline(COUNTRY);
        return held != nullptr ? *held : GameData::ConqueredData{};
    }
};

TEST_F(WarOnline, TwoGamesConquerTheSameCountryAndTheBetterTimeHolds) {
    const std::string url = StartArena();
    data_test::TempFolder second;
    const Victory a = PlayCountry(url, {}, "Alpha", 4);
    ASSERT_EQ(a.outcome, Bot::WarOutcome::VICTORY);
    EXPECT_EQ(a.text, Messages::THIS_IS_YOUR_LAND_NOW);
    EXPECT_EQ(a.holderName, "Alpha");
    EXPECT_TRUE(a.startSaysUnheld);
    const Victory b = PlayCountry(url, second.Path(), "Bravo", 2);
    ASSERT_EQ(b.outcome, Bot::WarOutcome::VICTORY);
    // The wars' times depend on how long the online load held each battle, so
    // they may come out equal: an equal time does not take the country.
    const bool bravoBetter = b.time < a.time;
    EXPECT_EQ(b.text, bravoBetter ? Messages::THIS_IS_YOUR_LAND_NOW : Messages::YOU_ARE_NOT_GOOD_ENOUGH);
    EXPECT_EQ(b.holderName, bravoBetter ? "Bravo" : "Alpha");
    // Bravo's start screen and status bar showed Alpha's hold, read when the battle was built.
    EXPECT_EQ(b.startHolder, "Alpha");
    EXPECT_EQ(b.statusOnlineTime, "(" + Game::PanelStatusBar::TimeText(a.time) + ")");
    const GameData::ConqueredData held = Holder(url);
    EXPECT_EQ(held.CONQUERED_TIME, std::min(a.time, b.time));
    EXPECT_EQ(held.HERO_NAME, bravoBetter ? "Bravo" : "Alpha");
}

// The network is cut in the middle of the war: the war ends as usual, the
// panel says the online part failed, and the conquest is accepted when the
// arena is back.
TEST_F(WarOnline, AWarWithTheNetworkCutMidWarEndsAndItsConquestIsAcceptedLater) {
    std::string url = StartArena();
    const Victory v = PlayCountry(url, {}, "Alpha", 2, [this](int frame) {
        if (frame == 120) StopArena();
    });
    ASSERT_EQ(v.outcome, Bot::WarOutcome::VICTORY);
    EXPECT_EQ(v.text, Messages::ONLINE_LOAD_FAILED);
    ASSERT_EQ(Online::ArenaDB::Instance().Outbox().Entries().size(), 1u);
    EXPECT_EQ(Online::ArenaDB::Instance().Outbox().Entries()[0].conqueredTime, v.time);
    // The local result was saved all the same.
    EXPECT_EQ(GameData::CountriesDataControl::Instance().GetCountryStatus(COUNTRY),
              Constants::CountryStatus::CONQUERED);

    url = StartArena();
    const GameData::ConqueredData held = Holder(url);
    EXPECT_EQ(held.CONQUERED_TIME, v.time);
    EXPECT_EQ(held.HERO_NAME, "Alpha");
    EXPECT_TRUE(Online::ArenaDB::Instance().Outbox().Empty());
}

// Someone else takes the country while the war goes on: the hero's time beats
// what the game read at the start, but the arena's verdict is what the panel shows.
TEST_F(WarOnline, AConquestBeatenMeanwhileShowsTheArenasHolder) {
    const std::string url = StartArena();
    auto takeCountry = [url](int frame) {
        if (frame != 30) return;
        httplib::Client other(url);
        auto signIn = other.Post("/v1/auth/anonymous", "{}", "application/json");
        ASSERT_TRUE(signIn && signIn->status == 201);
        const nlohmann::json id = nlohmann::json::parse(signIn->body);
        const nlohmann::json entry = {{"COUNTRY_INDEX", COUNTRY}, {"CONQUERED_TIME", 1}, {"HERO_FLAG_INDEX", 7},
                                      {"HERO_NAME", "Charlie"},   {"DEVICE_ID", id["uid"]}};
        httplib::Headers auth = {{"Authorization", "Bearer " + id["token"].get<std::string>()}};
        auto put = other.Put("/v1/seasons/SEASON%202022/countries/Turkmenistan", auth, entry.dump(), "application/json");
        ASSERT_TRUE(put && put->status == 200) << (put ? put->body : "no answer");
    };
    const Victory v = PlayCountry(url, {}, "Alpha", 2, takeCountry);
    ASSERT_EQ(v.outcome, Bot::WarOutcome::VICTORY);
    EXPECT_EQ(v.text, Messages::YOU_ARE_NOT_GOOD_ENOUGH);
    EXPECT_EQ(v.holderName, "Charlie");
    EXPECT_TRUE(Online::ArenaDB::Instance().Outbox().Empty());
}

}  // namespace
