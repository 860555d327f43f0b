#include "data/CountriesDataControl.h"

#include <algorithm>
#include <cassert>

#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/HeroDataControl.h"
#include "data/JSonList.h"
#include "data/NewRecords.h"
#include "data/RecordChange.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "foundation/EnemyConstants.h"

namespace GameData {

using namespace Constants;

namespace {

// Document entries before this position are the campaign countries, so with 100 targets the last
// power index is 99.
constexpr int TARGETS = GameConstants::TOTAL_TARGET_COUNTRY;

// -1 means no override. Any other value, 0 included, replaces the balance number.
int TestEnemyCount() {
    return Vossil::SaveLoad::DeveloperSettingsOrDefault().TestTotalEnemyCountInGame;
}

}  // namespace

// Tells only whether the number fits the power range. A small alphabetical index passes too, so
// callers must not mix the two numberings.
bool CountriesDataControl::IsTarget(int index) const {
    return index >= 0 && index < TARGETS;
}

void CountriesDataControl::LoadData(const std::vector<Country>& countries) {
    AllCountryCount = static_cast<int>(countries.size());
    LoadCountriesList(countries);
    // The stored record wins over the one prepared by the SaveLoad object. With neither,
    // COUNTRIES_DATA stays as it was and the size check below decides.
    if (auto stored = Vossil::SaveLoad::Load<CountriesData>(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME)) {
        COUNTRIES_DATA = std::move(*stored);
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        COUNTRIES_DATA = saveLoad->Prepared().countriesData;
    }
    // The campaign rules index these arrays by power index.
    if (COUNTRIES_DATA.COUNTRY_STATUSES.size() != static_cast<size_t>(TARGETS) ||
        COUNTRIES_DATA.CONQUERED_TIMES.size() != static_cast<size_t>(TARGETS)) {
        // Both arrays are replaced together, even if only one has the wrong length, so a status
        // and its time keep sharing one index.
        COUNTRIES_DATA = NewCountriesData();
    }
    LoadConqueredDataSaved();
}

// Document order is the power ranking: with 100 targets, entry 99 still goes to BY_POWER and entry
// 100 is the first in POWER_OFF. The lists are cleared first so that a second load does not double
// the names.
void CountriesDataControl::LoadCountriesList(const std::vector<Country>& countries) {
    ALPHABETICAL.clear();
    BY_POWER.clear();
    POWER_OFF.clear();
    for (size_t i = 0; i < countries.size(); ++i) {
        const std::string& name = countries[i].NAME;
        if (static_cast<int>(i) < TARGETS) {
            BY_POWER.push_back(name);
        } else {
            POWER_OFF.push_back(name);
        }
        ALPHABETICAL.push_back(name);
    }
    // The sorted position is the alphabetical index that HERO_FLAG_INDEX refers to, so adding or
    // renaming a country in the document shifts the meaning of such indexes.
    std::sort(ALPHABETICAL.begin(), ALPHABETICAL.end());
}

// Clears before loading, so a missing SaveLoad object or list leaves the member empty instead of
// stale.
void CountriesDataControl::LoadConqueredDataSaved() {
    CONQUERED_DATA_SAVED.clear();
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        if (auto list =
                saveLoad->LoadList<ConqueredData>(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION)))
            CONQUERED_DATA_SAVED = std::move(*list);
    }
}

void CountriesDataControl::SaveCountriesData() {
    Vossil::SaveLoad::Save(COUNTRIES_DATA, FileNames::COUNTRIES_DATA_SAVE_FILE_NAME);
}

CountryStatus CountriesDataControl::GetCountryStatus(int index) const {
    assert(IsTarget(index) && "country status of a country that is not a target");
    // With asserts compiled out, a bad index reads as LOCKED, the status for which WarWon changes
    // nothing.
    if (!IsTarget(index) || COUNTRIES_DATA.COUNTRY_STATUSES.size() <= static_cast<size_t>(index))
        return CountryStatus::LOCKED;
    return COUNTRIES_DATA.COUNTRY_STATUSES[static_cast<size_t>(index)];
}

