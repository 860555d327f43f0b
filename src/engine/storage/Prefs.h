#pragma once
// The key-value preference store: strings, ints and floats kept in one JSON
// object in the data folder ("prefs.json"). Every change is written to disk
// at once (atomically), so preferences survive a crash or a restart without a
// save call.
//
// Types are kept: each getter answers only for values of its own type and
// returns its default for a missing key or a key of another type (GetInt on a
// float key, GetFloat on an int key, GetString on a number). Setting a key to a
// value of another type replaces it. Floats are stored in their shortest exact
// decimal form, so 0.1f reads back as exactly 0.1f and the file stays readable.
//
// A file that cannot be parsed, or holds something other than a JSON object, is
// moved aside (its path and the parse error go to the log) and the store starts
// empty. A failed write is logged and returned; the value stays in memory.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageResult.h"

namespace engine {

class Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // Opens the store of the data folder, creating the folder if needed.
    explicit Prefs(const DataFolder& folder);
    // Opens the store kept in the given file.
    explicit Prefs(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    // Refuse (and leave the key alone) a key or string that is not UTF-8 and a
    // float that is not finite: neither can be written as JSON.
    WriteResult SetString(const std::string& key, const std::string& value);
    WriteResult SetInt(const std::string& key, int value);
    WriteResult SetFloat(const std::string& key, float value);
    WriteResult DeleteKey(const std::string& key);
    WriteResult DeleteAll();

    // Writes the store now. The setters call it; callers need it only to retry
    // after a failed write.
    WriteResult Save();

    std::vector<std::string> Keys() const;
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    WriteResult Store(const std::string& key, nlohmann::json value);

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    // A change that has not reached the disk yet (its write failed).
    bool unsaved_ = false;
};

}  // namespace engine
