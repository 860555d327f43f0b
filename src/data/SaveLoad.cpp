#include "data/SaveLoad.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "data/CountriesDataControl.h"
#include "data/DataChangeControl.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/GameDataControl.h"
#include "data/GameDataLoader.h"
#include "data/HeroDataControl.h"
#include "data/JsonDateTime.h"
#include "data/NewRecords.h"
#include "data/CampaignCheck.h"
#include "data/RecordChange.h"
#include "data/RecordRepair.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DeviceId.h"
#include "engine/storage/RecordFile.h"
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

SaveLoad::SaveLoad(engine::DataFolder folder, SaveLoadSettings settings,
                   std::optional<GameData::DeveloperSettings> developer)
    : SceneSingleton<SaveLoad>(true),
      VERSION(settings.VERSION),
      SEASON_YEAR(settings.SEASON_YEAR),
      isReset(settings.isReset),
      lastCountryReadyIndex(settings.lastCountryReadyIndex),
      folder_(std::move(folder)),
      isBackgroundSaving_(settings.isBackgroundSaving),
      writeOptions_{settings.isDurable},
      givenDeveloper_(std::move(developer)) {}

void SaveLoad::Awake() {
    SceneSingleton<SaveLoad>::Awake();
    if (IsDuplicate()) return;
    engine::Object& self = GetGameObject();
    loader_ = GetComponent<GameDataLoader>();
    if (loader_ == nullptr) loader_ = &self.AddComponent<GameDataLoader>();
    dataChange_ = GetComponent<DataChangeControl>();
    if (dataChange_ == nullptr) dataChange_ = &self.AddComponent<DataChangeControl>();

    // Nothing is read or played on a folder that cannot keep what is won.
    if (!OpenFolder()) return;
    Developer = givenDeveloper_ ? *givenDeveloper_
                                : DeveloperSettings::LoadFile(folder_.Root() / DeveloperSettings::FILE_NAME);
    store_ = std::make_unique<RecordStore>(folder_);
    deviceId_ = engine::DeviceId::LoadOrCreate(folder_).id;

    SetFirstData(false);
    if (isDataReady_) SetQuality();
}

bool SaveLoad::OpenFolder() {
    if (engine::WriteResult usable = folder_.CheckUsable(); !usable) {
        dataError_ = usable.error;
        return false;
    }
    std::string error;
    lock_ = engine::FolderLock::Acquire(folder_.Root(), error);
    if (!lock_) {
        dataError_ = error;
        return false;
    }
    // Only this game writes here now, so any temporary file is a killed save's.
    engine::RemoveStaleTemporaryFiles(folder_.Root());
    auto isRecord = [](std::string_view name) {
        for (std::string_view file : FileNames::ALL_RECORD_FILES) {
            if (file.substr(1) == name) return true;
        }
        return false;
    };
    engine::RecoverResult recovered = engine::FileJournal::Recover(folder_.Root(), isRecord, writeOptions_);
    if (!recovered.replayed.empty()) {
        std::string names;
        for (const std::string& name : recovered.replayed)
            names += (names.empty() ? "" : ", ") + name;
        engine::Log::Warning("Finished a save a stop interrupted: " + names);
    }
    if (!recovered.Ok()) engine::Log::Error("Load Error: " + recovered.error);
    queue_ = std::make_unique<engine::SaveQueue>(folder_.Root(), isBackgroundSaving_, writeOptions_);
    return true;
}

void SaveLoad::Update() {
    CheckSaveFailure();
}

bool SaveLoad::SaveText(std::string_view fileName, std::string text) {
    if (!queue_ || text.empty()) return false;
    std::string_view name = fileName;
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (!engine::DataFolder::IsValidName(name)) {
        engine::Log::Error("Save Error: refused file name '" + std::string(fileName) + "'");
        return false;
    }
    std::vector<engine::FileChange> change{{std::string(name), std::move(text)}};
    if (changeDepth_ > 0) {
        for (engine::FileChange& open : openChange_) {
            if (open.name == change.front().name) {
                open.bytes = std::move(change.front().bytes);
                return true;
            }
        }
        openChange_.push_back(std::move(change.front()));
        return true;
    }
    queue_->Submit(std::move(change));
    if (isBackgroundSaving_) return true;
    CheckSaveFailure();
    return !queue_->HasUnsaved();
}

