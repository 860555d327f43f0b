#include "data/BalanceValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <sstream>

#include "data/BalanceFields.h"
#include "data/BalanceLimits.h"
#include "data/UpgradeQuantities.h"
#include "engine/core/AssetFolder.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/GameConstants.h"

namespace GameData {

namespace {

using Constants::GameConstants;
using nlohmann::json;

// Serves as the least number of countries, as the bound of the hero's country index, and as the
// index from which army totals are no longer checked.
constexpr int TARGETS = GameConstants::TOTAL_TARGET_COUNTRY;

// Gives the JSON type and the value, for example "string "abc"". A dump above 40 characters is cut
// to 37 plus "...", so a large array or object cannot flood the message.
std::string Describe(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

// Appends to a vector it does not own, which must outlive it. Validate hands it the problem list
// of the report it returns.
class Problems {
public:
    explicit Problems(std::vector<DataProblem>& out) : out_(out) {}

    void Add(std::string member, int index, std::string country, std::string field, std::string message) {
        out_.push_back({std::move(member), index, std::move(country), std::move(field), std::move(message)});
    }
    size_t Count() const { return out_.size(); }

private:
    std::vector<DataProblem>& out_;
};

// Reads one entry field by field; every missing or mistyped field is a problem.
template <class T>
bool ReadEntry(const json& entry, T& out, std::string_view member, int index, const std::string& country,
               Problems& problems) {
    // Cleared only through report below. Reading goes on after a bad field, so one run lists all
    // bad fields of the entry; the bad ones keep the value they had in out.
    bool ok = true;
    for (const auto& field : BalanceFields<T>()) {
        const std::string name(field.name);
        auto report = [&](const std::string& message) {
            problems.Add(std::string(member), index, country, name, message);
            ok = false;
        };
        auto it = entry.find(name);
        if (it == entry.end()) {
            report("missing");
            continue;
        }
        const json& value = *it;
        switch (field.kind) {
            // The range is tested on the 64-bit value before narrowing, because 4294967297 would
            // otherwise turn into 1. Non-negative parsed integers are stored as unsigned and
            // negative ones as signed, hence two branches. A number written as 5.0 is a float in
            // JSON terms and is refused.
            case BalanceField<T>::Kind::INT: {
                bool fits = false;
                if (value.is_number_unsigned()) {
                    fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
                } else if (value.is_number_integer()) {
                    auto v = value.get<int64_t>();
                    fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
                }
                if (!fits) {
                    // is_number_integer is also true for unsigned values, so both branches above
                    // get the range message and only other types get the type message.
                    report(value.is_number_integer() ? "integer " + value.dump() + " is out of range"
                                                     : "must be an integer, found " + Describe(value));
                    // Leaves the switch only; the loop goes on with the next field.
                    break;
                }
                out.*field.intMember = value.get<int>();
                break;
            }
            case BalanceField<T>::Kind::FLOAT: {
                // Integers are accepted here too, so a speed may be written as 12 or 12.0.
                if (!value.is_number()) {
                    report("must be a number, found " + Describe(value));
                    break;
                }
                double v = value.get<double>();
                // Must come before the cast: converting a double beyond float's range, such as
                // 1e39, is undefined.
                if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
                    report("number " + value.dump() + " is out of range");
                    break;
                }
                out.*field.floatMember = static_cast<float>(v);
                break;
            }
            case BalanceField<T>::Kind::STRING:
                if (!value.is_string()) {
                    report("must be a string, found " + Describe(value));
                    break;
                }
                out.*field.stringMember = value.get<std::string>();
                break;
        }
    }
    return ok;
}

// Reads a member array; `parsedOk` tells, per entry, whether every field was usable.
template <class T>
void ReadMember(const json& document, std::string_view member, size_t minimum, std::vector<T>& out,
                std::vector<bool>& parsedOk, Problems& problems) {
    const std::string name(member);
    auto it = document.find(name);
    // On this return and the next, out and parsedOk stay empty, which the later loops and
    // CheckFirst treat as nothing to check.
    if (it == document.end()) {
        problems.Add(name, -1, "", "", "missing");
        return;
    }
    if (!it->is_array()) {
        problems.Add(name, -1, "", "", "must be an array, found " + Describe(*it));
        return;
    }
    // A short array is reported but still read, so problems in the entries it does have show up in
    // the same run.
    if (it->size() < minimum) {
        problems.Add(name, -1, "", "",
                     "has " + std::to_string(it->size()) + " entries, at least " + std::to_string(minimum) +
                         " needed");
    }
    // Both vectors get the array's length and bad entries keep their place. Position i therefore
    // means the same entry in the document, in out and in parsedOk, which the RANK check depends
    // on. An entry with parsedOk false may be only partly filled.
    out.resize(it->size());
    parsedOk.assign(it->size(), false);
    for (size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const int index = static_cast<int>(i);
        if (!entry.is_object()) {
            problems.Add(name, index, "", "", "must be an object, found " + Describe(entry));
            continue;
        }
        std::string country;
        // Looked up ahead of the field loop so that a problem in any field can name its country,
        // whatever the field order. Without a usable NAME it stays empty and the problem text
        // leaves it out.
        if (auto n = entry.find("NAME"); n != entry.end() && n->is_string()) country = n->get<std::string>();
        parsedOk[i] = ReadEntry(entry, out[i], member, index, country, problems);
    }
}

// Value checks for one entry; each adds a problem naming the field.
class EntryCheck {
public:
    // Carries the location shared by all problems of one entry, so each check only needs the field
    // and its value. The checks report and return nothing; a caller that depends on a result has
    // to test the value itself, as CheckCountry does with countsOk.
    EntryCheck(Problems& problems, std::string member, int index, std::string country)
        : problems_(problems), member_(std::move(member)), index_(index), country_(std::move(country)) {}

