#include "online/ArenaDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OnlineTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "online/ConquestOutbox.h"
#include "online/TokenFile.h"

namespace {

using Constants::ChangeNameResults;
using Online::ArenaDB;
using Online::ConquestOutcome;
using online_test::OnlineTest;

void SetHero(const std::string& name, int flag) {
    auto& hero = GameData::HeroDataControl::Instance();
    hero.HERO_DATA.HERO_NAME = name;
    hero.SetSelectedFlagIndex(flag);
}

int OwnEntries() {
    return static_cast<int>(GameData::CountriesDataControl::Instance().CheckHeroNameAtConqueredCountries().size());
}

TEST_F(OnlineTest, TheFirstLoadSignsInKeepsTheTokenSecretAndFillsTheOnlineList) {
    const std::string url = StartArena();
    StartGame(url);
    engine::LogCapture log;
    int calls = 0;
    ASSERT_TRUE(Load(&calls));
    EXPECT_EQ(calls, 1);
    ArenaDB& db = ArenaDB::Instance();
    EXPECT_TRUE(db.IsDataLoaded);
    EXPECT_TRUE(db.isAuthComplete);
    EXPECT_EQ(GameData::CountriesDataControl::Instance().CONQUERED_DATA_ONLINE.size(), 100u);
    EXPECT_TRUE(log.Contains("Season Load Complete"));
    EXPECT_TRUE(log.Contains("User signed in successfully: "));
    const std::string uid = db.PublicId();
    const std::string token = db.Token();
    ASSERT_FALSE(uid.empty());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    // Own entries are recognised by the arena's public id.
    EXPECT_EQ(Vossil::SaveLoad::Instance()->DeviceUniqueIdentifier(), uid);
    const auto tokenFile = folder_.File(Online::TokenFile::FILE_NAME);
    EXPECT_EQ(std::filesystem::status(tokenFile).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    // The next run keeps the identity: no second sign-in.
    StartGame(url);
    ASSERT_TRUE(Load());
    EXPECT_EQ(ArenaDB::Instance().PublicId(), uid);
}

TEST_F(OnlineTest, OnlineSwitchedOffCallsBackFalseAtOnceWithoutSigningIn) {
    const std::string url = StartArena();
    GameData::DataSetup setup;
    GameData::DeveloperSettings developer;
    developer.IsDisableOnline = true;
    setup.developer = developer;
    for (const std::string& where : {url, std::string()}) {
        StartGame(where, {}, setup);
        int calls = 0;
        bool result = true;
        ArenaDB::Instance().LoadData([&](bool loaded) {
            ++calls;
            result = loaded;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
        EXPECT_FALSE(ArenaDB::Instance().isAuthComplete);
        EXPECT_FALSE(std::filesystem::exists(folder_.File(Online::TokenFile::FILE_NAME)));
        setup = {};
    }
}

// The arena decides: strictly faster replaces the holder, equal or slower does not.
TEST_F(OnlineTest, ConquestVerdictsAreTheArenasForTwoPlayers) {
    const std::string url = StartArena();
    data_test::TempFolder other;
    struct Step {
        bool first;  // which player
        int time;
        ConquestOutcome outcome;
        bool firstHolds;
    };
    const Step steps[] = {{true, 120, ConquestOutcome::ACCEPTED, true},  {true, 150, ConquestOutcome::REFUSED, true},
                          {false, 120, ConquestOutcome::REFUSED, true},  {false, 119, ConquestOutcome::ACCEPTED, false},
                          {true, 119, ConquestOutcome::REFUSED, false}, {true, 60, ConquestOutcome::ACCEPTED, true}};
    std::string uids[2];
    for (const Step& step : steps) {
        StartGame(url, step.first ? std::filesystem::path() : other.Path());
        SetHero(step.first ? "Alpha" : "Bravo", step.first ? 10 : 20);
        ASSERT_TRUE(Load());
        uids[step.first ? 0 : 1] = ArenaDB::Instance().PublicId();
        const Online::ConquestResult result = Conquer(98, step.time);
        EXPECT_EQ(result.outcome, step.outcome) << step.time << " " << result.error;
        EXPECT_EQ(result.holder.HERO_NAME, step.firstHolds ? "Alpha" : "Bravo") << step.time;
        EXPECT_EQ(result.holder.COUNTRY_INDEX, 98);
        EXPECT_FALSE(ArenaDB::Instance().IsDataLoaded) << "an upload invalidates the season";
    }
    EXPECT_NE(uids[0], uids[1]);
    ASSERT_TRUE(Load());
    const auto* held = GameData::CountriesDataControl::Instance().GetConqueredDataOnline(98);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->CONQUERED_TIME, 60);
    EXPECT_EQ(held->DEVICE_ID, uids[0]);
    EXPECT_TRUE(ArenaDB::Instance().Outbox().Empty());
}

TEST_F(OnlineTest, RenameIsLocalWithoutOwnEntriesAndRenamesAllThreeInOneCall) {
    const std::string url = StartArena();
    StartGame(url);
    SetHero("Alpha", 10);
    auto rename = [&](const std::string& name) {
        ChangeNameResults got = ChangeNameResults::FAILED;
        bool done = false;
        ArenaDB::Instance().HeroNameChanged(name, [&](ChangeNameResults r) {
            got = r;
            done = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return got;
    };
    // Not loaded: nothing to go on.
    EXPECT_EQ(rename("Charlie"), ChangeNameResults::FAILED);
    ASSERT_TRUE(Load());
    EXPECT_EQ(rename("Charlie"), ChangeNameResults::LOCAL);
    for (int country : {97, 96, 95}) EXPECT_EQ(Conquer(country, 200).outcome, ConquestOutcome::ACCEPTED);
    ASSERT_TRUE(Load());
    EXPECT_EQ(OwnEntries(), 3);
    EXPECT_EQ(rename("Delta"), ChangeNameResults::COMPLETE);
    ASSERT_TRUE(Load());
    for (const auto& mine : GameData::CountriesDataControl::Instance().CheckHeroNameAtConqueredCountries())
        EXPECT_EQ(mine.HERO_NAME, "Delta");
    EXPECT_EQ(OwnEntries(), 3);
    // A name the arena refuses is a failure, and nothing changes.
    EXPECT_EQ(rename(std::string(40, 'x')), ChangeNameResults::FAILED);
}

// The network goes mid-session: the conquest waits in the outbox (across a
// restart of the game) and is accepted once the arena is back.
TEST_F(OnlineTest, AConquestThatCouldNotBeSentIsAcceptedAtTheNextLoad) {
    std::string url = StartArena();
    StartGame(url);
    SetHero("Alpha", 10);
    ASSERT_TRUE(Load());
    StopArena();
    const Online::ConquestResult lost = Conquer(94, 300);
    EXPECT_EQ(lost.outcome, ConquestOutcome::FAILED);
    EXPECT_TRUE(lost.isKept);
    EXPECT_FALSE(Load());
    StartGame(url);
    ASSERT_EQ(ArenaDB::Instance().Outbox().Entries().size(), 1u);
    EXPECT_EQ(ArenaDB::Instance().Outbox().Entries()[0].conqueredTime, 300);

    url = StartArena();
    Connect(url);
    engine::LogCapture log;
    ASSERT_TRUE(Load());
    EXPECT_TRUE(log.Contains("Outbox conquest of 94 in 300 s (SEASON 2022) accepted"));
    if (HasFailure()) for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
    EXPECT_TRUE(ArenaDB::Instance().Outbox().Empty());
    const auto* held = GameData::CountriesDataControl::Instance().GetConqueredDataOnline(94);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->CONQUERED_TIME, 300);
    EXPECT_EQ(held->DEVICE_ID, ArenaDB::Instance().PublicId());
    // Sent twice is harmless: the arena keeps the one holder.
    Online::ConquestOutbox(folder_.File(Online::ConquestOutbox::FILE_NAME)).Add({"SEASON 2022", 94, 300});
    StartGame(url);
    ASSERT_TRUE(Load());
    EXPECT_TRUE(ArenaDB::Instance().Outbox().Empty());
    EXPECT_EQ(GameData::CountriesDataControl::Instance().GetConqueredDataOnline(94)->CONQUERED_TIME, 300);
}

TEST_F(OnlineTest, AHeroWithoutAHomeCountrySendsNothing) {
    StartGame(StartArena());
    SetHero("Alpha", -1);
    ASSERT_TRUE(Load());
    const Online::ConquestResult result = Conquer(92, 100);
    EXPECT_EQ(result.outcome, ConquestOutcome::FAILED);
    EXPECT_FALSE(result.isKept);
    EXPECT_TRUE(ArenaDB::Instance().IsDataLoaded) << "nothing was sent";
}

// A token the arena no longer knows (its database was replaced) is dropped and
// the player signs in anew instead of failing every write.
TEST_F(OnlineTest, AnUnknownTokenLeadsToANewSignInAndTheWriteGoesThrough) {
    std::string url = StartArena();
    StartGame(url);
    SetHero("Alpha", 10);
    ASSERT_TRUE(Load());
    const std::string before = ArenaDB::Instance().PublicId();
    StopArena();
    std::filesystem::remove_all(arenaFolder_.Path());
    std::filesystem::create_directories(arenaFolder_.Path());
    url = StartArena();
    StartGame(url);
    SetHero("Alpha", 10);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Conquer(93, 100).outcome, ConquestOutcome::ACCEPTED);
    EXPECT_NE(ArenaDB::Instance().PublicId(), before);
}

}  // namespace
