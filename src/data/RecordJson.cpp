#include "data/RecordJson.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/GameConstants.h"

namespace GameData {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Never the whole value: a container is named by its type and size only (a
// hostile file may nest far too deep to print), a scalar is cut short.
std::string Describe(const json& value) {
    if (value.is_structured()) return std::string(value.type_name()) + " of " + std::to_string(value.size());
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

// Accepts whole numbers that fit an int and nothing else: 1.0, "1" and true give nothing, and so
// does 3000000000, which would otherwise wrap.
std::optional<int> AsInt(const json& value) {
    // The library also counts unsigned values as integers, so this test has to come first;
    // otherwise a value above the int64_t range would be read as signed.
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

int NearestInt(const json& value) {
    constexpr int LOW = std::numeric_limits<int>::min();
    constexpr int HIGH = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) return HIGH;
    if (value.is_number_integer()) return value.get<int64_t>() < 0 ? LOW : HIGH;
    const double d = value.get<double>();
    if (std::isnan(d)) return 0;
    if (d <= LOW) return LOW;
    if (d >= HIGH) return HIGH;
    return static_cast<int>(d);
}

// Accepts only numbers listed in the enumeration's ENTRIES. Casting the number directly would let
// a damaged file produce a value that no switch handles.
template <Constants::NamedEnum E>
std::optional<E> AsEnum(const json& value) {
    std::optional<int> number = AsInt(value);
    if (!number) return std::nullopt;
    for (const auto& entry : Constants::EnumTraits<E>::ENTRIES) {
        if (static_cast<int>(entry.value) == *number) return entry.value;
    }
    return std::nullopt;
}

// Enumerations are stored by number, so renumbering one changes the meaning of records already
// written.
template <Constants::NamedEnum E>
int Number(E value) {
    return static_cast<int>(value);
}

// Reads fields of one object; the first wrongly typed field is remembered.
class FieldReader {
public:
    // notes: lenient reading; each wrongly typed or missing field keeps its
    // default and is noted there, and only a value that is not an object fails.
    FieldReader(const json& object, RecordNotes* notes) : object_(object), notes_(notes) {
        if (!object_.is_object()) error_ = "not a JSON object but " + Describe(object_);
    }

    void Int(const char* name, int& out) {
        if (const json* v = Find(name)) {
            if (auto number = AsInt(*v)) {
                out = *number;
            } else {
                // Leniently a number outside the int range (or with a fraction) is
                // held at the nearest int; the range checks take it from there.
                if (notes_ != nullptr && v->is_number()) {
                    out = NearestInt(*v);
                    notes_->damaged.push_back(std::string("field ") + name + " must be an int, found " +
                                              Describe(*v) + "; now " + std::to_string(out));
                } else {
                    Fail(name, "an int", *v);
                }
            }
        }
    }
    void Bool(const char* name, bool& out) {
        if (const json* v = Find(name)) {
            if (v->is_boolean()) {
                out = v->get<bool>();
            } else {
                Fail(name, "a bool", *v);
            }
        }
    }
    void String(const char* name, std::string& out) {
        if (const json* v = Find(name)) {
            if (v->is_string()) {
                out = v->get<std::string>();
            } else {
                Fail(name, "a string", *v);
            }
        }
    }
    template <Constants::NamedEnum E>
    void Enum(const char* name, E& out) {
        if (const json* v = Find(name)) {
            if (auto value = AsEnum<E>(*v)) {
                out = *value;
            } else {
                Fail(name, "a value of its enumeration", *v);
            }
        }
    }
    // Lists: each element must have the element type.
    template <class T, class Convert>
    void List(const char* name, std::vector<T>& out, const char* expected, Convert convert) {
        const json* v = Find(name);
        if (v == nullptr) return;
        if (!v->is_array()) {
            Fail(name, "a list", *v);
            return;
        }
        std::vector<T> values;
        values.reserve(v->size());
        for (const json& element : *v) {
            std::optional<T> converted = convert(element);
            if (!converted) {
                Fail(name, expected, element);
                if (notes_ == nullptr) return;
                // One bad entry takes the default; its neighbours keep their places.
                converted = T{};
            }
            values.push_back(*converted);
        }
        out = std::move(values);
    }
    void IntList(const char* name, std::vector<int>& out) { List(name, out, "a list of ints", AsInt); }
    template <Constants::NamedEnum E>
    void EnumList(const char* name, std::vector<E>& out) {
        List(name, out, "a list of enumeration values", AsEnum<E>);
    }
    void BoolList(const char* name, std::vector<bool>& out) {
        List(name, out, "a list of bools", [](const json& e) {
            return e.is_boolean() ? std::optional<bool>(e.get<bool>()) : std::nullopt;
        });
    }
    void StringList(const char* name, std::vector<std::string>& out) {
        List(name, out, "a list of strings", [](const json& e) {
            return e.is_string() ? std::optional<std::string>(e.get<std::string>()) : std::nullopt;
        });
    }
    // A rule the fields break together (e.g. a list of the wrong length).
    void Require(bool condition, const std::string& why) {
        if (condition) return;
        if (notes_ != nullptr) {
            notes_->damaged.push_back(why);
        } else if (error_.empty()) {
            error_ = why;
        }
    }

    // Empty means that no field read so far was wrongly typed and no rule was broken.
    const std::string& Error() const { return error_; }

private:
    // Null counts as absent: the field keeps its default.
    const json* Find(const char* name) const {
        if (!error_.empty()) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) {
            if (notes_ != nullptr) notes_->missing.push_back(std::string("field ") + name + " is missing");
            return nullptr;
        }
        return &*it;
    }
    void Fail(const char* name, const char* expected, const json& found) {
        std::string why = std::string("field ") + name + " must be " + expected + ", found " + Describe(found);
        if (notes_ != nullptr) {
            notes_->damaged.push_back(why + "; it takes its default");
        } else if (error_.empty()) {
            error_ = std::move(why);
        }
    }

    const json& object_;
    RecordNotes* notes_;
    std::string error_;
};

template <class T>
ordered_json EnumNumbers(const std::vector<T>& values) {
    // Starting from an explicit array makes an empty vector come out as [] and not as null, which
    // a reader would take for an absent field.
    ordered_json out = ordered_json::array();
    for (T v : values)
        out.push_back(Number(v));
    return out;
}

// Weapon upgrade records are all ints: one table per record, by field name.
template <class R>
using IntFields = std::span<const std::pair<const char*, int R::*>>;

// Name and member pointer come from the same token, so they cannot drift apart. It also means that
// renaming a member renames the stored field, and records written earlier would then lose that
// value on reading.
#define KV_F(R, F) std::pair<const char*, int R::*>(#F, &R::F)
// The group macros expand to the start, limit, step and current value of one quantity, in that
// order. They only fit records that declare all four members under these names.
#define KV_GUN_FIELDS(R)                                                                                \
    KV_F(R, BULLET_SPEED_START), KV_F(R, BULLET_SPEED_MAX), KV_F(R, BULLET_SPEED_SINGLE_UPGRADE_VALUE), \
        KV_F(R, BULLET_SPEED_CURRENT)
#define KV_CAPACITY_FIELDS(R)                                     \
    KV_F(R, BULLET_CAPACITY_START), KV_F(R, BULLET_CAPACITY_MAX), \
        KV_F(R, BULLET_CAPACITY_SINGLE_UPGRADE_VALUE), KV_F(R, BULLET_CAPACITY_CURRENT)
// The limit here is a MIN, because reload time gets better as it goes down.
#define KV_RELOAD_FIELDS(R)                                                                          \
    KV_F(R, RELOAD_TIME_START), KV_F(R, RELOAD_TIME_MIN), KV_F(R, RELOAD_TIME_SINGLE_UPGRADE_VALUE), \
        KV_F(R, RELOAD_TIME_CURRENT)
// Closes most of the weapon tables. The gauss gun lists these fields itself, because its DAMAGE is
// written in between.
#define KV_TAIL_FIELDS(R) \
    KV_F(R, UPGRADE_PRICE), KV_F(R, BUY_PRICE), KV_F(R, TOTAL_UPGRADE_COUNT), KV_F(R, UPGRADE_LEVEL)

// The tables set both which fields are stored and their order in the text. A member missing from
// its table is neither written nor read, and the compiler does not notice. The array length is
// deduced from the entries, 16 here.
const std::array HAND_GUN_FIELDS = {KV_GUN_FIELDS(HandGunUpgradeData), KV_CAPACITY_FIELDS(HandGunUpgradeData),
                                    KV_RELOAD_FIELDS(HandGunUpgradeData), KV_TAIL_FIELDS(HandGunUpgradeData)};
// Same field names as the hand gun, but a member pointer belongs to one class, so the machine gun
// needs its own table.
const std::array MACHINE_GUN_FIELDS = {
    KV_GUN_FIELDS(MachineGunUpgradeData), KV_CAPACITY_FIELDS(MachineGunUpgradeData),
    KV_RELOAD_FIELDS(MachineGunUpgradeData), KV_TAIL_FIELDS(MachineGunUpgradeData)};
// The bullet speed is a single fixed value here and the range is what upgrades, so the gun group
// macro does not fit and the fields are listed one by one.
const std::array SHOT_GUN_FIELDS = {KV_F(ShotGunUpgradeData, BULLET_SPEED),
                                    KV_F(ShotGunUpgradeData, BULLET_RANGE_START),
                                    KV_F(ShotGunUpgradeData, BULLET_RANGE_MAX),
                                    KV_F(ShotGunUpgradeData, BULLET_RANGE_SINGLE_UPGRADE_VALUE),
                                    KV_F(ShotGunUpgradeData, BULLET_RANGE_CURRENT),
                                    KV_CAPACITY_FIELDS(ShotGunUpgradeData),
                                    KV_RELOAD_FIELDS(ShotGunUpgradeData),
                                    KV_TAIL_FIELDS(ShotGunUpgradeData)};
// BULLET_SPEED and DAMAGE are fixed values; impact radius, capacity and reload time each have the
// four upgrade fields.
const std::array GAUSS_GUN_FIELDS = {KV_F(GaussGunUpgradeData, BULLET_SPEED),
                                     KV_F(GaussGunUpgradeData, BULLET_IMPACT_RADIUS_START),
                                     KV_F(GaussGunUpgradeData, BULLET_IMPACT_RADIUS_MAX),
                                     KV_F(GaussGunUpgradeData, BULLET_IMPACT_RADIUS_SINGLE_UPGRADE_VALUE),
                                     KV_F(GaussGunUpgradeData, BULLET_IMPACT_RADIUS_CURRENT),
                                     KV_CAPACITY_FIELDS(GaussGunUpgradeData),
                                     KV_RELOAD_FIELDS(GaussGunUpgradeData),
                                     KV_F(GaussGunUpgradeData, UPGRADE_PRICE),
                                     KV_F(GaussGunUpgradeData, BUY_PRICE),
                                     KV_F(GaussGunUpgradeData, DAMAGE),
                                     KV_F(GaussGunUpgradeData, TOTAL_UPGRADE_COUNT),
                                     KV_F(GaussGunUpgradeData, UPGRADE_LEVEL)};
// No capacity group here: the missile count takes its place, beside the reload time.
const std::array MISSILE_RAIN_FIELDS = {KV_F(MissileRainUpgradeData, MISSILE_COUNT_START),
                                        KV_F(MissileRainUpgradeData, MISSILE_COUNT_MAX),
                                        KV_F(MissileRainUpgradeData, MISSILE_COUNT_SINGLE_UPGRADE_VALUE),
                                        KV_F(MissileRainUpgradeData, MISSILE_COUNT_CURRENT),
                                        KV_RELOAD_FIELDS(MissileRainUpgradeData),
                                        KV_TAIL_FIELDS(MissileRainUpgradeData)};
// Effect time and reload time are the two upgradable quantities, giving 12 entries with the
// closing four.
const std::array FREEZE_CIRCLE_FIELDS = {KV_F(FreezeCircleUpgradeData, EFFECT_TIME_START),
                                         KV_F(FreezeCircleUpgradeData, EFFECT_TIME_MAX),
                                         KV_F(FreezeCircleUpgradeData, EFFECT_TIME_SINGLE_UPGRADE_VALUE),
                                         KV_F(FreezeCircleUpgradeData, EFFECT_TIME_CURRENT),
                                         KV_RELOAD_FIELDS(FreezeCircleUpgradeData),
                                         KV_TAIL_FIELDS(FreezeCircleUpgradeData)};

#undef KV_F
#undef KV_GUN_FIELDS
#undef KV_CAPACITY_FIELDS
#undef KV_RELOAD_FIELDS
#undef KV_TAIL_FIELDS

// The record type and the table length are deduced from the arguments, and a table made for
// another record does not compile. Entries are written in table order.
template <class R, size_t N>
ordered_json IntsToJson(const R& record, const std::array<std::pair<const char*, int R::*>, N>& fields) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, member] : fields)
        out[name] = record.*member;
    return out;
}