    void Fail(std::string field, std::string message) {
        problems_.Add(member_, index_, country_, std::move(field), std::move(message));
    }
    void AtLeast(std::string_view field, int value, int minimum) {
        if (value < minimum)
            Fail(std::string(field),
                 "is " + std::to_string(value) + ", must be at least " + std::to_string(minimum));
    }
    void AtMost(std::string_view field, int value, int maximum) {
        if (value > maximum)
            Fail(std::string(field),
                 "is " + std::to_string(value) + ", must be at most " + std::to_string(maximum));
    }
    void Positive(std::string_view field, float value) {
        // Written as a negated comparison so that NaN, for which every ordering comparison is
        // false, fails as well.
        if (!(value > 0.0f)) {
            // A stream prints -0.5 as "-0.5", where std::to_string would give "-0.500000".
            std::ostringstream text;
            text << "is " << value << ", must be above 0";
            Fail(std::string(field), text.str());
        }
    }
    // Searches the enum's entry list rather than comparing with a lowest and highest value, so a
    // number falling in a gap between enumerators is refused too.
    template <Constants::NamedEnum E>
    void EnumValue(std::string_view field, int value) {
        for (const auto& entry : Constants::EnumTraits<E>::ENTRIES) {
            if (static_cast<int>(entry.value) == value) return;
        }
        Fail(std::string(field), "is " + std::to_string(value) + ", not a value of " + EnumRange<E>());
    }

private:
    // Lists the allowed values for the message as number and name pairs, in the form "(0 A, 1 B)".
    template <Constants::NamedEnum E>
    static std::string EnumRange() {
        std::string text;
        for (const auto& entry : Constants::EnumTraits<E>::ENTRIES) {
            if (!text.empty()) text += ", ";
            text += std::to_string(static_cast<int>(entry.value)) + " " + std::string(entry.name);
        }
        return "(" + text + ")";
    }

