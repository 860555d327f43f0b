#pragma once
// The one owner of the device storage. At start-up it reads the balance
// document, makes sure every record file exists and is valid (building it new
// on the first start, after a version change or a reset, and otherwise
// repairing or reconciling what is stored), lets the data owners load, and
// prepares the conqueror list. Afterwards the owners load and save whole
// records through it. It lives on an object of the first scene together with
// GameDataLoader and DataChangeControl and survives every scene change.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DeveloperSettings.h"
#include "data/FileNames.h"
#include "data/PlayerRecords.h"
#include "data/RecordStore.h"
#include "data/WeaponUpgradeRecords.h"
#include "engine/storage/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileJournal.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveQueue.h"
#include "foundation/Singleton.h"

namespace GameData {
class GameDataLoader;
}

namespace Vossil {

class DataChangeControl;

// Values the first scene gives the persistence object.
struct SaveLoadSettings {
    // Version of the stored data; a stored profile with a smaller one resets everything.
    int VERSION = 1;
    // Year of the first online season ("SEASON 2022").
    int SEASON_YEAR = 2022;
    // Rebuild every record at start-up.
    bool isReset = false;
    // Copied into a new profile's LAST_COUNTRY_READY_INDEX.
    int lastCountryReadyIndex = 0;
    // Write on a worker thread, so that no frame waits for the disk (the game).
    // Off, every change is on the disk when the operation returns (tests, tools).
    bool isBackgroundSaving = false;
    // Flush every write to the disk; off only for a throw-away data folder
    // (follows the process-wide setting unless told otherwise).
    bool isDurable = engine::IsFlushToDiskByDefault();
};

// The records as the last preparation left them; owners fall back on these
// when their file cannot be read back (e.g. the disk refused the write).
struct PreparedRecords {
    GameData::DefaultData defaultData;
    GameData::CountriesData countriesData;
    GameData::HeroData heroData;
    GameData::HandGunUpgradeData handGun;
    GameData::MachineGunUpgradeData machineGun;
    GameData::ShotGunUpgradeData shotGun;
    GameData::GaussGunUpgradeData gaussGun;
    GameData::MissileRainUpgradeData missileRain;
    GameData::FreezeCircleUpgradeData freezeCircle;
    GameData::BonusData bonusData;
    GameData::DailyGiftData dailyGiftData;
};

class SaveLoad : public SceneSingleton<SaveLoad> {
public:
    // The data folder from the environment (KARVELON_DATA_DIR, XDG) and default settings.
    SaveLoad();
    // developer: the developer settings to use; without them they are read
    // from the data folder's developer_settings.json (all off when absent).
    SaveLoad(engine::DataFolder folder, SaveLoadSettings settings,
             std::optional<GameData::DeveloperSettings> developer = std::nullopt);

    // Settings.
    int VERSION = 1;
    int SEASON_YEAR = 2022;
    bool isReset = false;  // once true, stays true for the run
    int lastCountryReadyIndex = 0;
    // Developer switches; all off in a release.
    GameData::DeveloperSettings Developer;

    void Awake() override;
    void Start() override;
    // Tells the player, once, when progress could not be saved.
    void Update() override;

    // Whether the last preparation succeeded. It fails only on an unusable
    // balance document; DataError() then says which problem, and the game
    // must not start.
    bool IsDataReady() const { return isDataReady_; }
    const std::string& DataError() const { return dataError_; }

    // Whole-record storage.
    template <class T>
    void SaveData(const T& record, std::string_view fileName) {
        SaveText(fileName, GameData::RecordStore::TextOf(record, fileName));
    }
    template <class T>
    std::optional<T> LoadData(std::string_view fileName) {
        return store_ ? store_->template LoadData<T>(fileName) : std::nullopt;
    }
    template <class T>
    void SaveList(const std::string& key, const std::vector<T>& list) {
        if (store_) store_->SaveList(key, list);
    }
    template <class T>
    std::optional<std::vector<T>> LoadList(const std::string& key) {
        return store_ ? store_->template LoadList<T>(key) : std::nullopt;
    }

    // Preferences.
    std::string GetGeneral(const std::string& key);
    void SetGeneral(const std::string& key, const std::string& value);
    int GetInt(const std::string& key);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key);
    void SetFloat(const std::string& key, float value);
    // Kept as the integer 1 or 0; only a stored 1 reads as true.
    void SetBool(const std::string& key, bool value);
    bool GetBool(const std::string& key);
    bool HasKey(const std::string& key);
    void CLearPlayerPrefs();

    // Deletes every preference and rebuilds every record.
    void ResetGame();
    // Prepares all data; false (with DataError) when the balance document is unusable.
    bool SetFirstData(bool isHardReset);
    // A stored profile exists and its VERSION is below the VERSION setting.
    bool IsVersionChanged();
    // Applies the stored quality level to the platform.
    void SetQuality();

