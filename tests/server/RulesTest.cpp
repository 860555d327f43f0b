// The checks of names, event names, season names and configuration values,
// and the rate limiter's windows.
#include <gtest/gtest.h>

#include "arena/RateLimiter.h"
#include "arena/Rules.h"

namespace server_test {
namespace {

using arena::Rules;

TEST(RulesTest, NamesAreTrimmedAndCountedInCharacters) {
    struct Case {
        std::string raw;
        std::optional<std::string> clean;
    };
    for (const Case& c : std::vector<Case>{
             {"Bob", "Bob"},
             {"  Bob  ", "Bob"},
             {"\tBob\n", "Bob"},
             {"Bo", std::nullopt},
             {"   Bo   ", std::nullopt},
             {std::string(16, 'x'), std::string(16, 'x')},
             {std::string(17, 'x'), std::nullopt},
             // 16 two-byte characters are 32 bytes and still 16 characters.
             {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},
             {"日本語", "日本語"},
             {"a b c", "a b c"},
             {"ab\x01", std::nullopt},
             {"a\x1b[31mb", std::nullopt},
             {"a<i>b", std::nullopt},
             {"a>b>c", std::nullopt},
             {"ab\xc3", std::nullopt},
             {"ab\xed\xa0\x80", std::nullopt},
             {"ab\xf4\x90\x80\x80", std::nullopt},
         }) {
        std::string why;
        EXPECT_EQ(Rules::CleanName(c.raw, why), c.clean) << Rules::Printable(c.raw) << " " << why;
        if (!c.clean) {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(RulesTest, EventNames) {
    for (const char* ok : {"c_defeat", "c_defeat_5", "c_hero_upgrade_speed_4", "c_0"}) {
        EXPECT_TRUE(Rules::IsEventName(ok)) << ok;
    }
    for (const char* bad : {"c_", "defeat", "C_defeat", "c_Defeat", "c_a-b", "c_a b", "c_é", "_c_a"}) {
        EXPECT_FALSE(Rules::IsEventName(bad)) << bad;
    }
    EXPECT_TRUE(Rules::IsEventName("c_" + std::string(64, 'a')));
    EXPECT_FALSE(Rules::IsEventName("c_" + std::string(65, 'a')));
}

TEST(RulesTest, SeasonNamesAndConfigValues) {
    EXPECT_TRUE(Rules::IsSeasonName("SEASON 2026"));
    for (const std::string& bad : {std::string(), std::string(" SEASON"), std::string("a/b"), std::string("..\\x"),
                                   std::string("tab\there"), std::string(65, 'S'), std::string("Zoë")}) {
        EXPECT_FALSE(Rules::IsSeasonName(bad)) << bad;
    }
    struct Case {
        std::string key;
        std::string value;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{"game_difficulty_android", "0", true},
                                           {"game_difficulty_android", "1", true},
                                           {"game_difficulty_android", "2", false},
                                           {"game_difficulty_android", "-1", false},
                                           {"game_difficulty_android", "1x", false},
                                           {"interstitial_ads_duration_android", "40", true},
                                           {"interstitial_ads_duration_android", "0", false},
                                           {"interstitial_ads_duration_android", "3601", false},
                                           {"config_test_string", "default local string", true},
                                           {"config_test_string", "bad\x01", false}}) {
        EXPECT_EQ(!Rules::CheckConfigValue(c.key, c.value).has_value(), c.ok) << c.key << "=" << c.value;
    }
}

TEST(RateLimiterTest, CountsPerKeyAndForgetsEachMinute) {
    arena::RateLimiter limiter(3);
    const auto t0 = arena::RateLimiter::Clock::time_point(std::chrono::minutes(1000));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::seconds(i)));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::seconds(59)));
    EXPECT_TRUE(limiter.Allow("b", t0 + std::chrono::seconds(59)));
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::minutes(1)));
    arena::RateLimiter open(0);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(open.Allow("a", t0));
}

}  // namespace
}  // namespace server_test
