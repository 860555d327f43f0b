/*
 * Maps record names to files in the data folder and carries JSON text to and from them. SaveData
 * hands its JSON to WriteRecord, which replaces the file atomically. Loading can fail at two
 * stages, parsing in ReadRecord and field conversion in LoadData, and both send the file through
 * SetAside. Callers see only false, nullopt or an empty path; the reason goes to the log.
 */
#include "data/RecordStore.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/RecordFile.h"

namespace GameData {

RecordStore::RecordStore(const engine::DataFolder& folder) : folder_(folder), prefs_(folder) {}

std::filesystem::path RecordStore::PathOf(std::string_view fileName) const {
    engine::PathResult path = folder_.PathOf(fileName);
    if (!path.Ok()) {
        engine::Log::Error("Data folder: " + path.error);
        return {};
    }
    return path.path;
}

bool RecordStore::Exists(std::string_view fileName) const {
    std::filesystem::path path = PathOf(fileName);
    // With an error code passed in, a failed query counts as "does not exist" instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

bool RecordStore::WriteRecord(const nlohmann::ordered_json& json, std::string_view fileName) {
    engine::PathResult path = folder_.PathOf(fileName);
    if (!path.Ok()) {
        engine::Log::Error("Save Error: " + path.error);
        return false;
    }
    std::string text;
    try {
        // dump throws on strings that are not valid UTF-8. Building the text before the write
        // leaves the existing file untouched in that case.
        text = json.dump(2);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Save Error: cannot write '" + path.path.string() + "': " + e.what());
        return false;
    }
    text += '\n';
    engine::WriteResult written = engine::WriteFileAtomic(path.path, text);
    if (!written) {
        engine::Log::Error("Save Error: " + written.error);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> RecordStore::ReadRecord(std::string_view fileName) {
    engine::PathResult path = folder_.PathOf(fileName);
    if (!path.Ok()) {
        engine::Log::Error("Load Error: " + path.error);
        return std::nullopt;
    }
    engine::JsonReadResult read = engine::ReadRecordFile(path.path);
    if (read.Ok()) return std::move(read.json);
    // A missing file leaves nothing to preserve, so it returns before SetAside; other failures
    // fall through to it.
    if (read.status == engine::ReadStatus::MISSING) {
        engine::Log::Warning("File not found! (" + std::string(fileName) + ")");
        return std::nullopt;
    }
    SetAside(fileName, read.error);
    return std::nullopt;
}

void RecordStore::SetAside(std::string_view fileName, const std::string& why) {
    engine::PathResult path = folder_.PathOf(fileName);
    // Both callers arrive after ReadRecord has resolved this same name.
    if (!path.Ok()) return;
    engine::Log::Error("Load Error: '" + path.path.string() + "': " + why);
    engine::MoveAsideResult moved = engine::MoveAside(path.path, why);
    if (!moved.Ok())
        engine::Log::Error("Load Error: could not move '" + path.path.string() + "' aside: " + moved.error);
}

}  // namespace GameData
