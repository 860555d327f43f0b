#pragma once
// Where the game's assets (balance document, globe, flags) are read from:
// $KARVELON_ASSETS_DIR when it is set; else the folder an install puts beside
// the program (<prefix>/share/karvelon for <prefix>/bin/karvelon); else the
// source tree the program was built from. A folder counts only when it holds
// the balance document, so a stray empty folder is passed over.
#include <filesystem>
#include <string>

namespace engine {

class AssetFolder {
public:
    static constexpr const char* ENV_VARIABLE = "KARVELON_ASSETS_DIR";
    // The file every assets folder has.
    static constexpr const char* MARKER = "data/game_start_values.json";

    static std::filesystem::path Root();
    // A file under the assets folder, e.g. "data/game_start_values.json".
    static std::filesystem::path Path(const std::string& relative) { return Root() / relative; }

    // The rule itself: `environment` (may be null or empty), the running program's
    // path and the source tree's assets folder.
    static std::filesystem::path Find(const char* environment, const std::filesystem::path& program,
                                      const std::filesystem::path& sourceTree);
    // From a program's folder to an installed assets folder ("../share/karvelon").
    static std::filesystem::path InstalledFromProgram();
    // The running program's path; empty when the platform does not say.
    static std::filesystem::path ProgramPath();
};

}  // namespace engine