template <class R, size_t N>
std::string IntsFromJson(const json& j, R& record, const std::array<std::pair<const char*, int R::*>, N>& fields,
                         RecordNotes* notes) {
    FieldReader read(j, notes);
    for (const auto& [name, member] : fields)
        read.Int(name, record.*member);
    return read.Error();
}

}  // namespace

// ---- DefaultData ----

ordered_json RecordToJson(const DefaultData& r) {
    // The names written here must match those in the reader below. A field added to the record has
    // to go into both, or it falls back to its initial value after a restart.
    ordered_json j = ordered_json::object();
    j["VERSION"] = r.VERSION;
    j["IS_SOUND_ON"] = r.IS_SOUND_ON;
    j["IS_MUSIC_ON"] = r.IS_MUSIC_ON;
    j["IS_MENU_HOME_FIRST_OPEN"] = r.IS_MENU_HOME_FIRST_OPEN;
    j["IS_TUTORIAL_COMPLETED"] = r.IS_TUTORIAL_COMPLETED;
    j["IS_RATE_US_COMPLETE"] = r.IS_RATE_US_COMPLETE;
    j["RATE_US_SCREEN_SHOW_COUNTRY_INDEX"] = r.RATE_US_SCREEN_SHOW_COUNTRY_INDEX;
    j["IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED"] = r.IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED;
    j["IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED"] = r.IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED;
    j["IS_MENU_HOME_BUTTONS_HELP_SHOWED"] = r.IS_MENU_HOME_BUTTONS_HELP_SHOWED;
    // The enumerations in this record are written as plain numbers, the form that the reader's
    // Enum expects.
    j["CONTROL_TYPE"] = Number(r.CONTROL_TYPE);
    j["QUALITY"] = Number(r.QUALITY);
    j["IS_FIRST_BATTLE_COMPLETED"] = r.IS_FIRST_BATTLE_COMPLETED;
    j["GAME_SEASON"] = r.GAME_SEASON;
    j["TOTAL_WAR_COUNT"] = r.TOTAL_WAR_COUNT;
    j["GAME_DIFFICULTY"] = Number(r.GAME_DIFFICULTY);
    j["INTERSTITIAL_ADS_DURATION"] = r.INTERSTITIAL_ADS_DURATION;
    j["LAST_COUNTRY_READY_INDEX"] = r.LAST_COUNTRY_READY_INDEX;
    return j;
}

