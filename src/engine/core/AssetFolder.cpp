#include "engine/core/AssetFolder.h"

#include <cstdlib>
#include <system_error>

#ifndef KARVELON_ASSETS_DIR
#define KARVELON_ASSETS_DIR "assets"
#endif
#ifndef KARVELON_INSTALLED_ASSETS
#define KARVELON_INSTALLED_ASSETS "../share/karvelon"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
bool HoldsAssets(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / AssetFolder::MARKER, ec);
}
}  // namespace

fs::path AssetFolder::InstalledFromProgram() {
    return fs::path(KARVELON_INSTALLED_ASSETS);
}

fs::path AssetFolder::ProgramPath() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program;
}

fs::path AssetFolder::Find(const char* environment, const fs::path& program, const fs::path& sourceTree) {
    // The variable is the player's or the test's word: it wins even when wrong, so the mistake shows.
    if (environment != nullptr && *environment != '\0') return fs::path(environment);
    if (!program.empty()) {
        const fs::path installed = (program.parent_path() / InstalledFromProgram()).lexically_normal();
        if (HoldsAssets(installed)) return installed;
    }
    return sourceTree;
}

fs::path AssetFolder::Root() {
    return Find(std::getenv(ENV_VARIABLE), ProgramPath(), fs::path(KARVELON_ASSETS_DIR));
}

}  // namespace engine
