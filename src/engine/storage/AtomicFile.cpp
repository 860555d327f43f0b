#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Built on first use and returned by reference, so the setter replaces the very object
// WriteFileAtomic tests.
AtomicWriteHook& WriteHook() {
    static AtomicWriteHook hook;
    return hook;
}

StorageStepHook& StepHook() {
    static StorageStepHook hook;
    return hook;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A bare name such as "dflt" has an empty parent, which open() in SyncFolder would reject, so it
// becomes ".".
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Writes everything, riding over short writes and signals.
bool WriteAll(int fd, std::string_view bytes, int* error) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            *error = errno;
            return false;
        }
        // After a short write only the tail is offered again: if 4096 of 10000 bytes were taken,
        // the next round passes the remaining 5904.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder entry is on disk too. Some file
// systems cannot flush a folder; the data itself is already safe then.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string UtcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames without ever replacing an existing file: 0 on success, else errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    // The kernel tests the new name and renames in one step, so no other process can create that
    // name in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int error = errno;
    // Only errors that can mean "flag not supported" go on to the hard link; EEXIST must reach the
    // caller, which then tries another name.
    if (error != EINVAL && error != ENOSYS) return error;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    // Both names now lead to the same file. If the old one cannot be removed, the new one is
    // withdrawn, so a failed move leaves the file where it was.
    if (::unlink(from.c_str()) != 0) {
        error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

}  // namespace

void SetAtomicWriteHookForTest(AtomicWriteHook hook) {
    WriteHook() = std::move(hook);
}

void SetStorageStepHookForTest(StorageStepHook hook) {
    StepHook() = std::move(hook);
}

int StorageStepForTest(StorageStep step, const fs::path& path) {
    return StepHook() ? StepHook()(step, path) : 0;
}

int RemoveFile(const fs::path& path, WriteOptions options) {
    if (int error = StorageStepForTest(StorageStep::BEFORE_REMOVE, path)) return error;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
    if (options.durable) SyncFolder(FolderOf(path));
    return StorageStepForTest(StorageStep::AFTER_REMOVE, path);
}

WriteResult WriteFileAtomic(const fs::path& path, std::string_view bytes, WriteOptions options) {
    if (path.empty() || !path.has_filename()) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": not a file path");
    }
    if (int error = StorageStepForTest(StorageStep::BEFORE_WRITE, path)) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": " + ErrnoText(error));
    }
    const fs::path folder = FolderOf(path);
    // Hidden and unique, so a leftover from a crash never collides with this write.
    std::string tempName = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": cannot create a temporary file in " +
                                    Quoted(folder) + ": " + ErrnoText(errno));
    }
    const fs::path tempPath = tempName;
    auto abandon = [&](const std::string& step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(tempPath.c_str());
        return WriteResult::Failure("cannot write " + Quoted(path) + ": " + step + ": " + ErrnoText(error));
    };

    int error = 0;
    if (!WriteAll(fd, bytes, &error)) return abandon("write failed", error);
    if (options.durable && ::fsync(fd) != 0) return abandon("flush failed", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("close failed", errno);

    if (WriteHook() && !WriteHook()(tempPath)) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": interrupted before the rename");
    }
    if (int hooked = StorageStepForTest(StorageStep::BEFORE_RENAME, path)) {
        fd = -1;
        return abandon("rename failed", hooked);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return abandon("rename failed", errno);
    if (options.durable) SyncFolder(folder);
    if (int hooked = StorageStepForTest(StorageStep::AFTER_RENAME, path)) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": " + ErrnoText(hooked));
    }
    return WriteResult::Success();
}

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

ReadResult Refused(const fs::path& path, std::string why) {
    ReadResult result;
    result.status = ReadStatus::MALFORMED;
    result.error = "refused to read " + Quoted(path) + ": " + why;
    return result;
}

}  // namespace

ReadResult ReadFile(const fs::path& path, size_t maxBytes) {
    ReadResult result;
    auto unreadable = [&](int error) {
        result.status = error == ENOENT ? ReadStatus::MISSING : ReadStatus::UNREADABLE;
        result.error = "cannot read " + Quoted(path) + ": " + ErrnoText(error);
        result.bytes.clear();
        return result;
    };
    if (int error = StorageStepForTest(StorageStep::OPEN_READ, path)) return unreadable(error);
    // Looked at before opening: opening a FIFO blocks and opening a device may act.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return unreadable(errno);
    if (S_ISDIR(info.st_mode)) return unreadable(EISDIR);
    if (!S_ISREG(info.st_mode)) return Refused(path, std::string("it is ") + KindOf(info.st_mode));
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return unreadable(errno);
    // Swapped between the look and the open: look again at what was opened.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(path, "it is not a regular file");
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Refused(path, "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (info.st_size > 0) result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got > 0 && result.bytes.size() + static_cast<size_t>(got) > maxBytes) {
            ::close(fd);
            return Refused(path, "it is larger than " + std::to_string(maxBytes) + " bytes");
        }
        if (got < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            result.status = ReadStatus::UNREADABLE;
            result.bytes.clear();
            result.error = "cannot read " + Quoted(path) + ": " + ErrnoText(error);
            return result;
        }
        result.bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    result.status = ReadStatus::OK;
    return result;
}

MoveAsideResult CopyAside(const fs::path& path, std::string_view reason) {
    ReadResult read = ReadFile(path);
    if (!read.Ok()) return {{}, read.error};
    const std::string base = path.filename().string() + ".broken-" + UtcStamp(std::chrono::system_clock::now());
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        fs::path target = path.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        WriteResult written = WriteFileAtomic(target, read.bytes);
        if (!written) return {{}, written.error};
        Log::Warning("Kept a copy of repaired file " + Quoted(path) + " as " + Quoted(target) + ": " +
                     std::string(reason));
        return {target, {}};
    }
    return {{}, "cannot copy " + Quoted(path) + " aside: every name is taken"};
}

int RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < 2 || name.front() != '.' || name.find(".tmp-") == std::string::npos) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
            Log::Info("Removed the temporary file of an interrupted save: " + Quoted(it->path()));
        }
    }
    return removed;
}

MoveAsideResult MoveAside(const fs::path& path, std::string_view reason) {
    return MoveAsideAt(path, reason, std::chrono::system_clock::now());
}

MoveAsideResult MoveAsideAt(const fs::path& path, std::string_view reason,
                            std::chrono::system_clock::time_point when) {
    const std::string base = path.filename().string() + ".broken-" + UtcStamp(when);
    int error = 0;
    // Attempt 1 uses the plain stamped name, attempt 2 appends "-2", and so on. Only EEXIST moves
    // to the next name; any other error would repeat, so it ends the loop. After 1000 taken names
    // the result carries EEXIST.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        fs::path target = path.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        error = RenameNoReplace(path, target);
        if (error == 0) {
            Log::Warning("Moved unusable file " + Quoted(path) + " aside to " + Quoted(target) + ": " +
                         std::string(reason));
            return {target, {}};
        }
        if (error != EEXIST) break;
    }
    MoveAsideResult result{{}, "cannot move " + Quoted(path) + " aside: " + ErrnoText(error)};
    Log::Error(result.error + " (it was unusable: " + std::string(reason) + ")");
    return result;
}

}  // namespace engine