void SaveLoad::BeginChange() {
    ++changeDepth_;
}

void SaveLoad::EndChange() {
    if (changeDepth_ == 0 || --changeDepth_ > 0) return;
    if (!queue_ || openChange_.empty()) return;
    queue_->Submit(std::move(openChange_));
    openChange_.clear();
    if (!isBackgroundSaving_) CheckSaveFailure();
}

void SaveLoad::CheckSaveFailure() {
    if (!queue_) return;
    std::optional<std::string> failure = queue_->TakeNewFailure();
    if (!failure) return;
    engine::Log::Error("Save Error: " + *failure);
    if (auto& show = DataEvents::Current().SaveFailed) show(DataEvents::SAVE_FAILED_TEXT);
}

bool SaveLoad::FinishSaving() {
    if (!queue_) return true;
    engine::WriteResult flushed = queue_->Flush();
    if (!flushed) engine::Log::Error("Save Error: progress could not be saved before the end: " + flushed.error);
    return !queue_->HasFailed();
}

bool SaveLoad::HasSaveFailed() const {
    return queue_ && queue_->HasFailed();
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
    // The player asked for it, but a reset is still never the end of the old progress.
    if (!BackupRecords("the game is reset")) {
        engine::Log::Error("Reset refused: the records could not be backed up first");
        return;
    }
    isBackedUp_ = true;
    CLearPlayerPrefs();
    SetFirstData(true);
    isBackedUp_ = false;
}

bool SaveLoad::BackupRecords(const std::string& why) {
    if (!store_) return false;
    std::vector<std::string> names;
    for (std::string_view file : FileNames::ALL_RECORD_FILES)
        names.emplace_back(file.substr(1));
    names.emplace_back(engine::Prefs::FILE_NAME);
    std::vector<std::pair<std::string, std::string>> copies;
    for (const std::string& name : names) {
        engine::ReadResult read = engine::ReadFile(folder_.Root() / name);
        if (read.status == engine::ReadStatus::MISSING) continue;
        // A file that is not a record is not copied; it is set aside when it is read.
        if (read.status == engine::ReadStatus::MALFORMED) continue;
        if (!read.Ok()) {
            engine::Log::Error("Backup Error: " + read.error);
            return false;
        }
        copies.emplace_back(name, std::move(read.bytes));
    }
    if (copies.empty()) return true;
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "backup-%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path folder;
    for (int attempt = 1; attempt <= 1000 && folder.empty(); ++attempt) {
        std::filesystem::path candidate =
            folder_.Root() / (attempt == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(attempt));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) folder = candidate;
        else if (ec) {
            engine::Log::Error("Backup Error: cannot create '" + candidate.string() + "': " + ec.message());
            return false;
        }
    }
    if (folder.empty()) return false;
    for (const auto& [name, bytes] : copies) {
        if (engine::WriteResult written = engine::WriteFileAtomic(folder / name, bytes, writeOptions_); !written) {
            engine::Log::Error("Backup Error: " + written.error);
            return false;
        }
    }
    engine::Log::Warning("Backed up " + std::to_string(copies.size()) + " files to '" + folder.string() +
                         "' before the records are built new: " + why);
    return true;
}

// ---- preparation ----

SaveLoad::StoredVersion SaveLoad::ReadStoredVersion(int& version) {
    if (!store_) return StoredVersion::NONE;
    engine::JsonReadResult read = engine::ReadRecordFile(store_->PathOf(FileNames::DEFAULT_DATA_SAVE_FILE_NAME));
    if (read.status == engine::ReadStatus::MISSING) return StoredVersion::NONE;
    if (!read.Ok()) return StoredVersion::DAMAGED;
    auto it = read.json.find("VERSION");
    if (it == read.json.end() || !it->is_number_integer()) return StoredVersion::DAMAGED;
    const int64_t stored = it->get<int64_t>();
    if (stored < 0 || stored > std::numeric_limits<int>::max()) return StoredVersion::DAMAGED;
    version = static_cast<int>(stored);
    return StoredVersion::VALID;
}