std::string RecordFromJson(const json& j, DefaultData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.Int("VERSION", r.VERSION);
    read.Bool("IS_SOUND_ON", r.IS_SOUND_ON);
    read.Bool("IS_MUSIC_ON", r.IS_MUSIC_ON);
    read.Bool("IS_MENU_HOME_FIRST_OPEN", r.IS_MENU_HOME_FIRST_OPEN);
    read.Bool("IS_TUTORIAL_COMPLETED", r.IS_TUTORIAL_COMPLETED);
    read.Bool("IS_RATE_US_COMPLETE", r.IS_RATE_US_COMPLETE);
    read.Int("RATE_US_SCREEN_SHOW_COUNTRY_INDEX", r.RATE_US_SCREEN_SHOW_COUNTRY_INDEX);
    read.Bool("IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED", r.IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED);
    read.Bool("IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED", r.IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED);
    read.Bool("IS_MENU_HOME_BUTTONS_HELP_SHOWED", r.IS_MENU_HOME_BUTTONS_HELP_SHOWED);
    read.Enum("CONTROL_TYPE", r.CONTROL_TYPE);
    read.Enum("QUALITY", r.QUALITY);
    read.Bool("IS_FIRST_BATTLE_COMPLETED", r.IS_FIRST_BATTLE_COMPLETED);
    read.String("GAME_SEASON", r.GAME_SEASON);
    read.Int("TOTAL_WAR_COUNT", r.TOTAL_WAR_COUNT);
    read.Enum("GAME_DIFFICULTY", r.GAME_DIFFICULTY);
    read.Int("INTERSTITIAL_ADS_DURATION", r.INTERSTITIAL_ADS_DURATION);
    read.Int("LAST_COUNTRY_READY_INDEX", r.LAST_COUNTRY_READY_INDEX);
    return read.Error();
}

