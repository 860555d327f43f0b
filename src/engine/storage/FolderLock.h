#pragma once
// One game per data folder: an advisory lock on a file in the folder, held for
// the life of the object. The system drops it when the process ends, however
// it ends, so a crash never leaves the folder locked.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* FILE_NAME = "lock";

    // The lock, or null with a one-line reason (the folder is in use, or the
    // lock file cannot be opened).
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
