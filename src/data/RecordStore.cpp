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

std::string RecordStore::JsonText(const nlohmann::ordered_json& json, std::string_view fileName) {
    try {
        return json.dump(2) + '\n';
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Save Error: cannot write " + std::string(fileName) + ": " + e.what());
        return {};
    }
}

bool RecordStore::WriteRecord(const nlohmann::ordered_json& json, std::string_view fileName) {
    engine::PathResult path = folder_.PathOf(fileName);
    if (!path.Ok()) {
        engine::Log::Error("Save Error: " + path.error);
        return false;
    }
    const std::string text = JsonText(json, fileName);
    if (text.empty()) return false;
    engine::WriteResult written = engine::WriteFileAtomic(path.path, text);
    if (!written) {
        engine::Log::Error("Save Error: " + written.error);
        return false;
    }
    return true;
}

RecordStore::RawRecord RecordStore::ReadRecord(std::string_view fileName) {
    RawRecord raw;
    engine::PathResult path = folder_.PathOf(fileName);
    if (!path.Ok()) {
        engine::Log::Error("Load Error: " + path.error);
        raw.outcome = LoadOutcome::UNREADABLE;
        raw.error = path.error;
        return raw;
    }
    engine::JsonReadResult read = engine::ReadRecordFile(path.path);
    raw.error = read.error;
    switch (read.status) {
        case engine::ReadStatus::OK:
            raw.outcome = LoadOutcome::OK;
            raw.json = std::move(read.json);
            break;
        case engine::ReadStatus::MISSING:
            engine::Log::Warning("File not found! (" + std::string(fileName) + ")");
            raw.outcome = LoadOutcome::MISSING;
            break;
        case engine::ReadStatus::UNREADABLE:
            // Not ours to replace: it may hold the player's progress behind a passing fault.
            engine::Log::Error("Load Error: " + read.error);
            raw.outcome = LoadOutcome::UNREADABLE;
            break;
        case engine::ReadStatus::MALFORMED:
            SetAside(fileName, read.error);
            raw.outcome = LoadOutcome::SET_ASIDE;
            break;
    }
    return raw;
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