void CountriesDataControl::SetCountryStatus(int index, CountryStatus status, int time) {
    assert(IsTarget(index) && "country status of a country that is not a target");
    // A bad index is dropped without a save. Only the status array's length is checked here; the
    // times array relies on LoadData having given both the same length, so code that resizes one
    // through the accessors must resize the other.
    if (!IsTarget(index) || COUNTRIES_DATA.COUNTRY_STATUSES.size() <= static_cast<size_t>(index)) return;
    const auto i = static_cast<size_t>(index);
    COUNTRIES_DATA.COUNTRY_STATUSES[i] = status;
    // The default time of -1 changes the status alone and keeps an earlier conquest time.
    if (time != -1) {
        int& stored = COUNTRIES_DATA.CONQUERED_TIMES[i];
        // A stored -1 means no time yet and must be tested first, or std::min would keep it for
        // good. From -1, a time of 240 stores 240; a later 300 leaves 240, and 180 replaces it.
        stored = stored == -1 ? time : std::min(stored, time);
    }
    SaveCountriesData();
}

void CountriesDataControl::WarWon(int s, int t, int bonusGold) {
    // Gold, statuses, best time and the next country reach the disk together.
    RecordChange victory;
    HeroDataControl& hero = HeroDataControl::Instance();
    hero.AddGold(static_cast<int64_t>(GetCountryGolds(s)) + bonusGold);
    hero.SaveHeroData();
    switch (GetCountryStatus(s)) {
        case CountryStatus::UNCONQUERED:
        case CountryStatus::CONQUERED:
            SetCountryStatus(s, CountryStatus::CONQUERED, t);
            break;
        case CountryStatus::CURRENT:
            SetCountryStatus(s, CountryStatus::CONQUERED, t);
            for (int i = s - 1; i >= 0; --i) {
                if (GetCountryStatus(i) != CountryStatus::CONQUERED) {
                    SetCountryStatus(i, CountryStatus::CURRENT);
                    hero.SetCurrentCountry(i);
                    break;
                }
            }
            break;
        case CountryStatus::LOCKED:
            break;
    }
}

void CountriesDataControl::FirstBattleWon() {
    // Paid once: the gold and the flag that says it was paid go together.
    RecordChange victory;
    HeroDataControl& hero = HeroDataControl::Instance();
    hero.SetHeroDataGold(GameConstants::FIRST_BATTLE_GOLDS);
    hero.SetCurrentCountry(TARGETS - 1);
    DefaultDataControl::Instance().SetFirstBattleComplete(true);
}

// The old status is not checked: a CONQUERED or CURRENT country would fall back to UNCONQUERED, so
// call this for LOCKED ones only. Once UNCONQUERED, the country can be won through WarWon without
// moving the CURRENT one.
void CountriesDataControl::UnlockCountry(int index) {
    SetCountryStatus(index, CountryStatus::UNCONQUERED);
}

// The index is a document position, so countries beyond the targets can be read as well. The
// reference points into the vector of GameDataControl and must not be kept across a change of that
// vector.
const Country& CountriesDataControl::GetCountryData(int index) const {
    const std::vector<Country>& countries = GameDataControl::Instance().COUNTRIES;
    assert(index >= 0 && static_cast<size_t>(index) < countries.size() && "no such country");
    if (index < 0 || static_cast<size_t>(index) >= countries.size()) {
        // Static, so that the returned reference outlives the call. A bad index then yields the
        // defaults of Country when asserts are compiled out.
        static const Country none;
        return none;
    }
    return countries[static_cast<size_t>(index)];
}

std::string CountriesDataControl::GetCountryNameFromIndex(int index, bool isAlphabetical) const {
    const std::vector<std::string>& names = isAlphabetical ? ALPHABETICAL : BY_POWER;
    // There is no assert here, because flag indexes from online entries may be out of range;
    // LoadConqueredDataOnline takes the empty name as the sign of that.
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return {};
    return names[static_cast<size_t>(index)];
}

