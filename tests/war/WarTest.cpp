/*
 * Plays whole wars with the bot and checks how they end, whether they can be repeated, and what
 * becomes of a hero who holds his fire. A test builds its options from a seed, hands them to Play
 * in the fixture and judges the WarResult that comes back. One suite runs three countries with
 * twenty seeds each, 60 wars in all; the single tests compare two runs or change one option. Play
 * empties the profile folder and starts the engine anew, so a second run does not build on the
 * first one's progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WarFixture.h"

using Bot::WarOptions;
using Bot::WarOutcome;
using Bot::WarResult;
using war_test::WarTest;

namespace {

struct WarCase {
    int country;
    uint64_t seed;
};

// Gives names such as Country99Seed7. GoogleTest wants unique names of letters and digits, so a
// new field in WarCase that tells cases apart must go in here too.
std::string CaseName(const ::testing::TestParamInfo<WarCase>& info) {
    return "Country" + std::to_string(info.param.country) + "Seed" + std::to_string(info.param.seed);
}

std::vector<WarCase> Cases() {
    std::vector<WarCase> cases;
    for (int country : {100, 99, 50}) {
        for (uint64_t seed = 1; seed <= 20; ++seed) cases.push_back({country, seed});
    }
    return cases;
}

WarOptions Seeded(uint64_t seed) {
    WarOptions options;
    options.seed = seed;
    options.captureDecisions = true;
    return options;
}

}  // namespace

class WarToTheEnd : public WarTest, public ::testing::WithParamInterface<WarCase> {};

// The soldiers come in, walk, shoot and die; the war ends one way or the other.
TEST_P(WarToTheEnd, EndsInVictoryOrDefeatWithTheEnemiesFighting) {
    const WarResult w = Play(GetParam().country, Seeded(GetParam().seed));
    // Stops the test on a timeout, because the else branch below takes whatever is not a victory
    // for a defeat.
    ASSERT_NE(w.outcome, WarOutcome::TIMEOUT)
        << "no end after " << w.frames << " frames; killed " << w.killed << "/" << w.total << ", lives "
        << w.livesLeft;
    EXPECT_FALSE(w.decisions.empty());
    if (w.outcome == WarOutcome::VICTORY) {
        EXPECT_EQ(w.killed, w.total);
    } else {
        EXPECT_GT(w.enemyShots, 0) << "the hero fell to shots";
    }
    // A quick victory may leave no time for a move; a longer war always has one.
    if (w.gameTime > 60.0f) {
        EXPECT_GT(w.movedEnemies, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Countries, WarToTheEnd, ::testing::ValuesIn(Cases()), CaseName);

TEST_F(WarTest, TheSameSeedReplaysTheSameDecisions) {
    WarOptions options = Seeded(5);
    options.maxSeconds = 120.0f;
    const WarResult a = Play(99, options);
    Stop();
    const WarResult b = Play(99, options);
    // Two nearly empty lists would be equal and prove nothing, so the run must first have made
    // enough decisions.
    ASSERT_GT(a.decisions.size(), 10u);
    EXPECT_EQ(a.decisions, b.decisions);
    EXPECT_EQ(a.stateHash, b.stateHash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.input, b.input);
}

TEST_F(WarTest, ARecordedWarReplaysFromItsTouchesAlone) {
    WarOptions options = Seeded(11);
    options.maxSeconds = 120.0f;
    const WarResult played = Play(50, options);
    // Without a tap in the first run there would be nothing to replay, and the zero taps expected
    // below would say nothing.
    ASSERT_GT(played.taps, 0);
    Stop();
    WarOptions again = options;
    again.replayInput = played.input;
    const WarResult replayed = Play(50, again);
    EXPECT_EQ(replayed.stateHash, played.stateHash);
    EXPECT_EQ(replayed.decisions, played.decisions);
    EXPECT_EQ(replayed.taps, 0) << "no bot in a replay";
}

TEST_F(WarTest, TheEnemiesBeatAHeroThatNeverShoots) {
    WarOptions options = Seeded(3);
    options.maxSeconds = 600.0f;
    // A reaction time far beyond the 600 seconds of the war keeps the bot from getting to its
    // first shot.
    options.skill.reactionTime = 1e9f;
    const WarResult w = Play(50, options);
    EXPECT_EQ(w.taps, 0);
    EXPECT_EQ(w.outcome, WarOutcome::DEFEAT) << "the soldiers fired " << w.enemyShots << " times in " << w.frames
                                             << " frames";
    EXPECT_GT(w.enemyShots, 0);
}
