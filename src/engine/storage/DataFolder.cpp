#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    // No HOME (a service, a stripped environment): ask the password database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it knows no limit, hence the fallback size. The strings in entry
    // point into this buffer, so pw_dir is copied into the returned string before the buffer goes.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

// Absolute, without "." segments or a trailing separator, so joins and
// comparisons behave the same whichever way the path was written.
fs::path Canonical(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    absolute = absolute.lexically_normal();
    // "/data/save/" normalises with its trailing separator and so has no file name; its parent is
    // "/data/save". The root "/" has no relative part and is left alone.
    if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
    return absolute;
}

}  // namespace

DataFolder::DataFolder(const fs::path& explicitPath) : root_(Resolve(explicitPath)) {}

fs::path DataFolder::Resolve(const fs::path& explicitPath) {
    if (!explicitPath.empty()) return Canonical(explicitPath);
    std::string fromEnv = EnvOrEmpty(ENV_VARIABLE);
    if (!fromEnv.empty()) return Canonical(fromEnv);
    // XDG says relative values are invalid and must be ignored.
    fs::path xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return Canonical(xdg / APP_FOLDER);
    std::string home = HomeFolder();
    if (home.empty()) return {};
    return Canonical(fs::path(home) / ".local" / "share" / APP_FOLDER);
}

WriteResult DataFolder::Ensure() const {
    if (root_.empty()) {
        return WriteResult::Failure("no data folder: neither a data folder nor a home folder is set");
    }
    std::error_code ec;
    // The usual case ends here. The check is made on each call, so a folder deleted while the game
    // runs is created again by the next PathOf.
    if (fs::is_directory(root_, ec)) return WriteResult::Success();
    fs::create_directories(root_, ec);
    // create_directories reports an error when another process made it first.
    if (ec && !fs::is_directory(root_)) {
        return WriteResult::Failure("could not create data folder '" + root_.string() + "': " + ec.message());
    }
    if (!fs::is_directory(root_, ec)) {
        return WriteResult::Failure("data folder '" + root_.string() + "' is not a folder");
    }
    return WriteResult::Success();
}

WriteResult DataFolder::CheckUsable() const {
    if (WriteResult ensured = Ensure(); !ensured) return ensured;
    std::string probe = (root_ / ".probe-XXXXXX").string();
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return WriteResult::Failure("data folder '" + root_.string() +
                                    "' cannot be written: " + std::error_code(errno, std::generic_category()).message());
    }
    const bool wrote = ::write(fd, "k", 1) == 1;
    const int error = wrote ? 0 : errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) {
        return WriteResult::Failure("data folder '" + root_.string() +
                                    "' cannot be written: " + std::error_code(error, std::generic_category()).message());
    }
    return WriteResult::Success();
}

bool DataFolder::IsValidName(std::string_view name) {
    // Just one slash is dropped: "/dflt" passes, "//dflt" still holds a separator and is refused,
    // and "/" becomes empty and is refused.
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // A zero byte would end the name early in the C file calls, so the file opened would
        // differ from the name checked.
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

PathResult DataFolder::PathOf(std::string_view name) const {
    if (!IsValidName(name)) {
        return {
            {},
            "refused file name '" + std::string(name) + "': it must be a single name inside the data folder"};
    }
    // front() needs a non-empty name, which IsValidName has ensured. The slash has to go because
    // joining root_ with the absolute path "/dflt" would discard root_ altogether.
    if (name.front() == '/') name.remove_prefix(1);
    WriteResult ensured = Ensure();
    if (!ensured) return {{}, ensured.error};
    return {root_ / fs::path(std::string(name)), {}};
}

}  // namespace engine
