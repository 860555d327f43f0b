// A campaign survives a kill at any moment: a war victory and the purchases
// after it reach the disk whole or not at all, the next start finds the
// campaign's rules holding without repairs, and no gold is paid twice.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "DataTestSupport.h"
#include "data/CampaignCheck.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/HeroDataControl.h"
#include "data/RecordChange.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::BonusTypes;
using Constants::CountryStatus;
using Constants::WeaponTypesHero;

constexpr int UPGRADE_PRICE = 7;

// What a start sees of the campaign.
struct Campaign {
    int gold = 0;
    int current = -1;  // the CURRENT country, -1 for none
    int heroCurrent = -1;
    int conquered = 0;
    int machineGunLevel = 0;
    bool isShieldBought = false;
    bool isFirstBattleWon = false;

    bool operator==(const Campaign&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Campaign& c) {
    return out << "{gold " << c.gold << ", current " << c.current << ", hero " << c.heroCurrent << ", conquered "
               << c.conquered << ", machine gun " << c.machineGunLevel << ", shield " << c.isShieldBought
               << ", first " << c.isFirstBattleWon << "}";
}

Campaign Look() {
    Campaign c;
    const auto& countries = CountriesDataControl::Instance().COUNTRIES_DATA;
    for (size_t i = 0; i < countries.COUNTRY_STATUSES.size(); ++i) {
        if (countries.COUNTRY_STATUSES[i] == CountryStatus::CURRENT) c.current = static_cast<int>(i);
        if (countries.COUNTRY_STATUSES[i] == CountryStatus::CONQUERED) ++c.conquered;
    }
    c.gold = HeroDataControl::Instance().HERO_DATA.GOLD;
    c.heroCurrent = HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    c.machineGunLevel = WeaponsControlData::Instance().MACHINE_GUN_UPGRADE_DATA.UPGRADE_LEVEL;
    c.isShieldBought = DefaultDataControl::Instance().IsShieldPurchased;
    c.isFirstBattleWon = DefaultDataControl::Instance().IsFirstBattleCompleted;
    return c;
}

// The rules hold as stored (checked on the owners' records, before any repair would run again).
std::vector<std::string> Broken() {
    return CampaignCheck::Problems(CountriesDataControl::Instance().COUNTRIES_DATA,
                                   HeroDataControl::Instance().HERO_DATA, DefaultDataControl::Instance().DEFAULT_DATA);
}

// The war victory and the purchases the test cuts short, each step as the game makes it.
void Victory() {
    const int s = HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    CountriesDataControl::Instance().WarWon(s, 80, 25);
}
void UpgradePurchase() {
    WeaponsControlData::Instance().UpgradeWeapon(WeaponTypesHero::MACHINE_GUN);
}
void BonusPurchase() {
    HeroDataControl::Instance().BuyBonus(BonusTypes::SHIELD);
}
// What the first `levels` machine-gun upgrades cost: each level costs one price more.
int UpgradesCost(int levels) {
    return UPGRADE_PRICE * levels * (levels + 1) / 2;
}

const std::function<void()> STEPS[] = {Victory, UpgradePurchase, BonusPurchase};

// Counts (or stops the process at) the storage steps that change the disk.
class KillPoint {
public:
    // killAt < 0 only counts.
    explicit KillPoint(int killAt) : killAt_(killAt) {
        engine::SetStorageStepHookForTest([this](engine::StorageStep step, const fs::path&) {
            if (step == engine::StorageStep::OPEN_READ) return 0;
            if (count_++ == killAt_) _exit(0);
            return 0;
        });
    }
    ~KillPoint() { engine::SetStorageStepHookForTest({}); }
    int Count() const { return count_; }

private:
    int killAt_;
    int count_ = 0;
};

void CopyFolder(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
}

// A kill loses only what the process held, never what the system has: the
// kill tests need no flushes to the disk, which keeps them quick.
GameData::DataSetup Quick() {
    GameData::DataSetup setup;
    setup.settings.isDurable = false;
    return setup;
}

class CampaignCommitTest : public DataTest {
protected:
    // A profile past the first battle with gold to spend.
    void Prepare() {
        Start();
        CountriesDataControl::Instance().FirstBattleWon();
        HeroDataControl::Instance().SetHeroDataGold(5000);
        HeroDataControl::Instance().HERO_DATA.IS_MACHINE_GUN_OPEN = true;
        HeroDataControl::Instance().SaveHeroData();
        WeaponsControlData::Instance().MACHINE_GUN_UPGRADE_DATA.UPGRADE_PRICE = UPGRADE_PRICE;
        WeaponsControlData::Instance().SaveWeaponUpgradesData();
        Stop();
    }