// ---- CountriesData ----

ordered_json RecordToJson(const CountriesData& r) {
    ordered_json j = ordered_json::object();
    // The position in either list is the country's power index, so the entries are written in
    // order and without names.
    j["COUNTRY_STATUSES"] = EnumNumbers(r.COUNTRY_STATUSES);
    j["CONQUERED_TIMES"] = r.CONQUERED_TIMES;
    return j;
}

std::string RecordFromJson(const json& j, CountriesData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.EnumList("COUNTRY_STATUSES", r.COUNTRY_STATUSES);
    read.IntList("CONQUERED_TIMES", r.CONQUERED_TIMES);
    // Indexed by power index: a list of another length cannot be trusted.
    const auto targets = static_cast<size_t>(Constants::GameConstants::TOTAL_TARGET_COUNTRY);
    const std::string expected = " entries, not " + std::to_string(targets);
    read.Require(r.COUNTRY_STATUSES.empty() || r.COUNTRY_STATUSES.size() == targets,
                 "COUNTRY_STATUSES has " + std::to_string(r.COUNTRY_STATUSES.size()) + expected);
    read.Require(r.CONQUERED_TIMES.empty() || r.CONQUERED_TIMES.size() == targets,
                 "CONQUERED_TIMES has " + std::to_string(r.CONQUERED_TIMES.size()) + expected);
    return read.Error();
}