// Searches from the front, so a duplicate name gives its first position. A country outside the
// targets has an alphabetical index but gives -1 in the power numbering.
int CountriesDataControl::GetCountryIndexFromName(const std::string& name, bool isAlphabetical) const {
    const std::vector<std::string>& names = isAlphabetical ? ALPHABETICAL : BY_POWER;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

EnumArray<EnemyTypes, int> CountriesDataControl::GetSoldierCountList(int index) const {
    const Country& c = GetCountryData(index);
    // The braces zero the array, so a kind not set below counts 0.
    EnumArray<EnemyTypes, int> counts{};
    // The override touches this kind only; the others keep their balance numbers.
    counts[EnumIndex(EnemyTypes::ROOKIE)] = TestEnemyCount() != -1 ? TestEnemyCount() : c.ROOKIE;
    counts[EnumIndex(EnemyTypes::NORMAL)] = c.NORMAL;
    counts[EnumIndex(EnemyTypes::LOCKER)] = c.LOCKER;
    counts[EnumIndex(EnemyTypes::FLASHBANG)] = c.FLASHBANG;
    counts[EnumIndex(EnemyTypes::FREEZER)] = c.FREEZER;
    counts[EnumIndex(EnemyTypes::EXPERT)] = c.EXPERT;
    counts[EnumIndex(EnemyTypes::SMOKER)] = c.SMOKER;
    counts[EnumIndex(EnemyTypes::EXPERT_HEAL)] = c.EXPERT_HEAL;
    counts[EnumIndex(EnemyTypes::SNIPER)] = c.SNIPER;
    counts[EnumIndex(EnemyTypes::GHOST)] = c.GHOST;
    counts[EnumIndex(EnemyTypes::BOSS)] = c.BOSS;
    return counts;
}

int CountriesDataControl::GetTotalEnemyCount(int index) const {
    // TOTAL_SOLDIER is a field of its own in the document, not a sum made here, so it must be
    // edited together with the counts per kind.
    return TestEnemyCount() != -1 ? TestEnemyCount() : GetCountryData(index).TOTAL_SOLDIER;
}

float CountriesDataControl::GetCurrentEnemyMoveSpeed(EnemyTypes kind, int index) const {
    const Country& c = GetCountryData(index);
    int speed = 0;
    switch (kind) {
        case EnemyTypes::ROOKIE:
            speed = c.ROOKIE_SPEED;
            break;
        case EnemyTypes::NORMAL:
            speed = c.NORMAL_SPEED;
            break;
        case EnemyTypes::LOCKER:
            speed = c.LOCKER_SPEED;
            break;
        case EnemyTypes::FLASHBANG:
            speed = c.FLASHBANG_SPEED;
            break;
        case EnemyTypes::FREEZER:
            speed = c.FREEZER_SPEED;
            break;
        case EnemyTypes::EXPERT:
            speed = c.EXPERT_SPEED;
            break;
        case EnemyTypes::SMOKER:
            speed = c.SMOKER_SPEED;
            break;
        case EnemyTypes::EXPERT_HEAL:
            speed = c.EXPERT_HEAL_SPEED;
            break;
        case EnemyTypes::SNIPER:
            speed = c.SNIPER_SPEED;
            break;
        case EnemyTypes::GHOST:
            speed = c.GHOST_SPEED;
            break;
        case EnemyTypes::BOSS:
            speed = c.BOSS_SPEED;
            break;
        default:
            return 0.0f;
    }
    // The document holds speeds as whole numbers in units of 1/I2F, so they are scaled once here
    // for all kinds.
    return static_cast<float>(speed) / I2F;
}

float CountriesDataControl::GetCurrentRememberTime(EnemyTypes kind, int index) const {
    // The boss uses a constant, whatever the country, so the index is not looked up for it.
    if (kind == EnemyTypes::BOSS) return EnemyConstants::BOSS_REMEMBER_TIME;
    const Country& c = GetCountryData(index);
    if (kind == EnemyTypes::SNIPER) return static_cast<float>(c.SNIPER_REMEMBER_TIME) / I2F;
    return static_cast<float>(c.REMEMBER_TIME) / I2F;
}

int CountriesDataControl::GetBulletCapacity(EnemyTypes kind, bool isMultishot, int index) const {
    const Country& c = GetCountryData(index);
    // Tested first, so isMultishot makes no difference for a sniper.
    if (kind == EnemyTypes::SNIPER) return c.SNIPER_BULLET;
    return isMultishot ? c.MACHINE_GUN_BULLET : c.HAND_GUN_BULLET;
}

int CountriesDataControl::GetSingleShotPercent(int index) const {
    return GetCountryData(index).SINGLE_SHOT_MULTI_SHOT_PERCENT;
}

// Bullet speeds are returned as they stand in the document, without the I2F division that move
// speeds get.
float CountriesDataControl::GetCurrentBulletSpeed(int index, BulletTypes type) const {
    const Country& c = GetCountryData(index);
    switch (type) {
        case BulletTypes::HAND_GUN:
            return c.HAND_GUN_BULLET_SPEED;
        case BulletTypes::MACHINE_GUN:
            return c.MACHINE_GUN_BULLET_SPEED;
        case BulletTypes::LOCKER:
            return c.LOCKER_GUN_BULLET_SPEED;
        case BulletTypes::FLASHBANG:
            return c.FLASHBAG_GUN_BULLET_SPEED;
        case BulletTypes::FREEZER:
            return c.FREEZE_GUN_BULLET_SPEED;
        case BulletTypes::SNIPER_GUN:
            return c.SNIPER_GUN_BULLET_SPEED;
        default:
            return 0.0f;
    }
}

int CountriesDataControl::GetBonus(int index, BonusTypes type) const {
    const Country& c = GetCountryData(index);
    switch (type) {
        case BonusTypes::SHIELD:
            return c.BONUS_SHIELD;
        case BonusTypes::FAST_WALK:
            return c.BONUS_FAST_WALK;
        case BonusTypes::FREEZE_ALL:
            return c.BONUS_FREEZE_ALL;
        case BonusTypes::STRONG_BULLET:
            return c.BONUS_STRONG_BULLET;
        case BonusTypes::GHOST_EYE:
            return c.BONUS_GHOST_EYE;
        case BonusTypes::GOLD:
            return c.BONUS_GOLD;
        default:
            return 0;
    }
}

int CountriesDataControl::GetGrenadeSoldierCount(int index) const {
    return GetCountryData(index).GRENADE_SOLDIER;
}
int CountriesDataControl::GetSmokeBombCount(int index) const {
    return GetCountryData(index).SMOKER_BOMB;
}
GroundTypes CountriesDataControl::GetGroundType(int index) const {
    // The number is cast unchecked, so the document has to use the enum's values, and renumbering
    // GroundTypes changes what existing documents mean.
    return static_cast<GroundTypes>(GetCountryData(index).GROUND_TYPE);
}
WeatherTypes CountriesDataControl::GetWeatherType(int index) const {
    // The document's WEATHER numbers are tied to the enum's values in the same way.
    return static_cast<WeatherTypes>(GetCountryData(index).WEATHER);
}
int CountriesDataControl::GetObstacleCount(int index) const {
    return GetCountryData(index).OBSTACLE_COUNT;
}
int CountriesDataControl::GetCountryGolds(int index) const {
    return GetCountryData(index).GOLD;
}

// An entry passes three stages: unreadable ones are skipped, readable ones join the list, and only
// those with a positive conquest time and a known home country are counted.
void CountriesDataControl::LoadConqueredDataOnline(const std::vector<OnlineEntry>& entries) {
    CONQUERED_DATA_ONLINE.clear();
    ConqueredCountriesCountsOnline.clear();
    ConqueredCountriesByConquerorOnline.clear();
    for (const OnlineEntry& entry : entries) {
        nlohmann::json parsed;
        ConqueredData data;
        std::string error;
        // Malformed text throws while RecordFromJson returns its complaint. Both end up in error,
        // so one bad entry is logged and the rest still load.
        try {
            parsed = nlohmann::json::parse(entry.json);
            error = RecordFromJson(parsed, data);
        } catch (const nlohmann::json::exception& e) {
            error = std::string("not valid JSON: ") + e.what();
        }
        if (!error.empty()) {
            engine::Log::Error("Online entry \"" + entry.key + "\" skipped: " + error);
            continue;
        }
        // Added before the checks below, so GetConqueredDataOnline also finds entries that are not
        // counted.
        CONQUERED_DATA_ONLINE.push_back(data);
        if (data.CONQUERED_TIME <= 0) continue;
        // The flag index uses the alphabetical numbering; looking it up by power would credit
        // another country.
        const std::string home = GetCountryNameFromIndex(data.HERO_FLAG_INDEX, true);
        if (home.empty()) {
            engine::Log::Warning("Online entry \"" + entry.key + "\": no home country " +
                                 std::to_string(data.HERO_FLAG_INDEX) + "; not counted");
            continue;
        }
        // A vector searched by name, not a map, because the order of first counting later decides
        // how ties are listed. Homes A, B, A give A 2 and B 1.
        auto counted =
            std::find_if(ConqueredCountriesCountsOnline.begin(), ConqueredCountriesCountsOnline.end(),
                         [&](const auto& pair) { return pair.first == home; });
        if (counted == ConqueredCountriesCountsOnline.end()) {
            ConqueredCountriesCountsOnline.emplace_back(home, 1);
        } else {
            counted->second += 1;
        }
        // If a key comes twice, the last home stays here, though both entries were counted.
        ConqueredCountriesByConquerorOnline[entry.key] = home;
    }
    // Needs the finished counts, so it runs after the loop.
    SetLeadershipList();
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance())
        saveLoad->SaveList(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION), CONQUERED_DATA_ONLINE);
    LoadConqueredDataSaved();
}

