#include "engine/storage/FileJournal.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/RecordFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

WriteResult FileJournal::Commit(const fs::path& folder, const std::vector<FileChange>& changes,
                                WriteOptions options) {
    for (const FileChange& change : changes) {
        if (!DataFolder::IsValidName(change.name) || change.name == FILE_NAME)
            return WriteResult::Failure("refused file name '" + change.name + "' in a change");
    }
    // A file that already holds its new bytes needs no write: every start
    // prepares all the records again, and most come out as they were stored.
    std::vector<const FileChange*> changed;
    for (const FileChange& change : changes) {
        const ReadResult stored = ReadFile(folder / change.name, std::max(change.bytes.size(), size_t{1}));
        if (!stored.Ok() || stored.bytes != change.bytes) changed.push_back(&change);
    }
    if (changed.empty()) return WriteResult::Success();
    if (changed.size() == 1) return WriteFileAtomic(folder / changed.front()->name, changed.front()->bytes, options);

    nlohmann::json files = nlohmann::json::array();
    for (const FileChange* change : changed)
        files.push_back({{"name", change->name}, {"bytes", change->bytes}});
    std::string text;
    try {
        text = nlohmann::json{{"files", std::move(files)}}.dump();
    } catch (const nlohmann::json::exception& e) {
        return WriteResult::Failure(std::string("cannot write the journal: ") + e.what());
    }
    const fs::path journal = folder / FILE_NAME;
    if (WriteResult written = WriteFileAtomic(journal, text, options); !written) return written;
    // From here the change is made: a failure below is finished by the next start's Recover.
    for (const FileChange* change : changed) {
        if (WriteResult written = WriteFileAtomic(folder / change->name, change->bytes, options); !written)
            return written;
    }
    if (int error = RemoveFile(journal, options)) {
        return WriteResult::Failure("cannot remove '" + journal.string() + "': " + ErrnoText(error));
    }
    return WriteResult::Success();
}

RecoverResult FileJournal::Recover(const fs::path& folder, const std::function<bool(std::string_view)>& isAllowed,
                                   WriteOptions options) {
    RecoverResult result;
    const fs::path journal = folder / FILE_NAME;
    // Bigger than any one file: it holds several.
    ReadResult read = ReadFile(journal, 16 * MAX_FILE_BYTES);
    if (read.status == ReadStatus::MISSING) return result;
    if (read.status == ReadStatus::UNREADABLE) {
        result.error = read.error;
        return result;
    }
    std::vector<FileChange> changes;
    std::string why = read.error;
    if (read.Ok()) {
        nlohmann::json parsed;
        if (!ParseJsonLimited(read.bytes, parsed, why)) {
            why = "not valid JSON: " + why;
        } else if (!parsed.is_object() || !parsed.contains("files") || !parsed["files"].is_array()) {
            why = "it holds no list of files";
        } else {
            for (const nlohmann::json& file : parsed["files"]) {
                if (!file.is_object() || !file.contains("name") || !file["name"].is_string() ||
                    !file.contains("bytes") || !file["bytes"].is_string()) {
                    why = "an entry is not a file name with its content";
                    break;
                }
                std::string name = file["name"].get<std::string>();
                if (!DataFolder::IsValidName(name) || name == FILE_NAME || !isAllowed(name)) {
                    why = "it names a file that is not one of the game's";
                    break;
                }
                changes.push_back({std::move(name), file["bytes"].get<std::string>()});
            }
            if (changes.empty() && why.empty()) why = "it holds no list of files";
        }
    }
    if (!why.empty()) {
        MoveAside(journal, why);
        result.error = "the journal of an interrupted save is not usable: " + why;
        return result;
    }
    for (const FileChange& change : changes) {
        if (WriteResult written = WriteFileAtomic(folder / change.name, change.bytes, options); !written) {
            result.error = written.error;
            return result;
        }
        result.replayed.push_back(change.name);
    }
    if (int error = RemoveFile(journal, options)) {
        result.error = "cannot remove '" + journal.string() + "': " + ErrnoText(error);
    }
    return result;
}

}  // namespace engine
