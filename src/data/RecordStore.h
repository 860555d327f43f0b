#pragma once
// Where the records live: one JSON file per record in the data folder, written
// atomically, plus the key-value preferences. Owners load and save through
// SaveLoad, which keeps one of these.
//
// Records are read leniently, field by field: a damaged field keeps its
// default and is reported, the rest of the record stands. A file that is not
// a record at all (not JSON, not an object, too large, nesting too deep, a
// FIFO or a device) is moved aside under a timestamped name and reported; the
// caller then goes on as for a missing file. A file that exists but cannot be
// read (permissions, I/O errors) is left alone and reported as UNREADABLE:
// the caller must stop rather than replace it. Nothing the player had is ever
// silently overwritten.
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

// How a record file was found.
enum class LoadOutcome { OK, MISSING, SET_ASIDE, UNREADABLE };

template <class T>
struct LoadedRecord {
    LoadOutcome outcome = LoadOutcome::MISSING;
    T record{};
    // Fields that were damaged or missing (OK only).
    RecordNotes notes;
    // Why the file was set aside or cannot be read.
    std::string error;
};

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

    // The record text as it is stored; empty (logged) when it cannot be written as JSON.
    template <class T>
    static std::string TextOf(const T& record, std::string_view fileName) {
        return JsonText(RecordToJson(record), fileName);
    }

    // The stored record, read leniently. Damaged fields are logged here; the
    // caller decides whether to keep a copy of the damaged file.
    template <class T>
    LoadedRecord<T> LoadRecord(std::string_view fileName) {
        LoadedRecord<T> loaded;
        RawRecord raw = ReadRecord(fileName);
        loaded.outcome = raw.outcome;
        loaded.error = raw.error;
        if (raw.outcome != LoadOutcome::OK) return loaded;
        std::string error = RecordFromJson(raw.json, loaded.record, &loaded.notes);
        if (!error.empty()) {
            loaded.outcome = LoadOutcome::SET_ASIDE;
            loaded.error = std::string("not a usable ") + RecordName(loaded.record) + ": " + error;
            SetAside(fileName, loaded.error);
            return loaded;
        }
        for (const std::string& why : loaded.notes.damaged)
            engine::Log::Error("Load Error: '" + PathOf(fileName).string() + "': " + why);
        return loaded;
    }

    // The stored record; nothing when the file is missing (logged as a warning),
    // not a record (logged and moved aside) or cannot be read (logged).
    template <class T>
    std::optional<T> LoadData(std::string_view fileName) {
        LoadedRecord<T> loaded = LoadRecord<T>(fileName);
        if (loaded.outcome != LoadOutcome::OK) return std::nullopt;
        return std::move(loaded.record);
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
    struct RawRecord {
        LoadOutcome outcome = LoadOutcome::MISSING;
        nlohmann::json json;
        std::string error;
    };
    static std::string JsonText(const nlohmann::ordered_json& json, std::string_view fileName);
    bool WriteRecord(const nlohmann::ordered_json& json, std::string_view fileName);
    RawRecord ReadRecord(std::string_view fileName);
    void SetAside(std::string_view fileName, const std::string& why);

    engine::DataFolder folder_;
    engine::Prefs prefs_;
};

}  // namespace GameData