// ---- ConqueredData ----

ordered_json RecordToJson(const ConqueredData& r) {
    // Also the form of one element in the conqueror list, where JSonList calls this for each
    // entry.
    ordered_json j = ordered_json::object();
    j["COUNTRY_INDEX"] = r.COUNTRY_INDEX;
    j["CONQUERED_TIME"] = r.CONQUERED_TIME;
    j["HERO_FLAG_INDEX"] = r.HERO_FLAG_INDEX;
    j["HERO_NAME"] = r.HERO_NAME;
    j["DEVICE_ID"] = r.DEVICE_ID;
    return j;
}

std::string RecordFromJson(const json& j, ConqueredData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.Int("COUNTRY_INDEX", r.COUNTRY_INDEX);
    read.Int("CONQUERED_TIME", r.CONQUERED_TIME);
    read.Int("HERO_FLAG_INDEX", r.HERO_FLAG_INDEX);
    read.String("HERO_NAME", r.HERO_NAME);
    read.String("DEVICE_ID", r.DEVICE_ID);
    return read.Error();
}

// ---- HeroData ----

ordered_json RecordToJson(const HeroData& r) {
    // Limits, steps and prices are stored beside the current values. HeroDataControl charges and
    // upgrades from these copies, so a stored hero keeps them until the record is rebuilt or
    // changed.
    ordered_json j = ordered_json::object();
    j["HERO_NAME"] = r.HERO_NAME;
    j["CURRENT_COUNTRY_INDEX"] = r.CURRENT_COUNTRY_INDEX;
    j["LIFE_START"] = r.LIFE_START;
    j["LIFE_MAX"] = r.LIFE_MAX;
    j["LIFE_SINGLE_UPGRADE_VALUE"] = r.LIFE_SINGLE_UPGRADE_VALUE;
    j["LIFE_CURRENT"] = r.LIFE_CURRENT;
    j["LIFE_UPGRADE_LEVEL"] = r.LIFE_UPGRADE_LEVEL;
    j["LIFE_UPGRADE_PRICE"] = r.LIFE_UPGRADE_PRICE;
    // Speeds are written as the integers they are held in, without scaling, so no rounding occurs
    // between saving and loading.
    j["SPEED_START"] = r.SPEED_START;
    j["SPEED_MAX"] = r.SPEED_MAX;
    j["SPEED_SINGLE_UPGRADE_VALUE"] = r.SPEED_SINGLE_UPGRADE_VALUE;
    j["SPEED_CURRENT"] = r.SPEED_CURRENT;
    j["SPEED_UPGRADE_LEVEL"] = r.SPEED_UPGRADE_LEVEL;
    j["SPEED_UPGRADE_PRICE"] = r.SPEED_UPGRADE_PRICE;
    j["GRENADE_CAPACITY_START"] = r.GRENADE_CAPACITY_START;
    j["GRENADE_CAPACITY_MAX"] = r.GRENADE_CAPACITY_MAX;
    j["GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE"] = r.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE;
    j["GRENADE_CAPACITY_CURRENT"] = r.GRENADE_CAPACITY_CURRENT;
    j["GRENADE_UPGRADE_LEVEL"] = r.GRENADE_UPGRADE_LEVEL;
    j["GRENADE_UPGRADE_PRICE"] = r.GRENADE_UPGRADE_PRICE;
    j["MINE_CAPACITY_START"] = r.MINE_CAPACITY_START;
    j["MINE_CAPACITY_MAX"] = r.MINE_CAPACITY_MAX;
    j["MINE_CAPACITY_SINGLE_UPGRADE_VALUE"] = r.MINE_CAPACITY_SINGLE_UPGRADE_VALUE;
    j["MINE_CAPACITY_CURRENT"] = r.MINE_CAPACITY_CURRENT;
    j["MINE_UPGRADE_LEVEL"] = r.MINE_UPGRADE_LEVEL;
    j["MINE_UPGRADE_PRICE"] = r.MINE_UPGRADE_PRICE;
    j["WEAPON_SLOT_OPENED_MAX"] = r.WEAPON_SLOT_OPENED_MAX;
    j["WEAPON_SLOT_UPGRADE_PRICE"] = r.WEAPON_SLOT_UPGRADE_PRICE;
    j["UNLOCK_SKIN_PRICE"] = r.UNLOCK_SKIN_PRICE;
    j["PLAYER_FLAG_INDEX"] = r.PLAYER_FLAG_INDEX;
    j["GOLD"] = r.GOLD;
    j["IS_HAND_GUN_OPEN"] = r.IS_HAND_GUN_OPEN;
    j["IS_MACHINE_GUN_OPEN"] = r.IS_MACHINE_GUN_OPEN;
    j["IS_SHOT_GUN_OPEN"] = r.IS_SHOT_GUN_OPEN;
    j["IS_GAUSS_GUN_OPEN"] = r.IS_GAUSS_GUN_OPEN;
    j["IS_MISSILE_RAIN_OPEN"] = r.IS_MISSILE_RAIN_OPEN;
    j["IS_FREEZE_CIRCLE_OPEN"] = r.IS_FREEZE_CIRCLE_OPEN;
    j["IS_GRENADE_OPEN"] = r.IS_GRENADE_OPEN;
    j["IS_MINE_OPEN"] = r.IS_MINE_OPEN;
    // The position is the slot number, and empty slots are written as NONE too, so that the
    // weapons after them keep their places.
    j["WEAPON_SLOT_GUNS"] = EnumNumbers(r.WEAPON_SLOT_GUNS);
    j["WEAPON_SLOT_LEVEL"] = r.WEAPON_SLOT_LEVEL;
    j["SKIN"] = Number(r.SKIN);
    // Filled by hand because the elements of a vector of bool are packed bits, not real bools; the
    // loop variable turns each into one.
    ordered_json skins = ordered_json::array();
    for (bool opened : r.IS_SKIN_OPENED)
        skins.push_back(opened);
    j["IS_SKIN_OPENED"] = std::move(skins);
    return j;
}

