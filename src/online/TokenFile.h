#pragma once
// The player's identity on each arena server: the public id the server gave
// at sign-in and the secret token that proves it. Kept in the data folder
// (readable by the owner only) so that a player keeps the countries they hold
// across runs. The token is never logged.
#include <filesystem>
#include <optional>
#include <string>

namespace Online {

struct ArenaIdentity {
    std::string uid;
    std::string token;
};

class TokenFile {
public:
    static constexpr const char* FILE_NAME = "arena_token.json";

    explicit TokenFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The identity kept for the server; none when absent or unreadable (an
    // unreadable file is moved aside and logged).
    std::optional<ArenaIdentity> Load(const std::string& serverKey) const;
    // Empty on success, else why the file could not be written.
    std::string Save(const std::string& serverKey, const ArenaIdentity& identity) const;
    std::string Forget(const std::string& serverKey) const;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Online
