#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path path = folder / FILE_NAME;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open the lock file '" + path.string() +
                "': " + std::error_code(errno, std::generic_category()).message();
        return nullptr;
    }
    // flock, not fcntl locks: those belong to the process and vanish when any
    // descriptor of the file is closed; flock belongs to this open file.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        ::close(fd);
        error = failure == EWOULDBLOCK
                    ? "the data folder '" + folder.string() + "' is in use by another running game"
                    : "cannot lock the data folder '" + folder.string() +
                          "': " + std::error_code(failure, std::generic_category()).message();
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace engine