std::string RecordFromJson(const json& j, HeroData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.String("HERO_NAME", r.HERO_NAME);
    read.Int("CURRENT_COUNTRY_INDEX", r.CURRENT_COUNTRY_INDEX);
    read.Int("LIFE_START", r.LIFE_START);
    read.Int("LIFE_MAX", r.LIFE_MAX);
    read.Int("LIFE_SINGLE_UPGRADE_VALUE", r.LIFE_SINGLE_UPGRADE_VALUE);
    read.Int("LIFE_CURRENT", r.LIFE_CURRENT);
    read.Int("LIFE_UPGRADE_LEVEL", r.LIFE_UPGRADE_LEVEL);
    read.Int("LIFE_UPGRADE_PRICE", r.LIFE_UPGRADE_PRICE);
    read.Int("SPEED_START", r.SPEED_START);
    read.Int("SPEED_MAX", r.SPEED_MAX);
    read.Int("SPEED_SINGLE_UPGRADE_VALUE", r.SPEED_SINGLE_UPGRADE_VALUE);
    read.Int("SPEED_CURRENT", r.SPEED_CURRENT);
    read.Int("SPEED_UPGRADE_LEVEL", r.SPEED_UPGRADE_LEVEL);
    read.Int("SPEED_UPGRADE_PRICE", r.SPEED_UPGRADE_PRICE);
    read.Int("GRENADE_CAPACITY_START", r.GRENADE_CAPACITY_START);
    read.Int("GRENADE_CAPACITY_MAX", r.GRENADE_CAPACITY_MAX);
    read.Int("GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE", r.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE);
    read.Int("GRENADE_CAPACITY_CURRENT", r.GRENADE_CAPACITY_CURRENT);
    read.Int("GRENADE_UPGRADE_LEVEL", r.GRENADE_UPGRADE_LEVEL);
    read.Int("GRENADE_UPGRADE_PRICE", r.GRENADE_UPGRADE_PRICE);
    read.Int("MINE_CAPACITY_START", r.MINE_CAPACITY_START);
    read.Int("MINE_CAPACITY_MAX", r.MINE_CAPACITY_MAX);
    read.Int("MINE_CAPACITY_SINGLE_UPGRADE_VALUE", r.MINE_CAPACITY_SINGLE_UPGRADE_VALUE);
    read.Int("MINE_CAPACITY_CURRENT", r.MINE_CAPACITY_CURRENT);
    read.Int("MINE_UPGRADE_LEVEL", r.MINE_UPGRADE_LEVEL);
    read.Int("MINE_UPGRADE_PRICE", r.MINE_UPGRADE_PRICE);
    read.Int("WEAPON_SLOT_OPENED_MAX", r.WEAPON_SLOT_OPENED_MAX);
    read.Int("WEAPON_SLOT_UPGRADE_PRICE", r.WEAPON_SLOT_UPGRADE_PRICE);
    read.Int("UNLOCK_SKIN_PRICE", r.UNLOCK_SKIN_PRICE);
    read.Int("PLAYER_FLAG_INDEX", r.PLAYER_FLAG_INDEX);
    read.Int("GOLD", r.GOLD);
    read.Bool("IS_HAND_GUN_OPEN", r.IS_HAND_GUN_OPEN);
    read.Bool("IS_MACHINE_GUN_OPEN", r.IS_MACHINE_GUN_OPEN);
    read.Bool("IS_SHOT_GUN_OPEN", r.IS_SHOT_GUN_OPEN);
    read.Bool("IS_GAUSS_GUN_OPEN", r.IS_GAUSS_GUN_OPEN);
    read.Bool("IS_MISSILE_RAIN_OPEN", r.IS_MISSILE_RAIN_OPEN);
    read.Bool("IS_FREEZE_CIRCLE_OPEN", r.IS_FREEZE_CIRCLE_OPEN);
    read.Bool("IS_GRENADE_OPEN", r.IS_GRENADE_OPEN);
    read.Bool("IS_MINE_OPEN", r.IS_MINE_OPEN);
    read.EnumList("WEAPON_SLOT_GUNS", r.WEAPON_SLOT_GUNS);
    read.Int("WEAPON_SLOT_LEVEL", r.WEAPON_SLOT_LEVEL);
    read.Enum("SKIN", r.SKIN);
    read.BoolList("IS_SKIN_OPENED", r.IS_SKIN_OPENED);
    return read.Error();
}

