#pragma once
// Where the records live: one JSON file per record in the data folder, written
// atomically, plus the key-value preferences. Owners load and save through
// SaveLoad, which keeps one of these.
//
// A record file that exists but cannot be used (unreadable, not JSON, a field
// of the wrong type) is moved aside under a timestamped name and reported;
// the caller then goes on as for a missing file. Nothing the player had is
// ever silently overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JSonList.h"
#include "data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace GameData {

class RecordStore {
public:
    explicit RecordStore(const engine::DataFolder& folder);

    const engine::DataFolder& Folder() const { return folder_; }
    // The file of a record name such as "/dflt"; empty for a name that is not one.
    std::filesystem::path PathOf(std::string_view fileName) const;
    bool Exists(std::string_view fileName) const;

    // Writes the whole record. A failure is logged ("Save Error: ...") and returned.
    template <class T>
    bool SaveData(const T& record, std::string_view fileName) {
        return WriteRecord(RecordToJson(record), fileName);
    }

    // The stored record; nothing when the file is missing (logged as a warning)
    // or unusable (logged and moved aside).
    template <class T>
    std::optional<T> LoadData(std::string_view fileName) {
        std::optional<nlohmann::json> json = ReadRecord(fileName);
        if (!json) return std::nullopt;
        T record{};
        std::string error = RecordFromJson(*json, record);
        if (!error.empty()) {
            SetAside(fileName, std::string("not a usable ") + RecordName(record) + ": " + error);
            return std::nullopt;
        }
        return record;
    }

    engine::Prefs& Prefs() { return prefs_; }

    // A list kept in the preferences as the JSON text of a JSonList.
    template <class T>
    bool SaveList(const std::string& key, const std::vector<T>& list) {
        JSonList<T> wrapper{list};
        engine::WriteResult written = prefs_.SetString(key, wrapper.ToJsonText());
        if (!written) engine::Log::Error("Save Error: " + written.error);
        return written.Ok();
    }
    // Nothing when the key is missing or its text is not a usable list (logged).
    template <class T>
    std::optional<std::vector<T>> LoadList(const std::string& key) {
        if (!prefs_.HasKey(key)) return std::nullopt;
        std::string error;
        auto wrapper = JSonList<T>::FromJsonText(prefs_.GetString(key), &error);
        if (!wrapper) {
            engine::Log::Error("Load Error: preference \"" + key + "\" holds no usable list: " + error);
            return std::nullopt;
        }
        return std::move(wrapper->list);
    }

private:
    bool WriteRecord(const nlohmann::ordered_json& json, std::string_view fileName);
    std::optional<nlohmann::json> ReadRecord(std::string_view fileName);
    void SetAside(std::string_view fileName, const std::string& why);

    engine::DataFolder folder_;
    engine::Prefs prefs_;
};

}  // namespace GameData