void CountriesDataControl::SetLeadershipList() {
    // With nothing counted, the previous sorted list and leader stay.
    if (ConqueredCountriesCountsOnline.empty()) return;
    ConqueredCountriesCountsOnlineSorted = ConqueredCountriesCountsOnline;
    // The stable sort keeps equal counts in first-counted order, as plain std::sort would not
    // promise.
    std::stable_sort(ConqueredCountriesCountsOnlineSorted.begin(), ConqueredCountriesCountsOnlineSorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const auto& sorted = ConqueredCountriesCountsOnlineSorted;
    // A tie for first place names no new leader; the previous one stays.
    if (sorted.size() > 1 && sorted[0].second <= sorted[1].second) return;
    // Counts of 5 and 3 make the first the leader with 5. With 5 and 5 the return above has
    // already left the old leader in place, while the sorted list is new.
    LeaderCountryOnline = sorted[0].first;
    LeaderCountryIndexOnline = GetCountryIndexFromName(LeaderCountryOnline, true);
    LeaderCountryConqueredCount = sorted[0].second;
}

// The pointer leads into CONQUERED_DATA_ONLINE and dangles once LoadConqueredDataOnline rebuilds
// that list.
const ConqueredData* CountriesDataControl::GetConqueredDataOnline(int index) const {
    for (const ConqueredData& data : CONQUERED_DATA_ONLINE) {
        if (data.COUNTRY_INDEX == index) return &data;
    }
    return nullptr;
}

// Matches by device identifier, not by hero name. The result holds copies, so it outlives a reload
// of the online list.
std::vector<ConqueredData> CountriesDataControl::CheckHeroNameAtConqueredCountries() const {
    std::vector<ConqueredData> mine;
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    if (saveLoad == nullptr) return mine;
    const std::string& device = saveLoad->DeviceUniqueIdentifier();
    for (const ConqueredData& data : CONQUERED_DATA_ONLINE) {
        if (data.DEVICE_ID == device) mine.push_back(data);
    }
    return mine;
}

}  // namespace GameData