    // The per-record preparations, in the order SetFirstData runs them.
    void SaveDefaultData(bool isHardReset);
    void SaveCountriesData(bool isHardReset);
    void SaveHeroData(bool isHardReset);
    void SaveHandGunUpgradeData(bool isHardReset);
    void SaveMachineGunUpgradeData(bool isHardReset);
    void SaveShotGunUpgradeData(bool isHardReset);
    void SaveGaussGunUpgradeData(bool isHardReset);
    void SaveMissileRainUpgradeData(bool isHardReset);
    void SaveFreezeCircleUpgradeData(bool isHardReset);
    void SaveBonusData(bool isHardReset);
    void SaveDailyGiftData(bool isHardReset);
    void SaveConqueredData(bool isHardReset);

    // This device's unique identifier (kept in the data folder).
    const std::string& DeviceUniqueIdentifier() const { return deviceId_; }
    // The online arena names its holders by the public id it gave this player; own entries carry it.
    void SetDeviceUniqueIdentifier(std::string id) { deviceId_ = std::move(id); }
    const engine::DataFolder& Folder() const { return folder_; }
    GameData::RecordStore* Store() { return store_.get(); }
    const PreparedRecords& Prepared() const { return prepared_; }

    // For the data owners: the instance's storage, or a logged failure when
    // there is no SaveLoad (an owner used on its own keeps its data in memory).
    // Inside a RecordChange the record joins the change; otherwise it is
    // committed on its own. False when it is known not to have reached the disk.
    template <class T>
    static bool Save(const T& record, std::string_view fileName) {
        SaveLoad* saveLoad = Instance();
        if (saveLoad == nullptr || !saveLoad->store_) {
            engine::Log::Error("Save Error: no data folder is open for " + std::string(fileName));
            return false;
        }
        return saveLoad->SaveText(fileName, GameData::RecordStore::TextOf(record, fileName));
    }
    // The stored text of a record, saved as Save does.
    bool SaveText(std::string_view fileName, std::string text);

    // The frame of a RecordChange (use that class, not these).
    void BeginChange();
    void EndChange();

    // Waits for every change to reach the disk. False when some save failed
    // during the run (the process should say so in its exit status).
    bool FinishSaving();
    // Some save failed during this run.
    bool HasSaveFailed() const;
    template <class T>
    static std::optional<T> Load(std::string_view fileName) {
        SaveLoad* saveLoad = Instance();
        if (saveLoad == nullptr || !saveLoad->store_) return std::nullopt;
        return saveLoad->store_->template LoadData<T>(fileName);
    }
    // The developer settings of the instance, or all off without one.
    static const GameData::DeveloperSettings& DeveloperSettingsOrDefault();

private:
    // Opens the folder for this run: usable, locked, leftovers of a kill cleared.
    bool OpenFolder();
    // Copies every record into a dated folder before a reset; false when it could not.
    bool BackupRecords(const std::string& why);
    // The stored profile's VERSION: none, a valid number, or damaged.
    enum class StoredVersion { NONE, VALID, DAMAGED };
    StoredVersion ReadStoredVersion(int& version);
    // A stored record for preparation; records a stop reason when it cannot be read.
    template <class T>
    std::optional<T> LoadForPreparation(std::string_view fileName, GameData::RecordNotes& notes);
    // Logs what was repaired in a stored record and keeps a copy of the damaged file.
    void ReportRepairs(std::string_view fileName, const GameData::RecordNotes& read,
                       const std::vector<std::string>& repaired);
    template <class R, class E, class Reconcile>
    R PrepareWeapon(std::string_view file, bool rebuild, const E& entry, Reconcile reconcile);
    // The campaign's rules across the prepared records, repaired and logged.
    void CheckCampaign();
    void CheckSaveFailure();
    void ApplyTestPreset();

    engine::DataFolder folder_;
    bool isBackgroundSaving_ = false;
    engine::WriteOptions writeOptions_;
    std::unique_ptr<engine::FolderLock> lock_;
    std::unique_ptr<engine::SaveQueue> queue_;
    int changeDepth_ = 0;
    std::vector<engine::FileChange> openChange_;
    bool isBackedUp_ = false;
    std::optional<GameData::DeveloperSettings> givenDeveloper_;
    std::unique_ptr<GameData::RecordStore> store_;
    GameData::GameDataLoader* loader_ = nullptr;
    DataChangeControl* dataChange_ = nullptr;
    std::string deviceId_;
    PreparedRecords prepared_;
    bool isDataReady_ = false;
    std::string dataError_;
};

}  // namespace Vossil