    Problems& problems_;
    std::string member_;
    int index_;
    std::string country_;
};

// Names are keys of the online database and of the globe's meshes.
std::string NameProblem(const std::string& name) {
    // Returns the first broken rule, or an empty string for a good name. This test must stay
    // first, since front() and back() need a non-empty string.
    if (name.empty()) return "must not be empty";
    if (name.front() == ' ' || name.back() == ' ') return "must not begin or end with a space";
    // Unsigned, because the bytes of non-ASCII UTF-8 letters are negative where char is signed and
    // would then count as control characters below 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return "must not hold control characters";
        if (std::string_view(".#$[]/").find(static_cast<char>(c)) != std::string_view::npos)
            return "must not hold any of . # $ [ ] / (it names an online node)";
    }
    return {};
}

// Sane maxima: far above any real balance, low enough that no sum of them
// overflows and no war, purse or upgrade table becomes absurd.
constexpr int MAX_SOLDIERS = 10000;
constexpr int MAX_GOLD = 10000000;
constexpr int MAX_COUNT = 10000;
constexpr int MAX_UPGRADE_STEPS = 1000;

void CheckCountry(const Country& c, int index, Problems& problems, int spawnLimit) {
    EntryCheck check(problems, "Countries", index, c.NAME);
    if (std::string why = NameProblem(c.NAME); !why.empty()) check.Fail("NAME", why);
    check.EnumValue<Constants::WeatherTypes>("WEATHER", c.WEATHER);
    check.EnumValue<Constants::DayTimeTypes>("DAY_TIME", c.DAY_TIME);
    check.EnumValue<Constants::GroundTypes>("GROUND_TYPE", c.GROUND_TYPE);
    check.AtLeast("OBSTACLE_COUNT", c.OBSTACLE_COUNT, 0);
    check.AtMost("OBSTACLE_COUNT", c.OBSTACLE_COUNT, MAX_COUNT);
    check.AtLeast("GOLD", c.GOLD, 0);
    check.AtMost("GOLD", c.GOLD, MAX_GOLD);

    const std::pair<std::string_view, int> soldiers[] = {
        {"ROOKIE", c.ROOKIE},       {"NORMAL", c.NORMAL},
        {"FREEZER", c.FREEZER},     {"LOCKER", c.LOCKER},
        {"FLASHBANG", c.FLASHBANG}, {"EXPERT", c.EXPERT},
        {"SMOKER", c.SMOKER},       {"EXPERT_HEAL", c.EXPERT_HEAL},
        {"SNIPER", c.SNIPER},       {"GHOST", c.GHOST},
        {"BOSS", c.BOSS},
    };
    bool countsOk = true;
    for (const auto& [field, value] : soldiers) {
        if (value < 0 || value > MAX_SOLDIERS) countsOk = false;
        check.AtLeast(field, value, 0);
        check.AtMost(field, value, MAX_SOLDIERS);
    }
    check.AtLeast("SINGLE_SHOT_MULTI_SHOT_PERCENT", c.SINGLE_SHOT_MULTI_SHOT_PERCENT, 0);
    check.AtMost("SINGLE_SHOT_MULTI_SHOT_PERCENT", c.SINGLE_SHOT_MULTI_SHOT_PERCENT, 100);
    check.AtLeast("GRENADE_SOLDIER", c.GRENADE_SOLDIER, 0);
    check.AtMost("GRENADE_SOLDIER", c.GRENADE_SOLDIER, MAX_SOLDIERS);
    check.AtLeast("SMOKER_BOMB", c.SMOKER_BOMB, 0);
    check.AtMost("SMOKER_BOMB", c.SMOKER_BOMB, MAX_COUNT);
    const std::pair<std::string_view, int> bonuses[] = {
        {"BONUS_FREEZE_ALL", c.BONUS_FREEZE_ALL},       {"BONUS_FAST_WALK", c.BONUS_FAST_WALK},
        {"BONUS_STRONG_BULLET", c.BONUS_STRONG_BULLET}, {"BONUS_SHIELD", c.BONUS_SHIELD},
        {"BONUS_GHOST_EYE", c.BONUS_GHOST_EYE},         {"BONUS_GOLD", c.BONUS_GOLD},
    };
    for (const auto& [field, value] : bonuses) {
        check.AtLeast(field, value, 0);
        check.AtMost(field, value, MAX_COUNT);
    }
    const std::pair<std::string_view, int> speeds[] = {
        {"ROOKIE_SPEED", c.ROOKIE_SPEED},       {"NORMAL_SPEED", c.NORMAL_SPEED},
        {"FREEZER_SPEED", c.FREEZER_SPEED},     {"LOCKER_SPEED", c.LOCKER_SPEED},
        {"FLASHBANG_SPEED", c.FLASHBANG_SPEED}, {"EXPERT_SPEED", c.EXPERT_SPEED},
        {"SMOKER_SPEED", c.SMOKER_SPEED},       {"EXPERT_HEAL_SPEED", c.EXPERT_HEAL_SPEED},
        {"SNIPER_SPEED", c.SNIPER_SPEED},       {"GHOST_SPEED", c.GHOST_SPEED},
        {"BOSS_SPEED", c.BOSS_SPEED},
    };
    for (const auto& [field, value] : speeds)
        check.AtLeast(field, value, 1);
    check.AtLeast("HAND_GUN_BULLET", c.HAND_GUN_BULLET, 1);
    check.AtLeast("MACHINE_GUN_BULLET", c.MACHINE_GUN_BULLET, 1);
    check.AtLeast("SNIPER_BULLET", c.SNIPER_BULLET, 1);
    check.Positive("HAND_GUN_BULLET_SPEED", c.HAND_GUN_BULLET_SPEED);
    check.Positive("MACHINE_GUN_BULLET_SPEED", c.MACHINE_GUN_BULLET_SPEED);
    check.Positive("SNIPER_GUN_BULLET_SPEED", c.SNIPER_GUN_BULLET_SPEED);
    check.Positive("FREEZE_GUN_BULLET_SPEED", c.FREEZE_GUN_BULLET_SPEED);
    check.Positive("LOCKER_GUN_BULLET_SPEED", c.LOCKER_GUN_BULLET_SPEED);
    check.Positive("FLASHBAG_GUN_BULLET_SPEED", c.FLASHBAG_GUN_BULLET_SPEED);
    check.AtLeast("REMEMBER_TIME", c.REMEMBER_TIME, 1);
    check.AtLeast("SNIPER_REMEMBER_TIME", c.SNIPER_REMEMBER_TIME, 1);

    // Countries past the targets are never fought; their armies need not add up.
    if (index >= TARGETS) return;

    if (c.RANK != index + 1)
        check.Fail("RANK", "is " + std::to_string(c.RANK) + ", the country at power index " +
                               std::to_string(index) + " has rank " + std::to_string(index + 1));
    check.AtLeast("TOTAL_SOLDIER", c.TOTAL_SOLDIER, 1);
    check.AtMost("TOTAL_SOLDIER", c.TOTAL_SOLDIER, MAX_SOLDIERS);
    if (!countsOk || c.TOTAL_SOLDIER < 1 || c.TOTAL_SOLDIER > MAX_SOLDIERS) return;

    int64_t sum = 0;
    for (const auto& entry : soldiers)
        sum += entry.second;
    if (sum != c.TOTAL_SOLDIER) {
        check.Fail("TOTAL_SOLDIER", "is " + std::to_string(c.TOTAL_SOLDIER) +
                                        " but the soldier counts add up to " + std::to_string(sum));
        return;
    }

    const int withoutBoss = c.TOTAL_SOLDIER - c.BOSS;
    const int special = c.FREEZER + c.LOCKER + c.FLASHBANG + c.SMOKER + c.SNIPER;
    // Special soldiers take places 5 .. W-2 of the W ordinary places.
    if (special > 0 && special > withoutBoss - 6) {
        check.Fail("FREEZER+LOCKER+FLASHBANG+SMOKER+SNIPER",
                   std::to_string(special) + " special soldiers do not fit: a war of " +
                       std::to_string(withoutBoss) + " soldiers besides bosses has room for " +
                       std::to_string(std::max(0, withoutBoss - 6)) + " (places 5 to " +
                       std::to_string(withoutBoss - 2) + ")");
    }
    const int grenadeCapable = c.ROOKIE + c.NORMAL + c.EXPERT + c.EXPERT_HEAL + c.GHOST;
    if (c.GRENADE_SOLDIER > grenadeCapable) {
        check.Fail("GRENADE_SOLDIER",
                   "is " + std::to_string(c.GRENADE_SOLDIER) + ", more than the " +
                       std::to_string(grenadeCapable) +
                       " soldiers who can throw grenades (ROOKIE, NORMAL, EXPERT, EXPERT_HEAL, GHOST)");
    }
    if (withoutBoss > 0 || c.BOSS > 0) {
        std::vector<int> sizes = BalanceLimits::AttackSizes(withoutBoss, c.BOSS);
        int largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
        if (largest > spawnLimit) {
            bool bossAttack = c.BOSS > 0 && c.BOSS == largest;
            check.Fail(bossAttack ? "BOSS" : "TOTAL_SOLDIER",
                       "an attack of " + std::to_string(largest) + " soldiers needs more than the " +
                           std::to_string(spawnLimit) + " spawn points away from the hero on a 16:9 screen");
        }
    }
    if (index == TARGETS - 1) {
        // The first battle fights three soldiers with this army's other counts.
        for (const auto& [field, value] : soldiers) {
            if (field != "ROOKIE" && value != 0)
                check.Fail(std::string(field),
                           "is " + std::to_string(value) +
                               ", the first target's army must be rookies only (the first "
                               "battle reuses it)");
        }
    }
}

void CheckHero(const Hero& h, Problems& problems) {
    EntryCheck check(problems, "Hero", 0, "");
    check.AtLeast("CURRENT_COUNTRY_INDEX", h.CURRENT_COUNTRY_INDEX, 0);
    check.AtMost("CURRENT_COUNTRY_INDEX", h.CURRENT_COUNTRY_INDEX, TARGETS - 1);
    check.AtLeast("LIFE_START", h.LIFE_START, 1);
    check.AtLeast("LIFE_MAX", h.LIFE_MAX, h.LIFE_START);
    check.AtLeast("LIFE_SINGLE_UPGRADE_VALUE", h.LIFE_SINGLE_UPGRADE_VALUE, 1);
    check.AtLeast("SPEED_START", h.SPEED_START, 1);
    check.AtLeast("SPEED_MAX", h.SPEED_MAX, h.SPEED_START);
    check.AtLeast("SPEED_SINGLE_UPGRADE_VALUE", h.SPEED_SINGLE_UPGRADE_VALUE, 1);
    check.AtLeast("GRENADE_CAPACITY_START", h.GRENADE_CAPACITY_START, 0);
    check.AtLeast("GRENADE_CAPACITY_MAX", h.GRENADE_CAPACITY_MAX, h.GRENADE_CAPACITY_START);
    check.AtLeast("GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE", h.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE, 1);
    check.AtLeast("MINE_CAPACITY_START", h.MINE_CAPACITY_START, 0);
    check.AtLeast("MINE_CAPACITY_MAX", h.MINE_CAPACITY_MAX, h.MINE_CAPACITY_START);
    check.AtLeast("MINE_CAPACITY_SINGLE_UPGRADE_VALUE", h.MINE_CAPACITY_SINGLE_UPGRADE_VALUE, 1);
    // The training battle puts weapons into slots 1 and 2.
    check.AtLeast("WEAPON_SLOT_OPENED_MAX", h.WEAPON_SLOT_OPENED_MAX, 3);
    check.AtMost("WEAPON_SLOT_OPENED_MAX", h.WEAPON_SLOT_OPENED_MAX, 10);
    check.AtLeast("LIFE_UPGRADE_PRICE", h.LIFE_UPGRADE_PRICE, 0);
    check.AtLeast("SPEED_UPGRADE_PRICE", h.SPEED_UPGRADE_PRICE, 0);
    check.AtLeast("WEAPON_SLOT_UPGRADE_PRICE", h.WEAPON_SLOT_UPGRADE_PRICE, 0);
    check.AtLeast("GRENADE_UPGRADE_PRICE", h.GRENADE_UPGRADE_PRICE, 0);
    check.AtLeast("MINE_UPGRADE_PRICE", h.MINE_UPGRADE_PRICE, 0);
    check.AtLeast("UNLOCK_SKIN_PRICE", h.UNLOCK_SKIN_PRICE, 0);
    const std::pair<std::string_view, int> prices[] = {
        {"LIFE_UPGRADE_PRICE", h.LIFE_UPGRADE_PRICE},       {"SPEED_UPGRADE_PRICE", h.SPEED_UPGRADE_PRICE},
        {"WEAPON_SLOT_UPGRADE_PRICE", h.WEAPON_SLOT_UPGRADE_PRICE}, {"GRENADE_UPGRADE_PRICE", h.GRENADE_UPGRADE_PRICE},
        {"MINE_UPGRADE_PRICE", h.MINE_UPGRADE_PRICE},       {"UNLOCK_SKIN_PRICE", h.UNLOCK_SKIN_PRICE},
    };
    for (const auto& [field, value] : prices) check.AtMost(field, value, MAX_GOLD);
    // Each upgrade table holds a sane number of steps.
    auto steps = [&](std::string_view field, int start, int max, int step) {
        if (step > 0 && max >= start && (static_cast<int64_t>(max) - start) / step > MAX_UPGRADE_STEPS)
            check.Fail(std::string(field), "makes more than " + std::to_string(MAX_UPGRADE_STEPS) + " upgrades");
    };
    steps("LIFE_SINGLE_UPGRADE_VALUE", h.LIFE_START, h.LIFE_MAX, h.LIFE_SINGLE_UPGRADE_VALUE);
    steps("SPEED_SINGLE_UPGRADE_VALUE", h.SPEED_START, h.SPEED_MAX, h.SPEED_SINGLE_UPGRADE_VALUE);
    steps("GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE", h.GRENADE_CAPACITY_START, h.GRENADE_CAPACITY_MAX,
          h.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE);
    steps("MINE_CAPACITY_SINGLE_UPGRADE_VALUE", h.MINE_CAPACITY_START, h.MINE_CAPACITY_MAX,
          h.MINE_CAPACITY_SINGLE_UPGRADE_VALUE);
}

template <class W>
void CheckWeapon(const W& w, std::string_view member, Problems& problems) {
    EntryCheck check(problems, std::string(member), 0, "");
    for (const StaticQuantity& q : UpgradeQuantities(w)) {
        const std::string name(q.name);
        if (q.isShrinking) {
            check.AtLeast(name + "_MIN", q.limit, 0);
            check.AtLeast(name + "_START", q.start, q.limit);
            check.AtMost(name + "_SINGLE_UPGRADE_VALUE", q.step, 0);
        } else {
            check.AtLeast(name + "_START", q.start, 1);
            check.AtLeast(name + "_MAX", q.limit, q.start);
            check.AtLeast(name + "_SINGLE_UPGRADE_VALUE", q.step, 0);
        }
    }
    if (TotalUpgradeCount(UpgradeQuantities(w)) > MAX_UPGRADE_STEPS)
        check.Fail("TOTAL_UPGRADE_COUNT", "the upgrade steps make more than " + std::to_string(MAX_UPGRADE_STEPS) +
                                              " upgrades");
    check.AtLeast("UPGRADE_PRICE", w.UPGRADE_PRICE, 0);
    check.AtMost("UPGRADE_PRICE", w.UPGRADE_PRICE, MAX_GOLD);
    check.AtLeast("BUY_PRICE", w.BUY_PRICE, 0);
    check.AtMost("BUY_PRICE", w.BUY_PRICE, MAX_GOLD);
    if constexpr (requires { w.BULLET_SPEED; }) check.AtLeast("BULLET_SPEED", w.BULLET_SPEED, 1);
    if constexpr (requires { w.DAMAGE; }) check.AtLeast("DAMAGE", w.DAMAGE, 0);
}

// Checks entry 0 only, which matches the index 0 the callers put into their problems; further
// entries are read but get no value checks. A missing, empty or badly read member is skipped, as
// reading has already reported what was wrong.
template <class T, class Check>
void CheckFirst(const std::vector<T>& entries, const std::vector<bool>& parsedOk, Check check) {
    if (!entries.empty() && !parsedOk.empty() && parsedOk[0]) check(entries[0]);
}

}  // namespace

