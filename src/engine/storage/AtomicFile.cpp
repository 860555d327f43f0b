#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::atomic<bool>& FlushToDisk() {
    static std::atomic<bool> flush{true};
    return flush;
}

AtomicWriteHook& WriteHook() {
    static AtomicWriteHook hook;
    return hook;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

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
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder entry is on disk too. Some file
// systems cannot flush a folder; the data itself is already safe then.
void SyncFolder(const fs::path& folder) {
    if (!FlushToDisk()) return;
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
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int error = errno;
    if (error != EINVAL && error != ENOSYS) return error;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

}  // namespace

void SetFlushToDisk(bool flush) { FlushToDisk() = flush; }

void SetAtomicWriteHookForTest(AtomicWriteHook hook) {
    WriteHook() = std::move(hook);
}

WriteResult WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": not a file path");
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
    if (FlushToDisk() && ::fsync(fd) != 0) return abandon("flush failed", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("close failed", errno);

    if (WriteHook() && !WriteHook()(tempPath)) {
        return WriteResult::Failure("cannot write " + Quoted(path) + ": interrupted before the rename");
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return abandon("rename failed", errno);
    SyncFolder(folder);
    return WriteResult::Success();
}

ReadResult ReadFile(const fs::path& path) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        result.status = error == ENOENT ? ReadStatus::MISSING : ReadStatus::UNREADABLE;
        result.error = "cannot read " + Quoted(path) + ": " + ErrnoText(error);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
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

MoveAsideResult MoveAside(const fs::path& path, std::string_view reason) {
    return MoveAsideAt(path, reason, std::chrono::system_clock::now());
}

MoveAsideResult MoveAsideAt(const fs::path& path, std::string_view reason,
                            std::chrono::system_clock::time_point when) {
    const std::string base = path.filename().string() + ".broken-" + UtcStamp(when);
    int error = 0;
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
