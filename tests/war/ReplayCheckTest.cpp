// Short wars across the campaign, each played by the bot and then again from
// its recorded touches alone: the final state must come out the same, whatever
// the country, the profile the player brings or how well the bot plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WarFixture.h"
#include "bot/ProfileShop.h"

using Bot::ProfileLoadout;
using Bot::WarOptions;
using Bot::WarResult;
using war_test::WarTest;

namespace {

// Plays a table of short wars twice each, first with the bot and then from the touches it
// recorded, and compares the two results. Cases builds the table by mixing countries, seeds,
// loadouts and bots, CaseName turns each entry into a test name, and the parameterised test runs
// it. The second war reuses the options of the first, so only the source of the touches differs.
struct ReplayCase {
    int country;
    uint64_t seed;
    ProfileLoadout loadout;
    const char* bot;
    float maxSeconds;
};

std::vector<ReplayCase> Cases() {
    constexpr ProfileLoadout LOADOUTS[] = {ProfileLoadout::FRESH, ProfileLoadout::EARNED, ProfileLoadout::FULL};
    constexpr const char* BOTS[] = {"weak", "normal", "strong"};
    std::vector<ReplayCase> cases;
    int i = 0;
    for (int country : {99, 88, 77, 66, 55, 44, 33, 22, 11, 0}) {
        for (uint64_t seed : {1u, 2u}) {
            // Different strides mix the columns without playing every combination. For i = 7 this
            // gives country 66, seed 2, EARNED (7 % 3 = 1), the weak bot (3 % 3 = 0) and 25
            // seconds.
            cases.push_back({country, seed, LOADOUTS[i % 3], BOTS[(i / 2) % 3], i % 2 == 0 ? 15.0f : 25.0f});
            ++i;
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ReplayCase>& info) {
    std::string loadout = Bot::ProfileLoadoutName(info.param.loadout);
    std::string bot = info.param.bot;
    // Test names may hold only letters and digits here, so capitals separate the parts, as in
    // Country66Seed2EarnedWeak. The shift works only for a lower-case first letter. Country and
    // seed together already keep the names unique.
    loadout[0] = static_cast<char>(loadout[0] - 'a' + 'A');
    bot[0] = static_cast<char>(bot[0] - 'a' + 'A');
    return "Country" + std::to_string(info.param.country) + "Seed" + std::to_string(info.param.seed) + loadout + bot;
}

}  // namespace

class RecordedWar : public WarTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(RecordedWar, ReplaysToTheSameState) {
    const ReplayCase& c = GetParam();
    WarOptions options;
    options.seed = c.seed;
    options.maxSeconds = c.maxSeconds;
    options.profile = c.loadout;
    // The skill is filled in through the second argument, so a misspelt bot name must stop the
    // test before a war is played.
    ASSERT_TRUE(Bot::BotSkillByName(c.bot, options.skill));
    const WarResult played = Play(c.country, options);
    ASSERT_FALSE(played.input.Empty()) << "the bot touched the screen";

    WarOptions again = options;
    again.replayInput = played.input;
    const WarResult replayed = Play(c.country, again);
    // The hash says whether the wars differ; the fields after it help to show where.
    EXPECT_EQ(replayed.stateHash, played.stateHash);
    EXPECT_EQ(replayed.frames, played.frames);
    EXPECT_EQ(replayed.killed, played.killed);
    EXPECT_EQ(replayed.livesLeft, played.livesLeft);
    EXPECT_EQ(replayed.shop.bought, played.shop.bought);
}

INSTANTIATE_TEST_SUITE_P(Campaign, RecordedWar, ::testing::ValuesIn(Cases()), CaseName);