bool SaveLoad::IsVersionChanged() {
    // Only a valid older number is a version change; a missing or damaged one
    // is a damaged profile, repaired without touching the other records.
    int stored = 0;
    return ReadStoredVersion(stored) == StoredVersion::VALID && stored < VERSION;
}

template <class T>
std::optional<T> SaveLoad::LoadForPreparation(std::string_view fileName, RecordNotes& notes) {
    LoadedRecord<T> loaded = store_->LoadRecord<T>(fileName);
    if (loaded.outcome == LoadOutcome::UNREADABLE && dataError_.empty()) {
        dataError_ = loaded.error + "; the game stops so that the stored record is not replaced";
    }
    if (loaded.outcome != LoadOutcome::OK) return std::nullopt;
    notes = std::move(loaded.notes);
    return std::move(loaded.record);
}

void SaveLoad::ReportRepairs(std::string_view fileName, const RecordNotes& read,
                             const std::vector<std::string>& repaired) {
    const std::string path = store_->PathOf(fileName).string();
    if (!read.missing.empty()) {
        std::string fields;
        for (const std::string& line : read.missing)
            fields += (fields.empty() ? "" : "; ") + line;
        engine::Log::Info("Load: '" + path + "': " + fields + " (each takes its default)");
    }
    if (read.damaged.empty() && repaired.empty()) return;
    for (const std::string& line : repaired)
        engine::Log::Error("Load Error: '" + path + "': " + line);
    engine::CopyAside(store_->PathOf(fileName), "damaged fields were repaired");
}

bool SaveLoad::SetFirstData(bool isHardReset) {
    isDataReady_ = false;
    dataError_.clear();
    if (!store_ || loader_ == nullptr) {
        dataError_ = "the persistence object is not awake";
        return false;
    }
    if (IsVersionChanged()) {
        engine::Log::Info("Data version changed: every record is built new");
        isReset = true;
    }
    if (!loader_->LoadFirstGameData(isReset, isHardReset)) {
        // Playing on garbage numbers would be worse than not starting.
        dataError_ = loader_->ErrorMessage();
        return false;
    }
    GameDataControl::Instance().LoadData(*loader_);
    if ((isReset || isHardReset) && !isBackedUp_ && !BackupRecords("the stored data is built new")) {
        dataError_ = "the records could not be backed up before they are built new; nothing was changed";
        return false;
    }

    // Every record the preparation writes reaches the disk as one step, so a
    // stop half-way never leaves a rebuilt profile beside an old hero.
    BeginChange();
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
    if (!dataError_.empty()) {
        openChange_.clear();
        changeDepth_ = 0;
        return false;
    }
    CheckCampaign();
    EndChange();
    if (queue_) queue_->Flush();

    HeroDataControl::Instance().LoadData();
    WeaponsControlData::Instance().LoadData();
    DefaultDataControl::Instance().LoadData();
    CountriesDataControl::Instance().LoadData(GameDataControl::Instance().Root().Countries);

    SaveConqueredData(isHardReset);
    if (Developer.isTest) ApplyTestPreset();
    isDataReady_ = true;
    return true;
}

void SaveLoad::SaveDefaultData(bool isHardReset) {
    const auto file = FileNames::DEFAULT_DATA_SAVE_FILE_NAME;
    std::optional<DefaultData> stored;
    RecordNotes read;
    if (!isHardReset && !isReset) stored = LoadForPreparation<DefaultData>(file, read);
    DefaultData record;
    if (!stored) {
        record = NewDefaultData(VERSION, SEASON_YEAR, lastCountryReadyIndex);
    } else {
        record = *stored;
        std::vector<std::string> repaired;
        if (record.VERSION < 0) {
            // Damaged, not old: the progress stays, with this release's number.
            repaired.push_back("VERSION is missing or not valid (the record is damaged, not old); now " +
                               std::to_string(VERSION));
            record.VERSION = VERSION;
        }
        RecordRepair::Profile(record, {SEASON_YEAR, lastCountryReadyIndex}, repaired);
        ReportRepairs(file, read, repaired);
    }
    prepared_.defaultData = record;
    SaveData(record, file);
}

