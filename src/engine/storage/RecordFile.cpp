/*
 * Puts JSON on top of the whole-file calls, turning the library's parse and dump exceptions into
 * status and error text. ReadRecordFile adds to ReadJsonFile the rule that the top level is an
 * object, which Prefs relies on for its key lookups.
 */
#include "engine/storage/RecordFile.h"

#include "engine/storage/AtomicFile.h"

namespace engine {

JsonReadResult ReadJsonFile(const std::filesystem::path& path) {
    JsonReadResult result;
    ReadResult file = ReadFile(path);
    if (!file.Ok()) {
        result.status = file.status;
        result.error = file.error;
        return result;
    }
    try {
        // An empty file is not valid JSON either, so it ends as MALFORMED, not as an empty value.
        result.json = nlohmann::json::parse(file.bytes);
    } catch (const nlohmann::json::exception& e) {
        result.status = ReadStatus::MALFORMED;
        result.error = "'" + path.string() + "' is not valid JSON: " + e.what();
        return result;
    }
    result.status = ReadStatus::OK;
    return result;
}

JsonReadResult ReadRecordFile(const std::filesystem::path& path) {
    JsonReadResult result = ReadJsonFile(path);
    if (result.Ok() && !result.json.is_object()) {
        result.status = ReadStatus::MALFORMED;
        // The type name is read before the value is cleared below; a file holding [1, 2] is
        // reported as "array".
        result.error = "'" + path.string() + "' holds a JSON " + result.json.type_name() + ", not an object";
        result.json = nullptr;
    }
    return result;
}

WriteResult WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& json) {
    std::string text;
    try {
        // The text is complete before any file is touched, so a value that cannot be written
        // leaves the existing file as it was.
        text = json.dump(2);
    } catch (const nlohmann::json::exception& e) {
        return WriteResult::Failure("cannot write '" + path.string() + "': " + e.what());
    }
    text += '\n';
    return WriteFileAtomic(path, text);
}

}  // namespace engine