// ---- BonusData, DailyGiftData ----

ordered_json RecordToJson(const BonusData& r) {
    ordered_json j = ordered_json::object();
    j["IS_SHIELD_PURCHASED"] = r.IS_SHIELD_PURCHASED;
    j["IS_FAST_WALK_PURCHASED"] = r.IS_FAST_WALK_PURCHASED;
    j["IS_FREEZE_ALL_PURCHASED"] = r.IS_FREEZE_ALL_PURCHASED;
    j["IS_STRONG_BULLET_PURCHASED"] = r.IS_STRONG_BULLET_PURCHASED;
    j["IS_GHOST_EYE_PURCHASED"] = r.IS_GHOST_EYE_PURCHASED;
    j["IS_GOLD_PURCHASED"] = r.IS_GOLD_PURCHASED;
    return j;
}

std::string RecordFromJson(const json& j, BonusData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.Bool("IS_SHIELD_PURCHASED", r.IS_SHIELD_PURCHASED);
    read.Bool("IS_FAST_WALK_PURCHASED", r.IS_FAST_WALK_PURCHASED);
    read.Bool("IS_FREEZE_ALL_PURCHASED", r.IS_FREEZE_ALL_PURCHASED);
    read.Bool("IS_STRONG_BULLET_PURCHASED", r.IS_STRONG_BULLET_PURCHASED);
    read.Bool("IS_GHOST_EYE_PURCHASED", r.IS_GHOST_EYE_PURCHASED);
    read.Bool("IS_GOLD_PURCHASED", r.IS_GOLD_PURCHASED);
    return read.Error();
}