    // Runs `body` in a child over `folder`; the child leaves with _exit.
    static int InChild(const fs::path& folder, const std::function<void()>& body) {
        pid_t child = ForkQuickly();
        if (child == 0) {
            {
                DataRun run(folder, Quick());
                if (!run.Result().Ok()) _exit(3);
                body();
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(CampaignCommitTest, AKillAtEveryWriteAndRenameOfAVictoryAndPurchasesLosesNothingAndPaysOnce) {
    Prepare();
    // The states a start may find: before, and after each step.
    std::vector<Campaign> states;
    {
        TempFolder copy;
        CopyFolder(folder_.Path(), copy.Path());
        DataRun run(copy.Path());
        ASSERT_TRUE(run.Result().Ok());
        states.push_back(Look());
        for (const auto& step : STEPS) {
            step();
            states.push_back(Look());
        }
        ASSERT_EQ(states[1].gold, states[0].gold + CountriesDataControl::Instance().GetCountryGolds(99) + 25);
    }

    // How many disk steps the three make (counted in a child like the killed ones).
    int steps = 0;
    {
        TempFolder copy;
        CopyFolder(folder_.Path(), copy.Path());
        int count[2];
        ASSERT_EQ(pipe(count), 0);
        InChild(copy.Path(), [&] {
            KillPoint counter(-1);
            for (const auto& step : STEPS) step();
            const int n = counter.Count();
            (void)!write(count[1], &n, sizeof n);
        });
        close(count[1]);
        ASSERT_EQ(read(count[0], &steps, sizeof steps), static_cast<ssize_t>(sizeof steps));
        close(count[0]);
    }
    ASSERT_GT(steps, 20) << "every write, rename and removal of the three steps";

    std::vector<int> reached(states.size(), 0);
    for (int killAt = 0; killAt < steps; ++killAt) {
        SCOPED_TRACE("killed at disk step " + std::to_string(killAt) + " of " + std::to_string(steps));
        TempFolder copy;
        CopyFolder(folder_.Path(), copy.Path());
        ASSERT_EQ(InChild(copy.Path(),
                          [&] {
                              KillPoint kill(killAt);
                              for (const auto& step : STEPS) step();
                          }),
                  0)
            << "the child was to stop at that step";

        engine::LogCapture log;
        DataRun again(copy.Path(), Quick());
        ASSERT_TRUE(again.Result().Ok()) << again.Result().error;
        EXPECT_FALSE(log.Contains("Campaign repaired")) << "the commit itself kept the rules";
        EXPECT_TRUE(Broken().empty());
        const Campaign found = Look();
        auto state = std::find(states.begin(), states.end(), found);
        ASSERT_NE(state, states.end()) << found << " is no state the steps pass through";
        ++reached[static_cast<size_t>(state - states.begin())];
        EXPECT_FALSE(fs::exists(copy.Path() / "journal"));
        EXPECT_TRUE(FilesStartingWith(copy.Path(), ".").empty()) << "no temporary file is left";
        EXPECT_TRUE(FilesStartingWith(copy.Path(), "hrdt.broken").empty());
    }
    for (size_t i = 0; i < reached.size(); ++i) EXPECT_GT(reached[i], 0) << "no kill left state " << i;
    std::cout << "kill points " << steps << ", states found:";
    for (int n : reached) std::cout << " " << n;
    std::cout << std::endl;
}

// A campaign of victories and upgrades, killed at random moments; every start
// must find the rules holding and the gold equal to what was won less what was spent.
TEST_F(CampaignCommitTest, RandomKillsDuringACampaignLoseNothingAndPayOnce) {
    Prepare();
    int base = 0;
    {
        Start();
        base = HeroDataControl::Instance().HERO_DATA.GOLD;
        Stop();
    }
    // A campaign near its end starts again from here, so every kill meets one under way.
    TempFolder fresh;
    CopyFolder(folder_.Path(), fresh.Path());
    const char* asked = std::getenv("KARVELON_CAMPAIGN_KILLS");
    const int kills = asked != nullptr ? std::max(1, std::atoi(asked)) : 12;
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int changed = 0;
    int restarts = 0;
    Campaign previous;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = ForkQuickly();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            DataRun run(folder_.Path(), Quick());
            if (!run.Result().Ok()) _exit(3);
            char go = 1;
            (void)!write(ready[1], &go, 1);
            for (int i = 0; i < 1000; ++i) {
                if (HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX > 0) Victory();
                auto& weapons = WeaponsControlData::Instance();
                if (weapons.GetUpgradeLevel(WeaponTypesHero::MACHINE_GUN) <
                    weapons.GetTotalUpgradeCount(WeaponTypesHero::MACHINE_GUN))
                    UpgradePurchase();
            }
            _exit(0);
        }
        close(ready[1]);
        char go = 0;
        (void)!read(ready[0], &go, 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        engine::LogCapture log;
        Start(Quick());
        EXPECT_FALSE(log.Contains("Campaign repaired"));
        EXPECT_TRUE(Broken().empty());
        const Campaign c = Look();
        // Conquered from 99 down, each paying its gold and 25 of bonus once.
        int won = 0;
        for (int i = 99; i > 99 - c.conquered; --i) won += CountriesDataControl::Instance().GetCountryGolds(i) + 25;
        EXPECT_EQ(c.gold, base + won - UpgradesCost(c.machineGunLevel)) << c;
        EXPECT_EQ(c.current, 99 - c.conquered);
        if (!(c == previous)) ++changed;
        previous = c;
        Stop();
        if (c.current <= 10) {
            fs::remove_all(folder_.Path());
            fs::create_directory(folder_.Path());
            CopyFolder(fresh.Path(), folder_.Path());
            ++restarts;
        }
    }
    EXPECT_GT(changed, 0);
    RecordProperty("kills", kills);
    std::cout << "random kills " << kills << ", rounds that moved the campaign " << changed
              << ", campaigns started again " << restarts << std::endl;
}

TEST_F(CampaignCommitTest, ChangesNestAndOnlyTheOutermostCommits) {
    Prepare();
    Start();
    int journals = 0;
    engine::SetStorageStepHookForTest([&](engine::StorageStep step, const fs::path& path) {
        if (step == engine::StorageStep::AFTER_RENAME && path.filename() == "journal") ++journals;
        return 0;
    });
    {
        RecordChange outer;
        Victory();  // opens its own change inside
        UpgradePurchase();
        EXPECT_EQ(journals, 0) << "nothing is written while the outer change is open";
    }
    engine::SetStorageStepHookForTest({});
    EXPECT_EQ(journals, 1);
    const Campaign done = Look();
    Stop();
    Start();
    EXPECT_EQ(Look(), done);
}

// Campaigns a kill of the old one-record-at-a-time saves left behind: start-up repairs them from the statuses.
struct Stuck {
    const char* name;
    std::function<void()> damage;
    Campaign expected;
};

TEST_F(CampaignCommitTest, StuckCampaignsAreRepairedFromTheStatusesAtStart) {
    const Stuck cases[] = {
        {"no current country",
         [] {
             auto& c = CountriesDataControl::Instance();
             c.SetCountryStatus(99, CountryStatus::CONQUERED, 80);
         },
         {0, 98, 98, 1, 0, false, true}},
        {"hero behind the map",
         [] {
             CountriesDataControl::Instance().SetCountryStatus(99, CountryStatus::CONQUERED, 80);
             CountriesDataControl::Instance().SetCountryStatus(98, CountryStatus::CURRENT);
         },
         {0, 98, 98, 1, 0, false, true}},
        {"two current countries",
         [] { CountriesDataControl::Instance().SetCountryStatus(40, CountryStatus::CURRENT); },
         {0, 99, 99, 0, 0, false, true}},
        {"first battle paid but not marked",
         [] {
             HeroDataControl::Instance().SetCurrentCountry(99);
             DefaultDataControl::Instance().SetFirstBattleComplete(false);
         },
         {0, 99, 99, 0, 0, false, true}},
    };
    for (const Stuck& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            DataRun run(folder.Path());
            CountriesDataControl::Instance().FirstBattleWon();
            HeroDataControl::Instance().SetHeroDataGold(-HeroDataControl::Instance().HERO_DATA.GOLD);
            c.damage();
        }
        engine::LogCapture log;
        DataRun run(folder.Path());
        EXPECT_TRUE(log.Contains("Campaign repaired"));
        EXPECT_EQ(Look(), c.expected);
        EXPECT_TRUE(Broken().empty());
    }
}

}  // namespace
