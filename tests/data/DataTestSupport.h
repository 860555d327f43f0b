#pragma once
// A fresh data folder and engine per test, the shipped balance document as
// JSON to edit, and a clock the test sets. Nothing reaches the real home folder.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/BalanceValidator.h"
#include "data/DataEvents.h"
#include "data/GameClock.h"
#include "data/PrepareData.h"
#include "engine/core/Engine.h"

// With AddressSanitizer, freed memory waits in a quarantine; emptying it before
// a fork keeps the parent small, and so the fork quick.
extern "C" void __sanitizer_purge_allocator() __attribute__((weak));

namespace data_test {

inline pid_t ForkQuickly() {
    if (__sanitizer_purge_allocator != nullptr) __sanitizer_purge_allocator();
    return fork();
}

namespace fs = std::filesystem;

class TempFolder {
public:
    explicit TempFolder(const fs::path& base = fs::temp_directory_path()) {
        std::string pattern = (base / "karvelon-data-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // A record name such as "/dflt" or a plain file name.
    fs::path File(std::string_view name) const {
        if (!name.empty() && name.front() == '/') name.remove_prefix(1);
        return path_ / std::string(name);
    }

private:
    fs::path path_;
};

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline nlohmann::json ReadJson(const fs::path& path) {
    return nlohmann::json::parse(ReadText(path));
}

inline void WriteJson(const fs::path& path, const nlohmann::json& json) {
    WriteText(path, json.dump(2));
}

// Files in the folder whose names begin with `prefix`.
inline std::vector<std::string> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The shipped balance document, parsed (edit it to make test documents).
inline const nlohmann::json& ShippedDocument() {
    static const nlohmann::json document = ReadJson(GameData::BalanceValidator::DefaultPath());
    return document;
}

// A local time made from calendar fields, for the injected clock.
inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Sets the time zone for a scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// One run of the game's data: an engine and a prepared data folder. Several
// runs over the same folder stand for several starts of the game.
class DataRun {
public:
    explicit DataRun(const fs::path& folder, GameData::DataSetup setup = {}) {
        engine_ = std::make_unique<engine::Engine>();
        setup.dataDir = folder;
        result_ = GameData::PrepareData(*engine_, setup);
    }
    ~DataRun() { GameData::DataEvents::Reset(); }
    DataRun(const DataRun&) = delete;
    DataRun& operator=(const DataRun&) = delete;

    engine::Engine& Engine() { return *engine_; }
    const GameData::PrepareResult& Result() const { return result_; }
    Vossil::SaveLoad& SaveLoad() { return *result_.saveLoad; }

private:
    std::unique_ptr<engine::Engine> engine_;
    GameData::PrepareResult result_;
};

// A setup that uses the given document text instead of the shipped file.
inline GameData::DataSetup WithDocument(const nlohmann::json& document) {
    GameData::DataSetup setup;
    setup.gameStartValuesText = document.dump();
    return setup;
}

// A fixture with a temporary data folder, a fixed clock and a fixed time zone.
class DataTest : public ::testing::Test {
protected:
    DataTest() : zone_("UTC0"), clock_([this] { return now_; }) {}

    // Starts the game's data over the folder (again).
    DataRun& Start(GameData::DataSetup setup = {}) {
        run_.reset();
        run_ = std::make_unique<DataRun>(folder_.Path(), std::move(setup));
        EXPECT_TRUE(run_->Result().Ok()) << run_->Result().error;
        return *run_;
    }
    void Stop() { run_.reset(); }

    TempFolder folder_;
    std::chrono::system_clock::time_point now_ = LocalTime(2024, 3, 10, 12, 0);

private:
    ScopedTimeZone zone_;
    GameData::ScopedGameClock clock_;

protected:
    std::unique_ptr<DataRun> run_;
};

}  // namespace data_test