ordered_json RecordToJson(const DailyGiftData& r) {
    ordered_json j = ordered_json::object();
    // The date is itself JSON text, so it is stored as a string with escaped quotes inside this
    // object, not as a nested object.
    j["LAST_PLAYED_DATE"] = r.LAST_PLAYED_DATE;
    j["PLAYED_IN_A_ROW_DATES"] = r.PLAYED_IN_A_ROW_DATES;
    j["IS_DAILY_GIFT_FIRST_TIME_SHOWED"] = r.IS_DAILY_GIFT_FIRST_TIME_SHOWED;
    return j;
}

std::string RecordFromJson(const json& j, DailyGiftData& r, RecordNotes* notes) {
    FieldReader read(j, notes);
    read.String("LAST_PLAYED_DATE", r.LAST_PLAYED_DATE);
    read.StringList("PLAYED_IN_A_ROW_DATES", r.PLAYED_IN_A_ROW_DATES);
    read.Bool("IS_DAILY_GIFT_FIRST_TIME_SHOWED", r.IS_DAILY_GIFT_FIRST_TIME_SHOWED);
    return read.Error();
}

// ---- weapon upgrade records ----

ordered_json RecordToJson(const HandGunUpgradeData& r) {
    // Each weapon overload only picks the table for its type. A new int field therefore needs a
    // table entry and no change here.
    return IntsToJson(r, HAND_GUN_FIELDS);
}
ordered_json RecordToJson(const MachineGunUpgradeData& r) {
    return IntsToJson(r, MACHINE_GUN_FIELDS);
}
ordered_json RecordToJson(const ShotGunUpgradeData& r) {
    return IntsToJson(r, SHOT_GUN_FIELDS);
}
ordered_json RecordToJson(const GaussGunUpgradeData& r) {
    return IntsToJson(r, GAUSS_GUN_FIELDS);
}
ordered_json RecordToJson(const MissileRainUpgradeData& r) {
    return IntsToJson(r, MISSILE_RAIN_FIELDS);
}
ordered_json RecordToJson(const FreezeCircleUpgradeData& r) {
    return IntsToJson(r, FREEZE_CIRCLE_FIELDS);
}

std::string RecordFromJson(const json& j, HandGunUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, HAND_GUN_FIELDS, notes);
}
std::string RecordFromJson(const json& j, MachineGunUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, MACHINE_GUN_FIELDS, notes);
}
std::string RecordFromJson(const json& j, ShotGunUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, SHOT_GUN_FIELDS, notes);
}
std::string RecordFromJson(const json& j, GaussGunUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, GAUSS_GUN_FIELDS, notes);
}
std::string RecordFromJson(const json& j, MissileRainUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, MISSILE_RAIN_FIELDS, notes);
}
std::string RecordFromJson(const json& j, FreezeCircleUpgradeData& r, RecordNotes* notes) {
    return IntsFromJson(j, r, FREEZE_CIRCLE_FIELDS, notes);
}

// ---- names ----

const char* RecordName(const DefaultData&) {
    // The argument only selects the overload and its contents are not read, so a
    // default-constructed record will do. The name is a string literal, so the pointer stays valid
    // for the whole run.
    return "DefaultData";
}
const char* RecordName(const CountriesData&) {
    return "CountriesData";
}
const char* RecordName(const ConqueredData&) {
    return "ConqueredData";
}
const char* RecordName(const HeroData&) {
    return "HeroData";
}
const char* RecordName(const BonusData&) {
    return "BonusData";
}
const char* RecordName(const DailyGiftData&) {
    return "DailyGiftData";
}
// The weapon records have separate names although they share their reading code, so a message can
// tell which of them it concerns.
const char* RecordName(const HandGunUpgradeData&) {
    return "HandGunUpgradeData";
}
const char* RecordName(const MachineGunUpgradeData&) {
    return "MachineGunUpgradeData";
}
const char* RecordName(const ShotGunUpgradeData&) {
    return "ShotGunUpgradeData";
}
const char* RecordName(const GaussGunUpgradeData&) {
    return "GaussGunUpgradeData";
}
const char* RecordName(const MissileRainUpgradeData&) {
    return "MissileRainUpgradeData";
}
const char* RecordName(const FreezeCircleUpgradeData&) {
    return "FreezeCircleUpgradeData";
}

}  // namespace GameData
