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

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Whether writes wait for the disk (file and folder flushes). On by default. A
// process whose data folder is thrown away at exit (the simulator's) turns it
// off: each flush can cost tens of milliseconds on a busy disk, and the rename
// still keeps every file whole for readers.
void SetFlushToDisk(bool flush);

// Reads the whole file. MISSING only when the file does not exist; anything
// else that stops the read (a folder, no permission, an I/O error) is UNREADABLE.
ReadResult ReadFile(const std::filesystem::path& path);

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

// Test hook, called after the temporary file is written and flushed and before
// the rename. Returning false abandons the write as a crash there would: the
// temporary file stays and the target is untouched. Empty to remove. Set it
// only while no write is running.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& tempPath)>;
void SetAtomicWriteHookForTest(AtomicWriteHook hook);

}  // namespace engine