// Builds the location from the parts that are set, for example "Countries[3] (Chile).GOLD: is -5,
// must be at least 0". Index -1 stands for the member as a whole, and an empty member for the
// document.
std::string DataProblem::Text() const {
    std::string where = member.empty() ? "document" : member;
    if (index >= 0) where += "[" + std::to_string(index) + "]";
    if (!country.empty()) where += " (" + country + ")";
    if (!field.empty()) where += "." + field;
    return where + ": " + message;
}

// Shows the first problem found and counts the rest: three problems give the first text followed
// by " (and 2 more)".
std::string BalanceReport::Summary() const {
    if (problems.empty()) return "no problems";
    std::string text = problems.front().Text();
    if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
    return text;
}

std::filesystem::path BalanceValidator::DefaultPath() {
    return engine::AssetFolder::Path("data/game_start_values.json");
}

BalanceReport BalanceValidator::Validate(const json& document) {
    BalanceReport report;
    Problems problems(report.problems);
    if (!document.is_object()) {
        problems.Add("", -1, "", "", "must be a JSON object, found " + Describe(document));
        return report;
    }
    RootObject& root = report.root;
    std::vector<bool> versionOk, countriesOk, heroOk, handOk, machineOk, shotOk, gaussOk, missileOk,
        grenadeOk, freezeOk, mineOk;
    ReadMember(document, "Version", 0, root.Version, versionOk, problems);
    ReadMember(document, "Countries", TARGETS, root.Countries, countriesOk, problems);
    ReadMember(document, "Hero", 1, root.Hero, heroOk, problems);
    ReadMember(document, "HandGun", 1, root.HandGun, handOk, problems);
    ReadMember(document, "MachineGun", 1, root.MachineGun, machineOk, problems);
    ReadMember(document, "ShotGun", 1, root.ShotGun, shotOk, problems);
    ReadMember(document, "GaussGun", 1, root.GaussGun, gaussOk, problems);
    ReadMember(document, "MissileRain", 1, root.MissileRain, missileOk, problems);
    ReadMember(document, "Grenade", 1, root.Grenade, grenadeOk, problems);
    ReadMember(document, "FreezeCircle", 1, root.FreezeCircle, freezeOk, problems);
    ReadMember(document, "Mine", 1, root.Mine, mineOk, problems);

    const int spawnLimit = BalanceLimits::SpawnPointsFarFromHero(BalanceLimits::CHECK_SCREEN_WIDTH,
                                                                 BalanceLimits::CHECK_SCREEN_HEIGHT);
    std::set<std::string> names;
    for (size_t i = 0; i < root.Countries.size(); ++i) {
        if (!countriesOk[i]) continue;
        const Country& country = root.Countries[i];
        if (!names.insert(country.NAME).second) {
            problems.Add("Countries", static_cast<int>(i), country.NAME, "NAME",
                         "the name is used by an earlier country; every country needs its own");
        }
        CheckCountry(country, static_cast<int>(i), problems, spawnLimit);
    }
    CheckFirst(root.Hero, heroOk, [&](const Hero& h) { CheckHero(h, problems); });
    CheckFirst(root.HandGun, handOk, [&](const HandGun& w) { CheckWeapon(w, "HandGun", problems); });
    CheckFirst(root.MachineGun, machineOk, [&](const MachineGun& w) {
        CheckWeapon(w, "MachineGun", problems);
        // The menu's weapon help has the player buy it with the first battle's gold.
        EntryCheck(problems, "MachineGun", 0, "")
            .AtMost("BUY_PRICE", w.BUY_PRICE, Constants::GameConstants::FIRST_BATTLE_GOLDS);
    });
    CheckFirst(root.ShotGun, shotOk, [&](const ShotGun& w) { CheckWeapon(w, "ShotGun", problems); });
    CheckFirst(root.GaussGun, gaussOk, [&](const GaussGun& w) { CheckWeapon(w, "GaussGun", problems); });
    CheckFirst(root.MissileRain, missileOk,
               [&](const MissileRain& w) { CheckWeapon(w, "MissileRain", problems); });
    CheckFirst(root.FreezeCircle, freezeOk,
               [&](const FreezeCircle& w) { CheckWeapon(w, "FreezeCircle", problems); });
    CheckFirst(root.Grenade, grenadeOk, [&](const Grenade& g) {
        EntryCheck check(problems, "Grenade", 0, "");
        check.AtLeast("IMPACT_RADIUS", g.IMPACT_RADIUS, 1);
        check.AtLeast("EXPLOSION_TIME", g.EXPLOSION_TIME, 0);
        check.AtLeast("BUY_PRICE", g.BUY_PRICE, 0);
        check.AtLeast("DAMAGE", g.DAMAGE, 0);
    });
    CheckFirst(root.Mine, mineOk, [&](const Mine& m) {
        EntryCheck check(problems, "Mine", 0, "");
        check.AtLeast("BUY_PRICE", m.BUY_PRICE, 0);
        check.AtLeast("DAMAGE", m.DAMAGE, 0);
    });
    return report;
}