void SaveLoad::SaveCountriesData(bool isHardReset) {
    const auto file = FileNames::COUNTRIES_DATA_SAVE_FILE_NAME;
    std::optional<CountriesData> stored;
    RecordNotes read;
    if (!isHardReset && !isReset) stored = LoadForPreparation<CountriesData>(file, read);
    CountriesData record = stored ? *stored : CountriesData{};
    if (stored) {
        std::vector<std::string> repaired;
        RecordRepair::Countries(record, repaired);
        ReportRepairs(file, read, repaired);
    }
    const CountriesData fresh = NewCountriesData();
    if (record.COUNTRY_STATUSES.empty()) record.COUNTRY_STATUSES = fresh.COUNTRY_STATUSES;
    if (record.CONQUERED_TIMES.empty()) record.CONQUERED_TIMES = fresh.CONQUERED_TIMES;
    prepared_.countriesData = record;
    SaveData(record, file);
}

void SaveLoad::SaveHeroData(bool isHardReset) {
    const auto file = FileNames::HERO_DATA_SAVE_FILE_NAME;
    std::optional<HeroData> stored;
    RecordNotes read;
    if (!isHardReset && !isReset) stored = LoadForPreparation<HeroData>(file, read);
    HeroData record;
    if (!stored) {
        record = NewHeroData(GameDataControl::Instance().HERO);
    } else {
        record = std::move(*stored);
        // Each field is held within its table on its own, keeping what the player has.
        std::vector<std::string> repaired;
        const int flags = static_cast<int>(GameDataControl::Instance().Root().Countries.size());
        RecordRepair::Hero(record, GameDataControl::Instance().HERO, flags, repaired);
        ReportRepairs(file, read, repaired);
        dataChange_->HeroData(record);
    }
    prepared_.heroData = record;
    SaveData(record, file);
}

namespace {

}  // namespace

template <class R, class E, class Reconcile>
R SaveLoad::PrepareWeapon(std::string_view file, bool rebuild, const E& entry, Reconcile reconcile) {
    std::optional<R> stored;
    RecordNotes read;
    if (!rebuild) stored = LoadForPreparation<R>(file, read);
    R record;
    if (!stored) {
        record = NewUpgradeData(entry);
    } else {
        record = *stored;
        std::vector<std::string> repaired;
        RecordRepair::Weapon(record, entry, repaired);
        ReportRepairs(file, read, repaired);
        reconcile(record);
    }
    SaveData(record, file);
    return record;
}

void SaveLoad::SaveHandGunUpgradeData(bool isHardReset) {
    prepared_.handGun = PrepareWeapon<HandGunUpgradeData>(
        FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().HAND_GUN, [&](HandGunUpgradeData& r) { dataChange_->HandGunData(r); });
}
void SaveLoad::SaveMachineGunUpgradeData(bool isHardReset) {
    prepared_.machineGun = PrepareWeapon<MachineGunUpgradeData>(
        FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().MACHINE_GUN,
        [&](MachineGunUpgradeData& r) { dataChange_->MachineGunData(r); });
}
void SaveLoad::SaveShotGunUpgradeData(bool isHardReset) {
    prepared_.shotGun = PrepareWeapon<ShotGunUpgradeData>(
        FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().SHOT_GUN, [&](ShotGunUpgradeData& r) { dataChange_->ShotGunData(r); });
}
void SaveLoad::SaveGaussGunUpgradeData(bool isHardReset) {
    prepared_.gaussGun = PrepareWeapon<GaussGunUpgradeData>(
        FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().GAUSS_GUN, [&](GaussGunUpgradeData& r) { dataChange_->GaussGun(r); });
}
void SaveLoad::SaveMissileRainUpgradeData(bool isHardReset) {
    prepared_.missileRain = PrepareWeapon<MissileRainUpgradeData>(
        FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().MISSILE_RAIN,
        [&](MissileRainUpgradeData& r) { dataChange_->MissileRain(r); });
}
void SaveLoad::SaveFreezeCircleUpgradeData(bool isHardReset) {
    prepared_.freezeCircle = PrepareWeapon<FreezeCircleUpgradeData>(
        FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME, isHardReset || isReset,
        GameDataControl::Instance().FREEZE_CIRCLE,
        [&](FreezeCircleUpgradeData& r) { dataChange_->FreezeCircle(r); });
}

