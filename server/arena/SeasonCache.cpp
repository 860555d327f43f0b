#include "arena/SeasonCache.h"

#include <openssl/sha.h>

#include "arena/Rules.h"

namespace arena {
namespace {

std::string ETagOf(const std::string& body) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string tag = "\"";
    for (int i = 0; i < 12; ++i) {
        tag += kDigits[digest[i] >> 4];
        tag += kDigits[digest[i] & 15];
    }
    return tag + "\"";
}

// Known numeric keys are answered as numbers, with the game's defaults until
// an operator sets them.
std::string BuildConfig(const std::vector<std::pair<std::string, std::string>>& stored) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["game_difficulty_android"] = 0;
    out["interstitial_ads_duration_android"] = 40;
    for (const auto& [key, value] : stored) {
        if (!Rules::IsConfigKey(key)) continue;
        const auto parsed = nlohmann::json::parse(value, nullptr, false);
        if (!parsed.is_discarded() && (parsed.is_number() || parsed.is_boolean())) {
            out[key] = parsed;
        } else {
            out[key] = value;
        }
    }
    return out.dump();
}

}  // namespace

nlohmann::ordered_json SeasonCache::EntryJson(const Entry& e) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["country"] = e.country;
    j["COUNTRY_INDEX"] = e.data.COUNTRY_INDEX;
    j["CONQUERED_TIME"] = e.data.CONQUERED_TIME;
    j["HERO_FLAG_INDEX"] = e.data.HERO_FLAG_INDEX;
    j["HERO_NAME"] = e.data.HERO_NAME;
    j["DEVICE_ID"] = e.data.DEVICE_ID;
    return j;
}

std::shared_ptr<const CachedSeason> SeasonCache::Season(const std::string& name) const {
    std::shared_lock lock(mutex_);
    const auto it = seasons_.find(name);
    return it == seasons_.end() ? nullptr : it->second;
}

std::shared_ptr<const std::string> SeasonCache::Config() const {
    std::shared_lock lock(mutex_);
    return config_;
}

void SeasonCache::Install(const std::string& name, std::shared_ptr<const CachedSeason> season) {
    std::unique_lock lock(mutex_);
    if (season) {
        seasons_[name] = std::move(season);
    } else {
        seasons_.erase(name);
    }
}

void SeasonCache::Reload(const std::string& name) {
    std::lock_guard reload(reloadMutex_);
    std::optional<SeasonSnapshot> snap = storage_.LoadSeason(name);
    if (!snap) {
        Install(name, nullptr);
        return;
    }
    auto cached = std::make_shared<CachedSeason>();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["season"] = name;
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (size_t i = 0; i < snap->entries.size(); ++i) {
        cached->indexOf[snap->entries[i].country] = static_cast<int>(i);
        entries.push_back(EntryJson(snap->entries[i]));
    }
    body["entries"] = std::move(entries);
    cached->body = body.dump();
    cached->etag = ETagOf(cached->body);
    cached->snapshot = std::move(*snap);
    Install(name, std::move(cached));
}

void SeasonCache::ReloadAll() {
    const std::vector<std::string> names = storage_.SeasonNames();
    {
        std::unique_lock lock(mutex_);
        for (auto it = seasons_.begin(); it != seasons_.end();) {
            it = std::find(names.begin(), names.end(), it->first) == names.end() ? seasons_.erase(it) : std::next(it);
        }
    }
    for (const std::string& name : names) Reload(name);
    auto config = std::make_shared<const std::string>(BuildConfig(storage_.ConfigList()));
    std::unique_lock lock(mutex_);
    config_ = std::move(config);
}

}  // namespace arena
