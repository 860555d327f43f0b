#include "engine/storage/RecordFile.h"

#include "engine/storage/AtomicFile.h"

#include <algorithm>

namespace engine {

namespace {

// The deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool ParseJsonLimited(std::string_view text, nlohmann::json& out, std::string& error, int maxNesting) {
    if (NestingDepth(text, maxNesting) > maxNesting) {
        error = "nests deeper than " + std::to_string(maxNesting) + " levels";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Keep the position and the kind of fault; the parser would also quote
        // the token it read, which is the file's own text.
        error = e.what();
        if (size_t quote = error.find("; last read"); quote != std::string::npos) error.resize(quote);
        return false;
    }
    return true;
}

JsonReadResult ReadJsonFile(const std::filesystem::path& path) {
    JsonReadResult result;
    ReadResult file = ReadFile(path);
    if (!file.Ok()) {
        result.status = file.status;
        result.error = file.error;
        return result;
    }
    std::string error;
    if (!ParseJsonLimited(file.bytes, result.json, error)) {
        result.status = ReadStatus::MALFORMED;
        result.error = "'" + path.string() + "' is not valid JSON: " + error;
        result.json = nullptr;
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