namespace {
// The game and its embedded arena both check the shipped document at start:
// the second check of the same text is the first one's answer.
struct LastReport {
    std::mutex mutex;
    std::string text;
    BalanceReport report;
};
LastReport& Last() {
    static LastReport last;
    return last;
}
}  // namespace

BalanceReport BalanceValidator::ValidateText(std::string_view text) {
    LastReport& last = Last();
    {
        std::lock_guard<std::mutex> lock(last.mutex);
        if (!last.text.empty() && last.text == text) return last.report;
    }
    BalanceReport report = ValidateUnremembered(text);
    std::lock_guard<std::mutex> lock(last.mutex);
    last.text.assign(text);
    last.report = report;
    return report;
}

BalanceReport BalanceValidator::ValidateUnremembered(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        BalanceReport report;
        report.problems.push_back({"", -1, "", "", std::string("not valid JSON: ") + e.what()});
        return report;
    }
    return Validate(document);
}

BalanceReport BalanceValidator::ValidateFile(const std::filesystem::path& path) {
    engine::ReadResult read = engine::ReadFile(path);
    if (!read.Ok()) {
        BalanceReport report;
        // A missing file gets its own message with the path; for any other failed read the
        // reader's error text is passed on.
        std::string why = read.status == engine::ReadStatus::MISSING
                              ? "'" + path.string() + "' does not exist"
                              : read.error;
        report.problems.push_back({"", -1, "", "", "cannot be read: " + why});
        return report;
    }
    // The text is only viewed while read is alive, but the strings in the report are copies, so
    // the report may outlive the file's bytes.
    return ValidateText(read.bytes);
}

}  // namespace GameData
