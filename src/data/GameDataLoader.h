#pragma once
// Reads the balance document at start-up. It sits on the SaveLoad object;
// SaveLoad asks it to parse (and check) the document before any record is
// prepared.
#include <filesystem>
#include <string>

#include "data/BalanceData.h"
#include "data/BalanceValidator.h"
#include "engine/core/Component.h"

namespace GameData {

class GameDataLoader : public engine::Component {
public:
    GameDataLoader() = default;
    explicit GameDataLoader(std::filesystem::path documentPath)
        : gameStartValuesPath(std::move(documentPath)) {}

    // The document file; empty means the one shipped with the game.
    std::filesystem::path gameStartValuesPath;
    // The document text. When set before loading it is used instead of the file.
    std::string gameStartValues;
    RootObject Root;

    // Parses and checks the document. On failure every problem is logged, Root
    // is left empty and the result is false. The flags are only recorded.
    bool LoadFirstGameData(bool isReset, bool isHardReset);

    bool IsLoaded() const { return isLoaded_; }
    const BalanceReport& Report() const { return report_; }
    // One line for the player: where the document is and what is wrong with it.
    std::string ErrorMessage() const;
    bool IsReset() const { return isReset_; }
    bool IsHardReset() const { return isHardReset_; }

private:
    BalanceReport report_;
    bool isLoaded_ = false;
    bool isReset_ = false;
    bool isHardReset_ = false;
};

}  // namespace GameData
