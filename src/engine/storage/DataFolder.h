#pragma once
// The player's persistent data folder. Where it lives, in order of precedence:
//   1. an explicit path (the game's --data-dir),
//   2. the environment variable KARVELON_DATA_DIR,
//   3. $XDG_DATA_HOME/karvelon (XDG_DATA_HOME only when absolute),
//   4. ~/.local/share/karvelon.
// Empty variables count as unset. The folder is created (with its parents) on
// first use, i.e. by Ensure() or PathOf(), never by construction.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/StorageResult.h"

namespace engine {

// A file path inside the data folder, or why there is none.
struct PathResult {
    std::filesystem::path path;
    std::string error;

    bool Ok() const { return error.empty(); }
};

class DataFolder {
public:
    static constexpr const char* ENV_VARIABLE = "KARVELON_DATA_DIR";
    static constexpr const char* APP_FOLDER = "karvelon";

    // explicitPath: the --data-dir value, empty when not given.
    explicit DataFolder(const std::filesystem::path& explicitPath = {});

    // The resolution rule alone (reads the environment, touches no file).
    // Relative paths are made absolute against the current directory now, so a
    // later change of directory does not move the folder. Empty when neither a
    // path nor a home folder is known.
    static std::filesystem::path Resolve(const std::filesystem::path& explicitPath);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder if it is missing. Cheap when it exists.
    WriteResult Ensure() const;
    // Ensure, then proves the folder takes a file (writes and deletes a probe):
    // a read-only or unwritable folder is found before anything is played.
    WriteResult CheckUsable() const;

    // The path of a file in the folder, creating the folder if needed. Names are
    // single file names; a single leading "/" is allowed and ignored because
    // record names carry one ("/dflt" is the file "dflt"). Anything that could
    // leave the folder (other separators, "." or "..", empty names) is refused.
    PathResult PathOf(std::string_view name) const;

    // True when PathOf would accept the name.
    static bool IsValidName(std::string_view name);

private:
    std::filesystem::path root_;
};

}  // namespace engine
