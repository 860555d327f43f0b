#include "online/TokenFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Online {

namespace {

// The whole file: {"servers": {KEY: {"uid": ..., "token": ...}}}; empty when absent or broken.
nlohmann::json ReadAll(const std::filesystem::path& path) {
    engine::ReadResult read = engine::ReadFile(path);
    if (!read.Ok()) return nlohmann::json::object();
    try {
        nlohmann::json all = nlohmann::json::parse(read.bytes);
        if (all.is_object() && all.contains("servers") && all["servers"].is_object()) return all;
    } catch (const nlohmann::json::exception&) {
    }
    engine::MoveAside(path, "not an arena identity file");
    return nlohmann::json::object();
}

std::string WriteAll(const std::filesystem::path& path, const nlohmann::json& all) {
    engine::WriteResult written = engine::WriteFileAtomic(path, all.dump(2));
    if (!written.Ok()) return written.error;
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return {};
}

}  // namespace

std::optional<ArenaIdentity> TokenFile::Load(const std::string& serverKey) const {
    nlohmann::json all = ReadAll(path_);
    if (!all.contains("servers") || !all["servers"].contains(serverKey)) return std::nullopt;
    const nlohmann::json& entry = all["servers"][serverKey];
    if (!entry.is_object() || !entry.contains("uid") || !entry.contains("token") || !entry["uid"].is_string() ||
        !entry["token"].is_string() || entry["uid"].get<std::string>().empty() ||
        entry["token"].get<std::string>().empty()) {
        engine::Log::Warning("Arena identity for " + serverKey + " in " + path_.string() + " is incomplete; signing in anew");
        return std::nullopt;
    }
    return ArenaIdentity{entry["uid"].get<std::string>(), entry["token"].get<std::string>()};
}

std::string TokenFile::Save(const std::string& serverKey, const ArenaIdentity& identity) const {
    nlohmann::json all = ReadAll(path_);
    all["servers"][serverKey] = {{"uid", identity.uid}, {"token", identity.token}};
    return WriteAll(path_, all);
}

std::string TokenFile::Forget(const std::string& serverKey) const {
    nlohmann::json all = ReadAll(path_);
    if (!all.contains("servers") || !all["servers"].contains(serverKey)) return {};
    all["servers"].erase(serverKey);
    return WriteAll(path_, all);
}

}  // namespace Online
