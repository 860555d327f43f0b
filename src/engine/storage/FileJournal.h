#pragma once
// Several files of one folder changed as one step. Each file alone is already
// written atomically; a change that spans files (a victory touches the
// profile, the countries and the hero) must also never be seen half-done.
//
// Commit first writes the whole new content of every file into one journal
// file (atomically), then each file, then deletes the journal. Killed before
// the journal is in place, nothing changed; killed after, Recover at the next
// start writes the files again from the journal. The journal holds whole
// contents, not differences, so replaying it twice changes nothing more.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// The new content of one file of the folder (a single file name).
struct FileChange {
    std::string name;
    std::string bytes;
};

struct RecoverResult {
    // Files written again from a journal a killed commit left.
    std::vector<std::string> replayed;
    // Why the journal could not be used or replayed (it is then set aside or kept).
    std::string error;

    bool Ok() const { return error.empty(); }
};

class FileJournal {
public:
    static constexpr const char* FILE_NAME = "journal";

    // One file: a plain atomic write. Several: through the journal.
    static WriteResult Commit(const std::filesystem::path& folder, const std::vector<FileChange>& changes,
                              WriteOptions options = {});

    // Finishes a commit a crash interrupted. Only names `isAllowed` accepts are
    // written (the journal is a file anyone could have edited); a journal that
    // is not one is moved aside and nothing is written.
    static RecoverResult Recover(const std::filesystem::path& folder,
                                 const std::function<bool(std::string_view name)>& isAllowed,
                                 WriteOptions options = {});
};

}  // namespace engine
