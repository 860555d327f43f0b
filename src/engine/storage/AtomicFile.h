#pragma once
// Whole-file reads and crash-safe writes for the player's files.
//
// WriteFileAtomic writes a temporary file beside the target, flushes it to the
// disk, renames it over the target and flushes the folder. A crash at any point
// leaves either the old file or the new one, never a mix; a crash before the
// rename leaves a hidden ".<name>.tmp-XXXXXX" file that nothing reads and that
// does not disturb later writes.
//
// These functions never throw and do not log: failures come back as text, and
// the caller writes the log line the game wants. MoveAside is the exception and
// logs, because it renames a file the player owns.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/StorageResult.h"

namespace engine {

// Player files are small; anything larger is not one of ours.
constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;

struct WriteOptions {
    // Flush the file and its folder to the disk. Off only for throw-away folders
    // (the simulator's), where a crash loses nothing anyone wants.
    bool durable = true;
};

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                            WriteOptions options = {});

// Reads the whole file. MISSING only when the file does not exist; a file that
// cannot be read (a folder, no permission, an I/O error) is UNREADABLE. A path
// that is not a regular file (a FIFO, a device, a link to one) or is larger
// than maxBytes is MALFORMED without being read: the caller sets it aside.
ReadResult ReadFile(const std::filesystem::path& path, size_t maxBytes = MAX_FILE_BYTES);

struct MoveAsideResult {
    std::filesystem::path movedTo;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Renames a file that cannot be used to "<name>.broken-<UTC time>" in the same
// folder (e.g. "dflt.broken-20240131T235959Z"), adding "-2", "-3", ... when
// that name is taken: an earlier broken copy is never overwritten. Logs the old
// path, the new path and the reason.
MoveAsideResult MoveAside(const std::filesystem::path& path, std::string_view reason);
// The same with the time given, so the naming can be checked.
MoveAsideResult MoveAsideAt(const std::filesystem::path& path, std::string_view reason,
                            std::chrono::system_clock::time_point when);
// Keeps a copy under the same kind of name and leaves the file where it is:
// for a file that is repaired in place rather than replaced. Logs like MoveAside.
MoveAsideResult CopyAside(const std::filesystem::path& path, std::string_view reason);

// Removes the temporary files a killed write left in the folder (".<name>.tmp-*").
// Only safe while no other process writes there (the folder lock). Returns how many.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// Test hook, called after the temporary file is written and flushed and before
// the rename. Returning false abandons the write as a crash there would: the
// temporary file stays and the target is untouched. Empty to remove. Set it
// only while no write is running.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& tempPath)>;
void SetAtomicWriteHookForTest(AtomicWriteHook hook);

// Test hook at every step that changes the disk or reads a player file: the
// crash tests stop the process there, the fault tests make the step fail by
// returning an errno (0 lets the step run). `path` is the file the step is for.
enum class StorageStep {
    BEFORE_WRITE,   // before the temporary file is written
    BEFORE_RENAME,  // written and flushed, not yet renamed over the target
    AFTER_RENAME,   // the target holds the new bytes
    BEFORE_REMOVE,  // before a file is deleted
    AFTER_REMOVE,
    OPEN_READ,      // before a file is opened for reading
};
using StorageStepHook = std::function<int(StorageStep step, const std::filesystem::path& path)>;
void SetStorageStepHookForTest(StorageStepHook hook);
// Runs the hook (0 without one). For the storage functions.
int StorageStepForTest(StorageStep step, const std::filesystem::path& path);
// Removes a file through the hook; 0 or errno (ENOENT counts as done).
int RemoveFile(const std::filesystem::path& path, WriteOptions options = {});

}  // namespace engine
