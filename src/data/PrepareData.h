#pragma once
// Start-up of the game's data, for the first scene: puts the persistence
// object (SaveLoad with its GameDataLoader and DataChangeControl) into the
// active scene, which prepares every record and loads the data owners at once
// and then survives every scene change. Calling it again once the data is
// prepared returns the existing object.
#include <filesystem>
#include <optional>
#include <string>

#include "data/DeveloperSettings.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"

namespace GameData {

struct DataSetup {
    // The player's data folder (--data-dir); empty: KARVELON_DATA_DIR, then the XDG data folder.
    std::filesystem::path dataDir;
    // The balance document; empty: the one shipped in assets/data.
    std::filesystem::path gameStartValues;
    // The document text itself, used instead of the file when set (tests, tools).
    std::string gameStartValuesText;
    Vossil::SaveLoadSettings settings;
    // Developer switches; without them the data folder's developer_settings.json is read.
    std::optional<DeveloperSettings> developer;
};

struct PrepareResult {
    Vossil::SaveLoad* saveLoad = nullptr;
    // Empty when the data is ready; otherwise the reason the game must not start.
    std::string error;

    bool Ok() const { return saveLoad != nullptr && error.empty(); }
};

PrepareResult PrepareData(engine::Engine& engine, const DataSetup& setup = {});

}  // namespace GameData
