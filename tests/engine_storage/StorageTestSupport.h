/*
 * Gives the storage tests their surroundings: scope-bound objects that undo their effect on the
 * file system or environment, and small functions that handle files as plain bytes without the
 * engine's own code. A test can thus plant broken content or check exact output independently of
 * the code it tests.
 */
#pragma once
// A fresh temporary folder per test and environment variables restored on exit,
// so no test reaches the real home folder or leaks settings into the next one.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace storage_test {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "karvelon-storage-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // returned pointer leads into pattern. The path is copied below before pattern goes away.
        const char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("mkdtemp failed");
        path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports file errors through ec; an exception leaving a
        // destructor would end the test program.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // Builds a path only; nothing is created on disk.
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Sets (or with nullopt unsets) a variable and restores the old value.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // The old value is copied before the change, since setenv may invalidate the pointer from
        // getenv. Objects for the same name must end in reverse order, or the wrong value is
        // restored.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    // Empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

// The parent folder must exist, as ofstream creates files but not folders. The stream closes on
// return, so the bytes can be read right away.
inline void WriteRaw(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened yields an empty string, the same as an empty file.
inline std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so sorting makes the result repeatable. Subfolder
    // names are included.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace storage_test
