#pragma once
// JSON files over the crash-safe write: how the game keeps one record per file.
// Like the file functions beneath them these do not log; the record owner
// decides what the log says and whether to move a bad file aside.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/StorageResult.h"

namespace engine {

struct JsonReadResult {
    // MISSING: no such file (first start). UNREADABLE: it exists but cannot be
    // read. MALFORMED: it was read but is not what was asked for.
    ReadStatus status = ReadStatus::MISSING;
    nlohmann::json json;
    std::string error;

    bool Ok() const { return status == ReadStatus::OK; }
};

// Deeper documents are refused before parsing: the parsed value would be
// freed (and printed) recursively, and a hostile file could exhaust the stack.
constexpr int MAX_JSON_NESTING = 64;

// Parses text with the nesting limit. False with a reason (position and what
// is wrong, never the text itself) when it is not JSON or nests too deep.
bool ParseJsonLimited(std::string_view text, nlohmann::json& out, std::string& error,
                      int maxNesting = MAX_JSON_NESTING);

// Any JSON value, from a regular file of at most MAX_FILE_BYTES.
JsonReadResult ReadJsonFile(const std::filesystem::path& path);
// A record file: the value must be a JSON object, anything else is MALFORMED.
JsonReadResult ReadRecordFile(const std::filesystem::path& path);

// Writes the value indented, for people reading their files. Fails without
// touching the old file when the value cannot be written as JSON (strings that
// are not UTF-8).
WriteResult WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& json);

}  // namespace engine