void SaveLoad::SaveBonusData(bool isHardReset) {
    const auto file = FileNames::BONUS_DATA_SAVE_FILE_NAME;
    std::optional<BonusData> stored;
    RecordNotes read;
    if (!isHardReset && !isReset) stored = LoadForPreparation<BonusData>(file, read);
    if (stored) ReportRepairs(file, read, {});
    BonusData record = stored ? *stored : BonusData{};
    prepared_.bonusData = record;
    SaveData(record, file);
}

void SaveLoad::SaveDailyGiftData(bool isHardReset) {
    const auto file = FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME;
    std::optional<DailyGiftData> stored;
    RecordNotes read;
    if (!isHardReset && !isReset) stored = LoadForPreparation<DailyGiftData>(file, read);
    if (stored) ReportRepairs(file, read, {});
    DailyGiftData record = stored ? *stored : DailyGiftData{};
    const std::string now = JsonDateTime::FromDate(DateTime::Now()).ToJsonText();
    if (!stored) {
        record.LAST_PLAYED_DATE = now;
        record.PLAYED_IN_A_ROW_DATES.clear();
        record.IS_DAILY_GIFT_FIRST_TIME_SHOWED = false;
    } else if (record.LAST_PLAYED_DATE.empty()) {
        record.LAST_PLAYED_DATE = now;
    }
    prepared_.dailyGiftData = record;
    SaveData(record, file);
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

void SaveLoad::CheckCampaign() {
    std::vector<std::string> repaired =
        CampaignCheck::Repair(prepared_.countriesData, prepared_.heroData, prepared_.defaultData);
    if (repaired.empty()) return;
    for (const std::string& line : repaired)
        engine::Log::Warning("Campaign repaired: " + line);
    SaveData(prepared_.countriesData, FileNames::COUNTRIES_DATA_SAVE_FILE_NAME);
    SaveData(prepared_.heroData, FileNames::HERO_DATA_SAVE_FILE_NAME);
    SaveData(prepared_.defaultData, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

// The enum value is used directly as the level number, so renumbering the Quality values changes
// which level is applied.
void SaveLoad::SetQuality() {
    const auto level = static_cast<int>(DefaultDataControl::Instance().Quality);
    GetEngine().GetApplication().SetQualityLevel(level);
}

void SaveLoad::ApplyTestPreset() {
    RecordChange change;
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
    for (int i = TARGETS - 1; i > t.currentCountryIndex && i >= 0; --i)
        statuses[static_cast<size_t>(i)] = CountryStatus::CONQUERED;
    if (t.currentCountryIndex >= 0 && t.currentCountryIndex < TARGETS)
        statuses[static_cast<size_t>(t.currentCountryIndex)] = CountryStatus::CURRENT;
    countries.SaveCountriesData();

    // Never beyond the slot table, whatever the setting says.
    const int slots = std::min(t.openedWeaponSlot, hero.HERO_DATA.WEAPON_SLOT_OPENED_MAX);
    while (hero.HERO_DATA.WEAPON_SLOT_LEVEL < slots) {
        // Each at its price, as a player would; the preset's gold may not reach.
        if (const ShopResult opened = hero.OpenNewSlot(); opened != ShopResult::DONE) {
            engine::Log::Warning("Test preset: slot " + std::to_string(hero.HERO_DATA.WEAPON_SLOT_LEVEL + 1) +
                                 " not opened: " + std::string(ShopResultText(opened)));
            break;
        }
    }
    const size_t copied = std::min({static_cast<size_t>(std::max(0, t.openedWeaponSlot)), t.weapons.size(),
                                    hero.HERO_DATA.WEAPON_SLOT_GUNS.size()});
    std::copy_n(t.weapons.begin(), copied, hero.HERO_DATA.WEAPON_SLOT_GUNS.begin());
    hero.HERO_DATA.GRENADE_CAPACITY_CURRENT = t.grenadeCapacity;
    hero.HERO_DATA.MINE_CAPACITY_CURRENT = t.mineCapacity;
    hero.SaveHeroData();
    hero.SetSelectedCountryIndex(t.selectedCountryIndex);

    for (size_t i = 1; i < t.bonusses.size() && i < EnumCount<BonusTypes>; ++i) {
        if (t.bonusses[i]) profile.SetBonusPurchased(static_cast<BonusTypes>(i));
    }
}

}  // namespace Vossil
