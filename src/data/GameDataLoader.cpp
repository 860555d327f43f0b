/*
 * Obtains the text of the balance document, has it validated, and fills Root only when the check
 * passes. The text is read from the file once and kept in gameStartValues; the last checked text
 * and its report are shared by all loaders.
 */
#include "data/GameDataLoader.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace GameData {

namespace {
// The document is read-only: a run that prepares the data again (a reset)
// checks the same text only once.
struct CheckedDocument {
    std::string text;
    BalanceReport report;
};
CheckedDocument& LastChecked() {
    static CheckedDocument last;
    return last;
}
}  // namespace

bool GameDataLoader::LoadFirstGameData(bool isReset, bool isHardReset) {
    isReset_ = isReset;
    isHardReset_ = isHardReset;
    // Cleared before anything can fail, so each early return leaves an empty Root and IsLoaded()
    // false, even after an earlier success.
    isLoaded_ = false;
    Root = RootObject{};
    if (gameStartValuesPath.empty()) gameStartValuesPath = BalanceValidator::DefaultPath();
    if (gameStartValues.empty()) {
        engine::ReadResult read = engine::ReadFile(gameStartValuesPath);
        if (!read.Ok()) {
            report_ = BalanceReport{};
            std::string why = read.status == engine::ReadStatus::MISSING
                                  ? "'" + gameStartValuesPath.string() + "' does not exist"
                                  : read.error;
            // A read failure is recorded as a problem too, so ErrorMessage() describes it in the
            // same way as a failed check.
            report_.problems.push_back({"", -1, "", "", "cannot be read: " + why});
            engine::Log::Error("Game data: " + ErrorMessage());
            return false;
        }
        gameStartValues = std::move(read.bytes);
    }
    CheckedDocument& last = LastChecked();
    // The empty test matters for an empty document: it would equal the initial empty cache and
    // pick up a report that no validation produced.
    if (last.text.empty() || last.text != gameStartValues) {
        last.report = BalanceValidator::ValidateText(gameStartValues);
        last.text = gameStartValues;
    }
    report_ = last.report;
    if (!report_.Ok()) {
        for (const DataProblem& problem : report_.problems)
            engine::Log::Error("Game data: " + problem.Text());
        engine::Log::Error("Game data: " + ErrorMessage());
        return false;
    }
    Root = report_.root;
    isLoaded_ = true;
    return true;
}

std::string GameDataLoader::ErrorMessage() const {
    if (report_.Ok()) return {};
    return "the balance document '" + gameStartValuesPath.string() + "' is invalid: " + report_.Summary();
}

}  // namespace GameData
