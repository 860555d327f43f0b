/*
 * Checks which bonuses a battle hands out to its soldiers, how a dropped item grows, waits and
 * shrinks away, and what the hero gains by touching it. The BonusTest fixture builds a small
 * battle by hand: the 30-soldier country, the layers, a status bar, an AttackControl and a
 * BonusControl, all living in the engine of the test run. Planning tests go through Unlock and
 * then Plan, which seeds the shared random generator so that each seed repeats the same draws.
 * Item tests call Drop, advance the game clock with Frames or RunUntil, and watch the object
 * through an engine::Ref that turns false once the object is gone. Sounds, freezes and the ghost
 * button leave through HeroHooks, where the fixture records them instead of carrying them out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "battle/BonusItem.h"
#include "battle/PanelStatusBar.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameConstants.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "hero/Movement.h"
#include "hero/WeaponControl.h"
#include "scenes/BattleLayers.h"
#include "scenes/BonusTemplates.h"
#include "scenes/HeroTemplates.h"

using Constants::BonusTypes;
using Constants::CountryStatus;
using Constants::EnemyTypes;
using engine::Vec3;

namespace {

// A country of exactly 30 soldiers: two grenade throwers, two smokers with two
// bombs each, one of every bonus kind and 1000 gold.
constexpr int COUNTRY = 79;

nlohmann::json ThirtySoldierCountry() {
    nlohmann::json doc = data_test::ShippedDocument();
    nlohmann::json& c = doc["Countries"][COUNTRY];
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and so
    // does not compile in a function that returns one.
    EXPECT_EQ(c["TOTAL_SOLDIER"].get<int>(), 30);
    // Two rookies make way for the two smokers set on the next line, so the head count stays at
    // 30, which the planning test relies on.
    c["ROOKIE"] = c["ROOKIE"].get<int>() - 2;
    c["SMOKER"] = 2;
    c["SMOKER_BOMB"] = 2;
    c["GRENADE_SOLDIER"] = 2;
    c["GOLD"] = 1000;
    for (const char* bonus : {"BONUS_SHIELD", "BONUS_FAST_WALK", "BONUS_FREEZE_ALL", "BONUS_STRONG_BULLET",
                              "BONUS_GHOST_EYE", "BONUS_GOLD"}) {
        c[bonus] = 1;
    }
    return doc;
}

// GOLD must stay last: the conquered-country cases build their gold-free list by cutting off the
// final element. GRENADE is absent because no purchase flag controls it.
const std::vector<BonusTypes> UNLOCKABLE = {BonusTypes::SHIELD,     BonusTypes::FAST_WALK,
                                            BonusTypes::FREEZE_ALL, BonusTypes::STRONG_BULLET,
                                            BonusTypes::GHOST_EYE,  BonusTypes::GOLD};
// The unlockable kinds plus GRENADE, so every kind listed here needs a template. NONE is left out
// since dropping it yields no item.
const std::vector<BonusTypes> DROPPABLE = {
    BonusTypes::SHIELD,    BonusTypes::FAST_WALK, BonusTypes::FREEZE_ALL, BonusTypes::STRONG_BULLET,
    BonusTypes::GHOST_EYE, BonusTypes::GRENADE,   BonusTypes::GOLD};

std::string Name(BonusTypes t) {
    return std::string(Constants::EnumName(t));
}

// The battle's bonus pieces on the shipped data with the 30-soldier country.
class BonusTest : public data_test::DataTest {
protected:
    // The order matters: Start creates the run that Engine() reads from, the collision layers are
    // set before any object exists, and the hooks are in place before a component could call them.
    // The bonus templates are filled last, once control_ exists.
    void SetUp() override {
        Start(data_test::WithDocument(ThirtySoldierCountry()));
        engine::Engine& e = Engine();
        engine::AddStandardModules(e);
        Scenes::BattleLayers::Setup(e.GetLayers());
        Scenes::HeroTemplates::SetupLayers(e.GetLayers());
        // The hooks are shared by the whole process, so anything left from elsewhere is cleared
        // before this test installs its own.
        HeroControl::HeroHooks::Reset();
        auto& hooks = HeroControl::HeroHooks::Get();
        // The recorders capture this fixture by pointer. They must not outlive it, which is why
        // TearDown resets the hooks again.
        hooks.playWarSound = [this](Constants::WarSoundIndex s, float volume, float pitch) {
            sounds_.push_back({s, volume, pitch});
        };
        hooks.freezeAllEnemies = [this](float duration) { freezes_.push_back(duration); };
        hooks.showGhostButton = [this] { ++ghostButtons_; };

        GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = true;
        auto& hero = GameData::HeroDataControl::Instance();
        hero.SELECTED_COUNTRY_INDEX = COUNTRY;
        hero.HERO_DATA.GRENADE_CAPACITY_CURRENT = 8;
        hero.HERO_DATA.SPEED_CURRENT = 400;

        engine::Engine::ConstructionScope scope(e);
        // The engine owns the objects made here; bar_, attack_ and control_ only point at their
        // components and stay valid as long as nobody destroys those objects.
        auto& canvas = e.CreateObject("Canvas HUD").AddComponent<engine::Canvas>();
        bar_ = &canvas.GetGameObject().AddComponent<Game::PanelStatusBar>();
        bar_->CreateWidgets(canvas.Root());
        attack_ = &e.CreateObject("Attack Control").AddComponent<Game::AttackControl>();
        control_ = &e.CreateObject("Bonus Control").AddComponent<Game::BonusControl>();
        Scenes::BonusTemplates::Fill(*control_);
    }
    void TearDown() override { HeroControl::HeroHooks::Reset(); }

    engine::Engine& Engine() { return run_->Engine(); }
    double Now() { return Engine().GetTime().time; }
    // Runs exactly n frames, so the game time that passes is n times the frame length: the common
    // Frames(15) is 0.25 s.
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            Engine().Tick(seconds);
    }
    // Runs frames of the given length until the game clock reaches `time`.
    void RunUntil(double time, float frame = 1.0f / 60.0f) {
        // The last frame is cut short so that the clock lands on the target: from 0 to 0.25 with
        // frames of 0.1, the steps are 0.1, 0.1 and 0.05. The EPSILON keeps rounding leftovers
        // from causing further tiny frames. A time already reached runs no frame at all.
        while (Now() + engine::Time::EPSILON < time)
            Engine().Tick(std::min(frame, static_cast<float>(time - Now())));
    }

    // Writes every purchase flag, off as well as on, so a table of cases can reuse one fixture
    // without a kind staying unlocked from the case before. With shield and ghost eye given, those
    // two go on and the other four go off. GRENADE in the list has no effect.
    void Unlock(const std::vector<BonusTypes>& types) {
        auto& profile = GameData::DefaultDataControl::Instance();
        for (BonusTypes t : UNLOCKABLE) {
            bool on = std::find(types.begin(), types.end(), t) != types.end();
            switch (t) {
                case BonusTypes::SHIELD:
                    profile.IsShieldPurchased = on;
                    break;
                case BonusTypes::FAST_WALK:
                    profile.IsFastWalkPurchased = on;
                    break;
                case BonusTypes::FREEZE_ALL:
                    profile.IsFreezeAllPurchased = on;
                    break;
                case BonusTypes::STRONG_BULLET:
                    profile.IsStrongBulletPurchased = on;
                    break;
                case BonusTypes::GHOST_EYE:
                    profile.IsGhostEyePurchased = on;
                    break;
                case BonusTypes::GOLD:
                    profile.IsGoldPurchased = on;
                    break;
                default:
                    break;
            }
        }
    }
    // Plans one battle and can be called repeatedly on the same fixture. The country status is set
    // first because it decides whether gold may be drawn, the seed comes before both steps that
    // follow, and the soldier data precede the bonuses because they settle who carries grenades.
    void Plan(uint64_t seed, CountryStatus status = CountryStatus::CURRENT) {
        GameData::CountriesDataControl::Instance().SetCountryStatus(COUNTRY, status);
        engine::SharedRandom().InitState(seed);
        attack_->CalculateSoldierData(nullptr);
        control_->SetBonusses();
    }
    // The same index, the order in which soldiers are created, is used for the grenade counts,
    // EnemyTypeOrder and bonusList, so the three can be compared entry by entry.
    bool IsCarrier(size_t createIndex) const {
        return attack_->GetGrenadeCount(static_cast<int>(createIndex)) > 0;
    }
    // The bonuses placed at random (every one that is not a carrier's grenade).
    std::vector<BonusTypes> RandomBonuses() const {
        std::vector<BonusTypes> out;
        for (size_t i = 0; i < control_->bonusList.size(); ++i) {
            // NONE marks a soldier who drops nothing. Carriers are skipped whatever they hold, so
            // a wrong bonus on a carrier does not show up here; the tests check the carriers
            // separately.
            if (!IsCarrier(i) && control_->bonusList[i] != BonusTypes::NONE)
                out.push_back(control_->bonusList[i]);
        }
        return out;
    }

    // The battle's hero, standing still at `at`.
    HeroControl::Hero& AddHero(Vec3 at = Vec3(-4.0f, 0.0f, 0.0f)) {
        // The default place is four units from the origin, where most items are dropped, so the
        // hero does not touch an item before a test sends it there.
        engine::Object& o = Engine().Instantiate(*Scenes::HeroTemplates::Hero(), at, engine::QUAT_IDENTITY);
        Frames(1);
        return *o.GetComponent<HeroControl::Hero>();
    }
    // Walks the hero to `target` with its own movement, for at most `seconds`.
    void Walk(HeroControl::Hero& hero, Vec3 target, float seconds = 3.0f) {
        // The clock always advances by the full time, even if the hero arrives early. Tests that
        // walk must therefore allow for those seconds in an item's life.
        hero.GetComponent<HeroControl::Movement>()->MoveControl(target, true);
        RunUntil(Now() + seconds);
        hero.GetComponent<HeroControl::Movement>()->MoveControl(target, false);
    }
    // Puts the hero on the item and runs frames until it is picked up; false if it never is.
    bool StepOnto(HeroControl::Hero& hero, Game::BonusItem* item) {
        // The item dies when it is collected, so the loop watches its object through a Ref. After
        // a true result the caller's item pointer is dangling, and values such as Value have to be
        // read beforehand.
        engine::Ref<engine::Object> object = &item->GetGameObject();
        // The hero is put there in one jump, without its movement, so colliders that overlap the
        // item start touching it in the same step.
        hero.GetTransform().SetPosition(object->GetTransform().Position());
        for (int i = 0; i < 10 && object; ++i)
            Frames(1);
        return !object;
    }
    // Returns null when the kind has no template. The grenade count is passed on for any kind, not
    // only for GRENADE.
    Game::BonusItem* Drop(BonusTypes type, Vec3 at = Vec3(0.0f), int grenades = 0) {
        return control_->CreateBonus(type, at, grenades);
    }
    int CountSound(Constants::WarSoundIndex s) const {
        return static_cast<int>(
            std::count_if(sounds_.begin(), sounds_.end(), [s](const Sound& x) { return x.sound == s; }));
    }
    std::vector<engine::Object*> Named(const std::string& name) {
        std::vector<engine::Object*> out;
        // The engine is searched by component, so an object turns up once for each of its
        // components; the find call keeps it to one entry. Objects without a component are not
        // seen.
        for (engine::Component* c : Engine().FindObjectsOfType<engine::Component>(true)) {
            engine::Object& o = c->GetGameObject();
            if (o.Name() == name && std::find(out.begin(), out.end(), &o) == out.end()) out.push_back(&o);
        }
        return out;
    }

public:
    // What the hero's doors were asked to do.
    struct Sound {
        Constants::WarSoundIndex sound;
        float volume;
        float pitch;
    };
    // These fields are public because the checks in the pick-up table reach them through a
    // BonusTest reference, and a derived test class may not use protected members through a
    // reference to its base.
    std::vector<Sound> sounds_;
    std::vector<float> freezes_;
    int ghostButtons_ = 0;
    Game::PanelStatusBar* bar_ = nullptr;
    Game::AttackControl* attack_ = nullptr;
    Game::BonusControl* control_ = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- planning

TEST_F(BonusTest, ThirtySoldiersDropThreeRandomBonusesBesideEveryCarriersGrenade) {
    Unlock(UNLOCKABLE);
    // Twelve seeds show that the counts hold for any draw and not just for a lucky one. Each round
    // plans afresh on the same controls, so leftovers from the previous plan would show up as
    // wrong counts.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Plan(seed);
        ASSERT_EQ(control_->totalEnemyCount, 30);
        EXPECT_EQ(control_->maxBonusCount, 2);
        // Fatal on purpose, since the loops below index the list up to 29.
        ASSERT_EQ(control_->bonusList.size(), 30u);
        int carriers = 0;
        for (size_t i = 0; i < 30; ++i) {
            if (!IsCarrier(i)) continue;
            ++carriers;
            EXPECT_EQ(control_->bonusList[i], BonusTypes::GRENADE)
                << "a carrier drops its grenades, nothing else";
        }
        EXPECT_EQ(carriers, 4) << "two throwers and two smokers";
        for (size_t i = 0; i < 30; ++i) {
            // Finds the smokers by type instead of by grenade count, so a smoker who was given no
            // grenades would fail here although the carrier loop had skipped him.
            if (attack_->EnemyTypeOrder[i] == EnemyTypes::SMOKER) {
                EXPECT_EQ(control_->bonusList[i], BonusTypes::GRENADE);
            }
        }
        std::vector<BonusTypes> random = RandomBonuses();
        // The draws stop as soon as more than maxBonusCount are placed.
        EXPECT_EQ(random.size(), 3u);
        std::set<BonusTypes> distinct(random.begin(), random.end());
        EXPECT_EQ(distinct.size(), random.size()) << "the pool holds one of each kind, each placed once";
        EXPECT_EQ(std::count(random.begin(), random.end(), BonusTypes::GRENADE), 0);
        // A placed kind leaves the pool: six unlocked kinds minus three placed ones leave three.
        EXPECT_EQ(control_->availableBonusses.size(), UNLOCKABLE.size() - random.size());
    }
}

TEST_F(BonusTest, ThePoolHoldsOnlyUnlockedKindsAndNoGoldInAConqueredCountry) {
    struct Case {
        const char* name;
        std::vector<BonusTypes> unlocked;
        CountryStatus status;
        std::vector<BonusTypes> allowed;  // what random drops may be
        // The exact number of random drops, not an upper limit. With 30 soldiers it is three, or
        // the size of the pool if that is smaller, as with shield and ghost eye, where the draws
        // end after two.
        size_t randomCount;
    };
    // Everything but the last entry, which is GOLD. The five kinds left are still enough for three
    // drops.
    const std::vector<BonusTypes> noGold(UNLOCKABLE.begin(), UNLOCKABLE.end() - 1);
    const Case cases[] = {
        {"nothing unlocked", {}, CountryStatus::CURRENT, {}, 0},
        {"nothing unlocked, conquered", {}, CountryStatus::CONQUERED, {}, 0},
        {"all unlocked, conquered", UNLOCKABLE, CountryStatus::CONQUERED, noGold, 3},
        {"only gold, conquered", {BonusTypes::GOLD}, CountryStatus::CONQUERED, {}, 0},
        {"only gold, not yet conquered",
         {BonusTypes::GOLD},
         CountryStatus::UNCONQUERED,
         {BonusTypes::GOLD},
         1},
        {"shield and ghost eye",
         {BonusTypes::SHIELD, BonusTypes::GHOST_EYE},
         CountryStatus::CURRENT,
         {BonusTypes::SHIELD, BonusTypes::GHOST_EYE},
         2},
    };
    for (const Case& c : cases) {
        Unlock(c.unlocked);
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // Gold depends on the status alone here: the same unlocked gold gives one drop while
            // the country is unconquered and none once it is conquered.
            Plan(seed, c.status);
            int grenades = 0;
            for (size_t i = 0; i < control_->bonusList.size(); ++i) {
                if (IsCarrier(i)) {
                    EXPECT_EQ(control_->bonusList[i], BonusTypes::GRENADE);
                    ++grenades;
                }
            }
            // Holds in each case, even with nothing unlocked: the carriers' grenades come neither
            // from the pool nor out of the random drops' limit.
            EXPECT_EQ(grenades, 4) << "grenade bonuses need no unlocking";
            std::vector<BonusTypes> random = RandomBonuses();
            EXPECT_EQ(random.size(), c.randomCount);
            for (BonusTypes b : random) {
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), b), c.allowed.end()) << Name(b);
            }
        }
    }
}

// ---------------------------------------------------------------- dropping

TEST_F(BonusTest, GoldInACountryWorthAThousandGivesThreeToFivePercent) {
    Unlock(UNLOCKABLE);
    // The plan fills countryGolds from the country's data, so it has to run before the first gold
    // is dropped.
    Plan(1);
    ASSERT_EQ(control_->countryGolds, 1000);
    std::set<int> values;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding before each drop ties one value to one seed. Forty seeds are enough for all
        // three percentages to turn up, which the comparison of whole sets requires.
        engine::SharedRandom().InitState(seed);
        Game::BonusItem* item = Drop(BonusTypes::GOLD, Vec3(static_cast<float>(seed), 0, 0));
        ASSERT_NE(item, nullptr);
        values.insert(item->Value);
        EXPECT_EQ(item->GrenadeCount, 0);
    }
    EXPECT_EQ(values, (std::set<int>{30, 40, 50}));

    // The division comes after the multiplication: 3 % of 190 is 5, not 3 x (190 / 100) = 3.
    control_->countryGolds = 190;
    std::set<int> small;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::SharedRandom().InitState(seed);
        small.insert(Drop(BonusTypes::GOLD)->Value);
    }
    // The other two percentages round down as well: 4 % is 760 / 100 = 7 and 5 % is 950 / 100 = 9.
    EXPECT_EQ(small, (std::set<int>{5, 7, 9}));
}

TEST_F(BonusTest, EveryKindDropsItsOwnItemUnrotatedWhereTheEnemyDied) {
    for (BonusTypes type : DROPPABLE) {
        SCOPED_TRACE(Name(type));
        const Vec3 at(1.5f, 0.0f, -2.0f);
        Game::BonusItem* item = Drop(type, at, 3);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->bonusType, type) << "the template decides the kind";
        // The count is stored on the item whatever its kind, so 3 is expected on a shield too.
        EXPECT_EQ(item->GrenadeCount, 3);
        // Gold is left out because its value comes from the country's gold and a random draw,
        // neither of which is fixed in this test.
        if (type != BonusTypes::GOLD) {
            EXPECT_EQ(item->Value, 0);
        }
        engine::Object& o = item->GetGameObject();
        EXPECT_EQ(o.GetTransform().Position(), at);
        EXPECT_EQ(o.GetTransform().Rotation(), engine::QUAT_IDENTITY);
        // Only the hero can collect it: a trigger on the bonus layer.
        EXPECT_EQ(o.Layer(), Scenes::BattleLayers::BONUS);
        auto* trigger = o.GetComponent<engine::SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        ASSERT_NE(item->floatingText, nullptr);
        EXPECT_FALSE(item->floatingText->GetGameObject().ActiveSelf()) << "the text waits for a gold pick-up";
        Engine().Destroy(&o);
    }
    const auto& layers = Engine().GetLayers();
    // Goes through every layer, the bonus layer itself included, so two items lying on the same
    // spot must not touch each other either.
    for (int other = 0; other < engine::Layers::COUNT; ++other) {
        EXPECT_EQ(layers.Collides(Scenes::BattleLayers::BONUS, other), other == Scenes::BattleLayers::HERO)
            << other;
    }
}

TEST_F(BonusTest, AKindWithoutATemplateDropsNothingAndSaysSo) {
    // Templates are looked up by the index of the kind, so clearing one slot disables only that
    // kind.
    control_->bonusTemplates[Constants::EnumIndex(BonusTypes::SHIELD)] = nullptr;
    control_->empTemplate = nullptr;
    // Counted just before the failing calls; an equal count afterwards shows that no half-built
    // object is left behind.
    const size_t objects = Engine().ObjectCount();
    engine::LogCapture log;
    EXPECT_EQ(Drop(BonusTypes::SHIELD), nullptr);
    EXPECT_EQ(Drop(BonusTypes::NONE), nullptr);
    EXPECT_EQ(control_->CreateEMP(Vec3(0.0f)), nullptr);
    EXPECT_EQ(Engine().ObjectCount(), objects);
    // One warning for each of the three refused calls. The capture starts after the set-up, so
    // earlier messages are not counted.
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::WARNING);
    EXPECT_TRUE(log.Contains("SHIELD"));
    EXPECT_NE(Drop(BonusTypes::GOLD), nullptr) << "the other kinds still drop";
}

// ---------------------------------------------------------------- an item's life

TEST_F(BonusTest, AnItemGrowsStaysItsHideTimeThenShrinksAway) {
    // Seconds an item stays at full size. Growing and shrinking take 0.2 s each on top, so a
    // grenade box with 10 s is gone after 10.4 s.
    const std::pair<BonusTypes, double> hideTimes[] = {
        {BonusTypes::SHIELD, 30.0},        {BonusTypes::FAST_WALK, 20.0}, {BonusTypes::FREEZE_ALL, 80.0},
        {BonusTypes::STRONG_BULLET, 25.0}, {BonusTypes::GHOST_EYE, 25.0}, {BonusTypes::GRENADE, 10.0},
        {BonusTypes::GOLD, 20.0},
    };
    for (const auto& [type, hide] : hideTimes) {
        SCOPED_TRACE(Name(type));
        Game::BonusItem* item = Drop(type);
        ASSERT_NE(item, nullptr);
        engine::Ref<engine::Object> object = &item->GetGameObject();
        const Vec3 full = item->FullScale();
        ASSERT_GT(full.x, 0.0f);
        // Size as a share of the full scale, so the same numbers fit every template. It reads
        // through the object and may only be called while that exists.
        auto scale = [&] { return object->GetTransform().LocalScale().x / full.x; };
        EXPECT_EQ(scale(), 0.0f) << "never seen at full size before growing";
        Frames(1);  // its life starts with its first frame
        const double born = Now();
        EXPECT_NEAR(scale(), 0.0f, 1e-4f);
        // Halfway through the 0.2 s of growing, so half the size is expected.
        RunUntil(born + 0.1);
        EXPECT_NEAR(scale(), 0.5f, 1e-3f);
        RunUntil(born + 0.2);
        EXPECT_NEAR(scale(), 1.0f, 1e-4f);
        // Frames of 0.1 s shorten the long wait: about 300 frames for the shield's 30 s instead of
        // 1800. The run stops 0.05 s early so that a coarse frame does not reach into the
        // shrinking.
        RunUntil(born + 0.2 + hide - 0.05, 0.1f);
        ASSERT_TRUE(object);
        EXPECT_EQ(scale(), 1.0f);
        RunUntil(born + 0.2 + hide + 0.1);
        // The tolerance is wide because the shrinking may start up to a frame late, and one frame
        // of 1/60 s is already 0.083 of the 0.2 s.
        EXPECT_NEAR(scale(), 0.5f, 0.1f);
        // One frame before the end, about 0.083 of the size is left, which stays below the 0.2
        // checked here even if the shrinking lags by a frame.
        RunUntil(born + 0.4 + hide - 1.0 / 60.0);
        ASSERT_TRUE(object) << "still shrinking";
        EXPECT_LT(scale(), 0.2f);
        // The first frame reaches the end of the shrinking, and the second leaves room for an end
        // that falls just after a frame.
        Frames(2);
        EXPECT_FALSE(object) << "gone once it has shrunk to nothing";
    }
}

// ---------------------------------------------------------------- pick-up

TEST_F(BonusTest, TheHeroWalkingIntoABonusGetsItsEffect) {
    struct Case {
        BonusTypes type;
        int grenades;
        // Receives the fixture for effects that leave through the hooks or the bar, the hero for
        // effects kept on the hero, and the grenades held before the pick-up.
        std::function<void(BonusTest&, HeroControl::Hero&, int grenadesBefore)> check;
    };
    auto grenadesOf = [](HeroControl::Hero& h) {
        return h.GetComponent<HeroControl::WeaponControl>()->Data(Constants::WeaponTypesHero::GRENADE).COUNT;
    };
    const Case cases[] = {
        {BonusTypes::SHIELD, 0, [](BonusTest&, HeroControl::Hero& h, int) { EXPECT_TRUE(h.isShieldActive); }},
        {BonusTypes::FAST_WALK, 0,
         [](BonusTest&, HeroControl::Hero& h, int) { EXPECT_TRUE(h.isFastWalkEnable); }},
        {BonusTypes::FREEZE_ALL, 0,
         [](BonusTest& t, HeroControl::Hero&, int) {
             EXPECT_EQ(t.freezes_, std::vector<float>{Constants::BonusConstants::FREEZE_ALL_EFFECT_DURATION});
         }},
        {BonusTypes::STRONG_BULLET, 0,
         [](BonusTest&, HeroControl::Hero& h, int) { EXPECT_TRUE(h.isStrongBullet); }},
        {BonusTypes::GHOST_EYE, 0,
         [](BonusTest& t, HeroControl::Hero&, int) { EXPECT_EQ(t.ghostButtons_, 1); }},
        {BonusTypes::GRENADE, 3,
         [grenadesOf](BonusTest&, HeroControl::Hero& h, int before) {
             EXPECT_EQ(grenadesOf(h), before + 3);
         }},
        {BonusTypes::GOLD, 0, [](BonusTest& t, HeroControl::Hero&, int) { EXPECT_GT(t.bar_->BonusGold, 0); }},
    };
    // Set directly because this test makes no plan; the gold case needs a value above zero.
    control_->countryGolds = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.type));
        // All kinds share one fixture, so the records are emptied and a new hero is made for each,
        // otherwise an effect of the previous kind could satisfy the check.
        freezes_.clear();
        ghostButtons_ = 0;
        bar_->BonusGold = 0;
        HeroControl::Hero& hero = AddHero(Vec3(-4.0f, 0.0f, 0.0f));
        const int grenadesBefore = grenadesOf(hero);
        Game::BonusItem* item = Drop(c.type, Vec3(0.0f), c.grenades);
        engine::Ref<engine::Object> object = &item->GetGameObject();
        // A quarter of a second is longer than the 0.2 s of growing, so the hero meets an item of
        // full size.
        Frames(15);
        ASSERT_TRUE(object) << "nobody touched it yet";
        EXPECT_FALSE(item->IsCollected());
        // The walk takes 3 s and the shortest stay of an item is 10 s, so an item that is gone
        // afterwards was collected and did not run out of time.
        Walk(hero, Vec3(0.0f));
        EXPECT_FALSE(object) << "collected and gone";
        c.check(*this, hero, grenadesBefore);
        Engine().Destroy(&hero.GetGameObject());
        // A freeze leaves an EMP that may still be alive when the walk ends. Named returns its own
        // list, so destroying the objects does not disturb the loop.
        for (engine::Object* o : Named("EMP"))
            Engine().Destroy(o);
        Frames(1);
    }
}

TEST_F(BonusTest, GoldAddsToTheWarsBonusGoldAndShowsPlusValueForTwoSeconds) {
    HeroControl::Hero& hero = AddHero();
    bar_->BonusGold = 15;
    engine::SharedRandom().InitState(3);
    control_->countryGolds = 1000;
    Game::BonusItem* item = Drop(BonusTypes::GOLD, Vec3(2.0f, 0.0f, 1.0f));
    const int value = item->Value;
    // Held separately, because after the pick-up the item can no longer be asked for its text.
    engine::Ref<engine::Object> text = &item->floatingText->GetGameObject();
    Frames(3);  // picked up while still growing: the text still shows at its full size
    ASSERT_TRUE(StepOnto(hero, item));
    const double picked = Now();
    // The bar starts at 15 to show that the value is added and does not replace what was there.
    EXPECT_EQ(bar_->BonusGold, 15 + value);
    ASSERT_EQ(CountSound(Constants::WarSoundIndex::GOLD), 1);
    // The reference points into the vector and is read before any further frame, since another
    // recorded sound could move the elements.
    const Sound& gold = *std::find_if(sounds_.begin(), sounds_.end(), [](const Sound& s) {
        return s.sound == Constants::WarSoundIndex::GOLD;
    });
    EXPECT_FLOAT_EQ(gold.volume, 0.3f);
    EXPECT_FLOAT_EQ(gold.pitch, 1.0f);
    ASSERT_TRUE(text) << "the text leaves the item";
    // Without a parent the text does not go down with the item it came from.
    EXPECT_EQ(text->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(text->ActiveInHierarchy());
    EXPECT_EQ(text->GetComponent<engine::TextMesh>()->text, "+" + std::to_string(value));
    EXPECT_NEAR(text->GetTransform().Position().x, 2.0f, 1e-4f);
    // Three frames into its life the item has only about a sixth of its size, so a text that kept
    // the item's scale would be far below 1.
    EXPECT_NEAR(text->GetTransform().LossyScale().x, 1.0f, 1e-4f);
    RunUntil(picked + 1.95);
    EXPECT_TRUE(text);
    RunUntil(picked + 2.05);
    EXPECT_FALSE(text);
}

TEST_F(BonusTest, ABonusIsCollectedOnceThoughTheHeroTouchesItTwiceInOneStep) {
    HeroControl::Hero& hero = AddHero();
    // A second collider on the hero meets the item in the same step as the first.
    {
        engine::Engine::ConstructionScope scope(Engine());
        engine::Object& extra = Engine().CreateObject("Backpack", &hero.GetTransform());
        // Bonuses collide with the hero layer only, so the extra collider has to be on it to count
        // as a touch.
        extra.SetLayer(Scenes::BattleLayers::HERO);
        extra.GetTransform().SetLocalPosition(Vec3(0.0f, 0.6f, 0.0f));
        extra.AddComponent<engine::SphereCollider>(0.4f);
    }
    control_->countryGolds = 1000;
    Game::BonusItem* item = Drop(BonusTypes::GOLD, Vec3(0.0f), 0);
    const int value = item->Value;
    Frames(15);
    // Stepping straight onto it makes both colliders enter together.
    ASSERT_TRUE(StepOnto(hero, item));
    Frames(2);
    EXPECT_EQ(bar_->BonusGold, value);
    EXPECT_EQ(CountSound(Constants::WarSoundIndex::GOLD), 1);
    // Checked while the text still has most of its two seconds left, and before the grenade box is
    // dropped, as every kind brings a floatingText of its own.
    EXPECT_EQ(Named("Floating Text").size(), 1u);

    // Grenades are handed over once too.
    auto& grenades =
        hero.GetComponent<HeroControl::WeaponControl>()->Data(Constants::WeaponTypesHero::GRENADE).COUNT;
    // A reference to the hero's own counter, so the later check sees the change. From zero, one
    // hand-over gives 2 and a double one would give 4.
    grenades = 0;
    Game::BonusItem* box = Drop(BonusTypes::GRENADE, Vec3(3.0f, 0.0f, 0.0f), 2);
    Frames(15);
    ASSERT_TRUE(StepOnto(hero, box));
    Frames(2);
    EXPECT_EQ(grenades, 2);
}

TEST_F(BonusTest, FreezeAllMakesAnEmpOneUnitUpThatIsGoneAfterTwoSeconds) {
    HeroControl::Hero& hero = AddHero();
    const Vec3 at(1.0f, 0.0f, 2.0f);
    Game::BonusItem* item = Drop(BonusTypes::FREEZE_ALL, at);
    Frames(15);
    EXPECT_TRUE(Named("EMP").empty());
    ASSERT_TRUE(StepOnto(hero, item));
    const double made = Now();
    std::vector<engine::Object*> emps = Named("EMP");
    ASSERT_EQ(emps.size(), 1u);
    engine::Ref<engine::Object> emp = emps.front();
    // One unit above the item, which is (1, 1, 2) here.
    EXPECT_EQ(emp->GetTransform().Position(), at + engine::VEC3_UP);
    RunUntil(made + 1.95);
    EXPECT_TRUE(emp);
    RunUntil(made + 2.05);
    EXPECT_FALSE(emp);
}

// Remembers every trigger it meets.
struct TriggerLog : engine::Component {
    std::vector<std::string> entered;
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.GetGameObject().Name()); }
};

TEST_F(BonusTest, AnEnemyWalkingThroughABonusLeavesItForTheHero) {
    Game::BonusItem* item = Drop(BonusTypes::SHIELD, Vec3(0.0f));
    engine::Ref<engine::Object> object = &item->GetGameObject();
    TriggerLog* log = nullptr;
    engine::Rigidbody* body = nullptr;
    {
        engine::Engine::ConstructionScope scope(Engine());
        engine::Object& enemy = Engine().CreateObject("Enemy");
        enemy.SetTag("Enemy");
        enemy.SetLayer(Scenes::BattleLayers::ENEMY);
        enemy.GetTransform().SetPosition(Vec3(-3.0f, 0.0f, 0.0f));
        body = &enemy.AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        body->useGravity = false;
        enemy.AddComponent<engine::CapsuleCollider>(0.35f, 1.6f).SetCenter(Vec3(0.0f, 0.85f, 0.0f));
        log = &enemy.AddComponent<TriggerLog>();
    }
    Frames(15);
    // Through the item and out the other side, in small steps.
    for (int i = 1; i <= 60; ++i) {
        // From x = -3 to x = 3 in steps of 0.1, less than the capsule's radius of 0.35, so the
        // enemy cannot jump over the item. The 120 frames take 2 s, well within the shield's 30 s.
        body->MovePosition(Vec3(-3.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f));
        Frames(2);
    }
    // Proves that the enemy really crossed the item; if it had been stuck, the empty log below
    // would say nothing.
    EXPECT_GT(body->Position().x, 2.9f);
    ASSERT_TRUE(object);
    EXPECT_FALSE(item->IsCollected());
    EXPECT_TRUE(log->entered.empty()) << "the bonus layer does not meet the enemy layer";

    // The hero comes along the other axis, while the enemy stands at x = 3, out of its way.
    HeroControl::Hero& hero = AddHero(Vec3(0.0f, 0.0f, -4.0f));
    Walk(hero, Vec3(0.0f));
    EXPECT_FALSE(object);
    EXPECT_TRUE(hero.isShieldActive);
}
