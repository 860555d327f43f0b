/*
 * Prepares the stored game data at start-up and passes preference access on to the record store.
 * Awake opens the store and runs SetFirstData, which loads the balance numbers, builds or mends
 * one record after another, lets the data owners load, and ends with the conqueror list. A record
 * is built new when either the isHardReset argument or the member isReset is true; the conqueror
 * list looks at isReset alone. The preparation steps use store_ and dataChange_ unchecked, so they
 * count on Awake having run.
 */
#include "data/SaveLoad.h"

#include <algorithm>

#include "data/CountriesDataControl.h"
#include "data/DataChangeControl.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/GameDataControl.h"
#include "data/GameDataLoader.h"
#include "data/HeroDataControl.h"
#include "data/JsonDateTime.h"
#include "data/NewRecords.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/storage/DeviceId.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"

namespace Vossil {

using namespace GameData;
using namespace Constants;

namespace {
constexpr int TARGETS = GameConstants::TOTAL_TARGET_COUNTRY;
}  // namespace

SaveLoad::SaveLoad() : SaveLoad(engine::DataFolder(), SaveLoadSettings{}) {}

// Opens no store: store_ stays null until Awake, and the preference getters answer with empty or
// zero values until then.
SaveLoad::SaveLoad(engine::DataFolder folder, SaveLoadSettings settings,
                   std::optional<GameData::DeveloperSettings> developer)
    : SceneSingleton<SaveLoad>(true),
      VERSION(settings.VERSION),
      SEASON_YEAR(settings.SEASON_YEAR),
      isReset(settings.isReset),
      lastCountryReadyIndex(settings.lastCountryReadyIndex),
      folder_(std::move(folder)),
      givenDeveloper_(std::move(developer)) {}

void SaveLoad::Awake() {
    SceneSingleton<SaveLoad>::Awake();
    // A second instance stops here, before it opens a store or rewrites a record.
    if (IsDuplicate()) return;
    engine::Object& self = GetGameObject();
    loader_ = GetComponent<GameDataLoader>();
    if (loader_ == nullptr) loader_ = &self.AddComponent<GameDataLoader>();
    dataChange_ = GetComponent<DataChangeControl>();
    if (dataChange_ == nullptr) dataChange_ = &self.AddComponent<DataChangeControl>();

    if (engine::WriteResult ensured = folder_.Ensure(); !ensured)
        engine::Log::Error("Save Error: the data folder cannot be used: " + ensured.error);
    // Must be settled before SetFirstData, which reads Developer.isTest to decide on the test
    // preset.
    Developer = givenDeveloper_ ? *givenDeveloper_
                                : DeveloperSettings::LoadFile(folder_.Root() / DeveloperSettings::FILE_NAME);
    store_ = std::make_unique<RecordStore>(folder_);
    deviceId_ = engine::DeviceId::LoadOrCreate(folder_).id;

    // Needs the members set above: records go through store_, and each new conqueror entry carries
    // deviceId_.
    SetFirstData(false);
    if (isDataReady_) SetQuality();
}

void SaveLoad::Start() {
    if (!isDataReady_) return;
    const DefaultDataControl& profile = DefaultDataControl::Instance();
    if (auto& apply = DataEvents::Current().ApplySoundSettings) apply(profile.IsSoundOn, profile.IsMusicOn);
}

// The fallback is static because a reference is returned, which must stay valid after the call.
const DeveloperSettings& SaveLoad::DeveloperSettingsOrDefault() {
    static const DeveloperSettings none;
    SaveLoad* saveLoad = Instance();
    return saveLoad != nullptr ? saveLoad->Developer : none;
}

// ---- preferences ----

std::string SaveLoad::GetGeneral(const std::string& key) {
    return store_ ? store_->Prefs().GetString(key) : std::string();
}
// Without a store the value is dropped silently, unlike the static Save, which logs an error and
// returns false.
void SaveLoad::SetGeneral(const std::string& key, const std::string& value) {
    if (store_) store_->Prefs().SetString(key, value);
}
int SaveLoad::GetInt(const std::string& key) {
    return store_ ? store_->Prefs().GetInt(key) : 0;
}
void SaveLoad::SetInt(const std::string& key, int value) {
    if (store_) store_->Prefs().SetInt(key, value);
}
float SaveLoad::GetFloat(const std::string& key) {
    return store_ ? store_->Prefs().GetFloat(key) : 0.0f;
}
void SaveLoad::SetFloat(const std::string& key, float value) {
    if (store_) store_->Prefs().SetFloat(key, value);
}
void SaveLoad::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
bool SaveLoad::GetBool(const std::string& key) {
    return GetInt(key) == 1;
}
bool SaveLoad::HasKey(const std::string& key) {
    return store_ && store_->Prefs().HasKey(key);
}
void SaveLoad::CLearPlayerPrefs() {
    if (store_) store_->Prefs().DeleteAll();
}

void SaveLoad::ResetGame() {
    // Clearing comes first because SaveConqueredData ignores the hard-reset flag and would keep a
    // list it still finds. With the preferences gone it finds none and builds a new one.
    CLearPlayerPrefs();
    SetFirstData(true);
}

// ---- preparation ----

bool SaveLoad::IsVersionChanged() {
    if (!store_ || !store_->Exists(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)) return false;
    std::optional<DefaultData> stored = store_->LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    // Only an older profile counts: with VERSION 2, a stored 1 gives true, a stored 2 or 3 false.
    // A file that exists but yields no record also gives false, so it alone causes no full reset.
    return stored && stored->VERSION < VERSION;
}

// The order follows from what each step needs: the version check reads the old profile before it
// is replaced, the hero and weapon records are built from the balance numbers, and the owners read
// the finished records. A failure returns false with dataError_ set, before any record step runs.
bool SaveLoad::SetFirstData(bool isHardReset) {
    // Cleared up front so that an early return leaves the data marked as not ready, even after an
    // earlier success.
    isDataReady_ = false;
    dataError_.clear();
    if (!store_ || loader_ == nullptr) {
        dataError_ = "the persistence object is not awake";
        return false;
    }
    if (IsVersionChanged()) {
        engine::Log::Info("Data version changed: every record is built new");
        // Stays true afterwards, so a later SetFirstData(false) in the same run rebuilds the
        // records again.
        isReset = true;
    }
    if (!loader_->LoadFirstGameData(isReset, isHardReset)) {
        // Playing on garbage numbers would be worse than not starting.
        dataError_ = loader_->ErrorMessage();
        return false;
    }
    GameDataControl::Instance().LoadData(*loader_);

    SaveDefaultData(isHardReset);
    SaveCountriesData(isHardReset);
    SaveHeroData(isHardReset);
    SaveHandGunUpgradeData(isHardReset);
    SaveMachineGunUpgradeData(isHardReset);
    SaveShotGunUpgradeData(isHardReset);
    SaveGaussGunUpgradeData(isHardReset);
    SaveMissileRainUpgradeData(isHardReset);
    SaveFreezeCircleUpgradeData(isHardReset);
    SaveBonusData(isHardReset);
    SaveDailyGiftData(isHardReset);

    HeroDataControl::Instance().LoadData();
    WeaponsControlData::Instance().LoadData();
    DefaultDataControl::Instance().LoadData();
    CountriesDataControl::Instance().LoadData(GameDataControl::Instance().Root().Countries);

    SaveConqueredData(isHardReset);
    if (Developer.isTest) ApplyTestPreset();
    isDataReady_ = true;
    return true;
}

// A stored profile is kept and only its unset fields are filled, where -1 or an empty season
// counts as unset. A TOTAL_WAR_COUNT of -1 becomes 0, while a stored 7 stays 7.
void SaveLoad::SaveDefaultData(bool isHardReset) {
    const auto file = FileNames::DEFAULT_DATA_SAVE_FILE_NAME;
    std::optional<DefaultData> stored;
    if (!isHardReset && !isReset) stored = store_->LoadData<DefaultData>(file);
    DefaultData record;
    if (!stored) {
        record = NewDefaultData(VERSION, SEASON_YEAR, lastCountryReadyIndex);
    } else {
        record = *stored;
        if (record.VERSION == -1) record.VERSION = 0;
        if (record.RATE_US_SCREEN_SHOW_COUNTRY_INDEX == -1)
            record.RATE_US_SCREEN_SHOW_COUNTRY_INDEX = GameConstants::RATE_US_SHOW_COUNTRY_INDEX[0];
        if (record.LAST_COUNTRY_READY_INDEX == -1) record.LAST_COUNTRY_READY_INDEX = lastCountryReadyIndex;
        if (record.GAME_SEASON.empty()) record.GAME_SEASON = SeasonName(SEASON_YEAR);
        if (record.INTERSTITIAL_ADS_DURATION == -1)
            record.INTERSTITIAL_ADS_DURATION = RemoteConstants::INTERSTITIAL_ADS_DURATION;
        if (record.TOTAL_WAR_COUNT == -1) record.TOTAL_WAR_COUNT = 0;
    }
    prepared_.defaultData = record;
    store_->SaveData(record, file);
}

// The two lists are filled separately, so a stored record with statuses but no times keeps its
// statuses and only gains the times.
void SaveLoad::SaveCountriesData(bool isHardReset) {
    const auto file = FileNames::COUNTRIES_DATA_SAVE_FILE_NAME;
    std::optional<CountriesData> stored;
    if (!isHardReset && !isReset) stored = store_->LoadData<CountriesData>(file);
    CountriesData record = stored ? *stored : CountriesData{};
    const CountriesData fresh = NewCountriesData();
    if (record.COUNTRY_STATUSES.empty()) record.COUNTRY_STATUSES = fresh.COUNTRY_STATUSES;
    if (record.CONQUERED_TIMES.empty()) record.CONQUERED_TIMES = fresh.CONQUERED_TIMES;
    prepared_.countriesData = record;
    store_->SaveData(record, file);
}

void SaveLoad::SaveHeroData(bool isHardReset) {
    const auto file = FileNames::HERO_DATA_SAVE_FILE_NAME;
    std::optional<HeroData> stored;
    if (!isHardReset && !isReset) stored = store_->LoadData<HeroData>(file);
    HeroData record;
    if (!stored) {
        record = NewHeroData(GameDataControl::Instance().HERO);
    } else {
        record = std::move(*stored);
        // Lists of the wrong length are padded or cut, keeping what the player has.
        const auto slots = static_cast<size_t>(std::max(0, record.WEAPON_SLOT_OPENED_MAX));
        // With WEAPON_SLOT_OPENED_MAX 3, two stored guns gain one NONE entry, and five lose the
        // last two. A negative maximum counts as 0; cast to size_t unchecked, it would ask for a
        // huge list.
        if (record.WEAPON_SLOT_GUNS.size() != slots) {
            engine::Log::Warning("Hero data: WEAPON_SLOT_GUNS had " +
                                 std::to_string(record.WEAPON_SLOT_GUNS.size()) + " entries for " +
                                 std::to_string(slots) + " slots; repaired");
            record.WEAPON_SLOT_GUNS.resize(slots, WeaponTypesHero::NONE);
        }
        if (record.IS_SKIN_OPENED.size() != EnumCount<SKINS>) {
            engine::Log::Warning("Hero data: IS_SKIN_OPENED had " +
                                 std::to_string(record.IS_SKIN_OPENED.size()) + " entries; repaired");
            record.IS_SKIN_OPENED.resize(EnumCount<SKINS>, false);
            record.IS_SKIN_OPENED[EnumIndex(SKINS::BLUE)] = true;
        }
        // Runs after the length repairs, so it receives lists of the expected sizes, and before
        // the save, so its changes are stored.
        dataChange_->HeroData(record);
    }
    prepared_.heroData = record;
    store_->SaveData(record, file);
}

namespace {

// Shared path of the six weapon records. Callers must name R because it appears in no parameter; E
// follows from the balance entry. Only a stored record is reconciled, a new one is saved as built.
// The returned record is the one handed to the store, even if that write fails.
template <class R, class E, class Reconcile>
R PrepareWeapon(RecordStore& store, std::string_view file, bool rebuild, const E& entry,
                Reconcile reconcile) {
    std::optional<R> stored;
    if (!rebuild) stored = store.LoadData<R>(file);
    R record;
    if (!stored) {
        record = NewUpgradeData(entry);
    } else {
        record = *stored;
        reconcile(record);
    }
    store.SaveData(record, file);
    return record;
}

}  // namespace

void SaveLoad::SaveHandGunUpgradeData(bool isHardReset) {
    prepared_.handGun = PrepareWeapon<HandGunUpgradeData>(
        *store_, FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().HAND_GUN, [&](HandGunUpgradeData& r) { dataChange_->HandGunData(r); });
}
void SaveLoad::SaveMachineGunUpgradeData(bool isHardReset) {
    prepared_.machineGun = PrepareWeapon<MachineGunUpgradeData>(
        *store_, FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().MACHINE_GUN,
        [&](MachineGunUpgradeData& r) { dataChange_->MachineGunData(r); });
}
void SaveLoad::SaveShotGunUpgradeData(bool isHardReset) {
    prepared_.shotGun = PrepareWeapon<ShotGunUpgradeData>(
        *store_, FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().SHOT_GUN, [&](ShotGunUpgradeData& r) { dataChange_->ShotGunData(r); });
}
void SaveLoad::SaveGaussGunUpgradeData(bool isHardReset) {
    prepared_.gaussGun = PrepareWeapon<GaussGunUpgradeData>(
        *store_, FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().GAUSS_GUN, [&](GaussGunUpgradeData& r) { dataChange_->GaussGun(r); });
}
void SaveLoad::SaveMissileRainUpgradeData(bool isHardReset) {
    prepared_.missileRain = PrepareWeapon<MissileRainUpgradeData>(
        *store_, FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().MISSILE_RAIN,
        [&](MissileRainUpgradeData& r) { dataChange_->MissileRain(r); });
}
void SaveLoad::SaveFreezeCircleUpgradeData(bool isHardReset) {
    prepared_.freezeCircle = PrepareWeapon<FreezeCircleUpgradeData>(
        *store_, FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().FREEZE_CIRCLE,
        [&](FreezeCircleUpgradeData& r) { dataChange_->FreezeCircle(r); });
}

void SaveLoad::SaveBonusData(bool isHardReset) {
    const auto file = FileNames::BONUS_DATA_SAVE_FILE_NAME;
    std::optional<BonusData> stored;
    if (!isHardReset && !isReset) stored = store_->LoadData<BonusData>(file);
    BonusData record = stored ? *stored : BonusData{};
    prepared_.bonusData = record;
    store_->SaveData(record, file);
}

void SaveLoad::SaveDailyGiftData(bool isHardReset) {
    const auto file = FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME;
    std::optional<DailyGiftData> stored;
    if (!isHardReset && !isReset) stored = store_->LoadData<DailyGiftData>(file);
    DailyGiftData record = stored ? *stored : DailyGiftData{};
    const std::string now = JsonDateTime::FromDate(DateTime::Now()).ToJsonText();
    // A new record starts with the current date and no row of played days. A stored one that
    // merely lacks the date gets it and keeps the rest.
    if (!stored) {
        record.LAST_PLAYED_DATE = now;
        record.PLAYED_IN_A_ROW_DATES.clear();
        record.IS_DAILY_GIFT_FIRST_TIME_SHOWED = false;
    } else if (record.LAST_PLAYED_DATE.empty()) {
        record.LAST_PLAYED_DATE = now;
    }
    prepared_.dailyGiftData = record;
    store_->SaveData(record, file);
}

void SaveLoad::SaveConqueredData(bool /*isHardReset*/) {
    const std::string key(FileNames::CONQUERED_DATAS_DESCRIPTION);
    // A filled list is kept and needs no copy into CountriesDataControl, which SetFirstData has
    // already let load. An empty or missing list is rebuilt below.
    if (!isReset) {
        std::optional<std::vector<ConqueredData>> stored = store_->LoadList<ConqueredData>(key);
        if (stored && !stored->empty()) return;
    }
    std::vector<ConqueredData> list;
    list.reserve(TARGETS);
    for (int i = 0; i < TARGETS; ++i)
        list.push_back(ConqueredData{i, -1, -1, "", deviceId_});
    store_->SaveList(key, list);
    // The owner read the preferences before this; let it see the new list.
    CountriesDataControl::Instance().CONQUERED_DATA_SAVED = list;
}

// The enum value is used directly as the level number, so renumbering the Quality values changes
// which level is applied.
void SaveLoad::SetQuality() {
    const auto level = static_cast<int>(DefaultDataControl::Instance().Quality);
    GetEngine().GetApplication().SetQualityLevel(level);
}

void SaveLoad::ApplyTestPreset() {
    const DeveloperSettings& t = Developer;
    HeroDataControl& hero = HeroDataControl::Instance();
    DefaultDataControl& profile = DefaultDataControl::Instance();
    CountriesDataControl& countries = CountriesDataControl::Instance();

    hero.SetHeroDataGold(t.gold);
    hero.SetCurrentCountry(t.currentCountryIndex);
    hero.SetSelectedFlagIndex(t.heroFlagIndex);
    if (t.heroLife > 0) hero.HERO_DATA.LIFE_CURRENT = t.heroLife;
    profile.SetSoundOnOff(t.isSoundOn);
    profile.SetMusicOnOff(t.isMusicOn);
    profile.SetControlType(t.controlType);

    std::vector<CountryStatus>& statuses = countries.CountryStatuses();
    // Countries are conquered from the highest index down. If TARGETS were 10 and the current
    // index 7, entries 9 and 8 become CONQUERED and 7 CURRENT, while 0 to 6 keep their status. An
    // index of -1 marks all ten and leaves none CURRENT.
    for (int i = TARGETS - 1; i > t.currentCountryIndex && i >= 0; --i)
        statuses[static_cast<size_t>(i)] = CountryStatus::CONQUERED;
    if (t.currentCountryIndex >= 0 && t.currentCountryIndex < TARGETS)
        statuses[static_cast<size_t>(t.currentCountryIndex)] = CountryStatus::CURRENT;
    countries.SaveCountriesData();

    // Ends only once OpenNewSlot has raised WEAPON_SLOT_LEVEL far enough; a level already higher
    // is not lowered.
    while (hero.HERO_DATA.WEAPON_SLOT_LEVEL < t.openedWeaponSlot)
        hero.OpenNewSlot();
    // The smallest of three counts keeps the copy inside both lists: 3 opened slots, 5 preset
    // weapons and 4 gun entries copy 3. A negative slot number copies none.
    const size_t copied = std::min({static_cast<size_t>(std::max(0, t.openedWeaponSlot)), t.weapons.size(),
                                    hero.HERO_DATA.WEAPON_SLOT_GUNS.size()});
    std::copy_n(t.weapons.begin(), copied, hero.HERO_DATA.WEAPON_SLOT_GUNS.begin());
    hero.HERO_DATA.GRENADE_CAPACITY_CURRENT = t.grenadeCapacity;
    hero.HERO_DATA.MINE_CAPACITY_CURRENT = t.mineCapacity;
    hero.SaveHeroData();
    hero.SetSelectedCountryIndex(t.selectedCountryIndex);

    // Starts at 1, so entry 0 of the preset is passed over. Surplus entries beyond BonusTypes are
    // ignored, and a false entry does not take a purchase back.
    for (size_t i = 1; i < t.bonusses.size() && i < EnumCount<BonusTypes>; ++i) {
        if (t.bonusses[i]) profile.SetBonusPurchased(static_cast<BonusTypes>(i));
    }
}

}  // namespace Vossil
