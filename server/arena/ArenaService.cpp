#include "arena/ArenaService.h"

#include "arena/Rules.h"
#include "arena/Tokens.h"

namespace arena {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int kMaxDepth = 8;
constexpr size_t kMaxCachedPlayers = 2'000'000;

// Bodies are small flat objects; anything nested deeper is refused before parsing.
bool ParseBody(const std::string& body, json& out, std::string& error) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) {
                error = "the body is nested deeper than " + std::to_string(kMaxDepth) + " levels";
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    try {
        out = json::parse(body);
    } catch (const json::parse_error& e) {
        error = std::string("the body is not JSON: ") + Rules::Printable(e.what(), 160);
        return false;
    }
    return true;
}

std::string Bearer(const std::string& authorization) {
    static const std::string kPrefix = "Bearer ";
    if (authorization.size() <= kPrefix.size() || authorization.compare(0, kPrefix.size(), kPrefix) != 0) return {};
    return authorization.substr(kPrefix.size());
}

}  // namespace

Reply Reply::Error(int status, const std::string& message) {
    return Json(status, ordered_json{{"error", message}});
}

Reply Reply::Json(int status, const ordered_json& body) {
    Reply r;
    r.status = status;
    r.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return r;
}

ArenaService::ArenaService(Storage& storage, SeasonCache& cache, WriteQueue& writes, const Limits& limits)
    : storage_(storage),
      cache_(cache),
      writes_(writes),
      signIns_(limits.signInPerMinute),
      addressWrites_(limits.writesPerMinute),
      playerWrites_(limits.writesPerMinute) {}

Reply ArenaService::Health() const {
    return Reply::Json(200, ordered_json{{"ok", true}, {"version", KARVELON_ARENA_VERSION}});
}

Reply ArenaService::SignIn(const std::string& address, const std::string& body) {
    if (!signIns_.Allow(address)) return Reply::Error(429, "too many sign-ins from this address; wait a minute");
    if (!body.empty()) {
        json parsed;
        std::string error;
        if (!ParseBody(body, parsed, error)) return Reply::Error(400, error);
        if (!parsed.is_object() || !parsed.empty()) return Reply::Error(400, "the sign-in body must be {}");
    }
    const Tokens::Issued issued = Tokens::Issue();
    WriteOp op;
    op.kind = WriteOp::Kind::SignIn;
    op.uid = issued.uid;
    op.secretHash = issued.secretHash;
    WriteResult result;
    if (Reply failed = Await(std::move(op), result); failed.status != 0) return failed;
    {
        std::lock_guard lock(playersMutex_);
        if (players_.size() >= kMaxCachedPlayers) players_.clear();
        players_[issued.uid] = issued.secretHash;
    }
    return Reply::Json(201, ordered_json{{"uid", issued.uid}, {"token", issued.token}});
}

Reply ArenaService::ReadSeason(const std::string& season, const std::string& ifNoneMatch) const {
    const auto cached = cache_.Season(season);
    if (!cached) return Reply::Error(404, "unknown season " + Rules::Printable(season, 64));
    Reply r;
    r.etag = cached->etag;
    if (!ifNoneMatch.empty() && ifNoneMatch == cached->etag) {
        r.status = 304;
        return r;
    }
    r.body = cached->body;
    return r;
}

bool ArenaService::KnownSecret(const std::string& uid, const std::string& secretHash) {
    std::optional<std::string> stored;
    {
        std::lock_guard lock(playersMutex_);
        const auto it = players_.find(uid);
        if (it != players_.end()) stored = it->second;
    }
    if (!stored) {
        stored = storage_.PlayerSecretHash(uid);
        if (!stored) return false;
        std::lock_guard lock(playersMutex_);
        if (players_.size() >= kMaxCachedPlayers) players_.clear();
        players_[uid] = *stored;
    }
    return Tokens::SameHash(*stored, secretHash);
}

ArenaService::Caller ArenaService::Authorize(const std::string& address, const std::string& authorization) {
    Caller caller;
    if (!addressWrites_.Allow(address)) {
        caller.refusal = Reply::Error(429, "too many writes from this address; wait a minute");
        return caller;
    }
    const std::string token = Bearer(authorization);
    if (token.empty()) {
        caller.refusal = Reply::Error(401, "sign in first: the request carries no bearer token");
        return caller;
    }
    const auto parsed = Tokens::Parse(token);
    bool known = false;
    try {
        known = parsed && KnownSecret(parsed->uid, Tokens::HashSecret(parsed->secret));
    } catch (const StorageError&) {
        caller.refusal = Reply::Error(503, "the arena's database is unavailable; try again");
        return caller;
    }
    if (!known) {
        caller.refusal = Reply::Error(401, "the token is not one this arena issued");
        return caller;
    }
    if (!playerWrites_.Allow(parsed->uid)) {
        caller.refusal = Reply::Error(429, "too many writes from this player; wait a minute");
        return caller;
    }
    caller.uid = parsed->uid;
    return caller;
}

Reply ArenaService::Await(WriteOp op, WriteResult& result) {
    result = writes_.Submit(std::move(op)).get();
    if (!result.ok) return Reply::Error(503, "the arena could not store this; try again");
    Reply none;
    none.status = 0;
    return none;
}

Reply ArenaService::Conquer(const std::string& address, const std::string& authorization, const std::string& season,
                            const std::string& country, const std::string& body) {
    Caller caller = Authorize(address, authorization);
    if (caller.refusal) return *caller.refusal;
    const auto cached = cache_.Season(season);
    if (!cached) return Reply::Error(404, "unknown season " + Rules::Printable(season, 64));
    const auto index = cached->indexOf.find(country);
    if (index == cached->indexOf.end()) {
        return Reply::Error(404, "unknown country " + Rules::Printable(country, 64) + " in " + season);
    }
    json parsed;
    std::string error;
    if (!ParseBody(body, parsed, error)) return Reply::Error(400, error);
    Rules::Conquest conquest = Rules::ParseConquest(parsed, cached->snapshot.layout, index->second);
    if (!conquest.error.empty()) return Reply::Error(400, conquest.error);
    if (conquest.entry.DEVICE_ID != caller.uid) {
        return Reply::Error(403, "DEVICE_ID must be your own player id");
    }
    // Holders only ever get faster between resets, so a cached holder at least
    // as fast as this time refuses it as the database would; no write needed.
    const Entry& cachedHolder = cached->snapshot.entries[static_cast<size_t>(index->second)];
    if (cachedHolder.data.CONQUERED_TIME > 0 && cachedHolder.data.CONQUERED_TIME <= conquest.entry.CONQUERED_TIME) {
        return Reply::Json(409, ordered_json{{"accepted", false}, {"entry", SeasonCache::EntryJson(cachedHolder)}});
    }
    WriteOp op;
    op.kind = WriteOp::Kind::Conquest;
    op.season = season;
    op.country = country;
    op.entry = conquest.entry;
    WriteResult result;
    if (Reply failed = Await(std::move(op), result); failed.status != 0) return failed;
    const bool accepted = result.conquest.accepted;
    return Reply::Json(accepted ? 200 : 409,
                       ordered_json{{"accepted", accepted}, {"entry", SeasonCache::EntryJson(result.conquest.holder)}});
}

Reply ArenaService::Rename(const std::string& address, const std::string& authorization, const std::string& body) {
    Caller caller = Authorize(address, authorization);
    if (caller.refusal) return *caller.refusal;
    json parsed;
    std::string error;
    if (!ParseBody(body, parsed, error)) return Reply::Error(400, error);
    if (!parsed.is_object() || parsed.size() != 1 || !parsed.contains("name") || !parsed["name"].is_string()) {
        return Reply::Error(400, "the body must be {\"name\": text}");
    }
    const auto name = Rules::CleanName(parsed["name"].get_ref<const std::string&>(), error);
    if (!name) return Reply::Error(400, "name " + error);
    WriteOp op;
    op.kind = WriteOp::Kind::Rename;
    op.uid = caller.uid;
    op.name = *name;
    WriteResult result;
    if (Reply failed = Await(std::move(op), result); failed.status != 0) return failed;
    return Reply::Json(200, ordered_json{{"result", result.changed > 0 ? "COMPLETE" : "LOCAL"},
                                         {"changed", result.changed}});
}

Reply ArenaService::Config() const {
    Reply r;
    r.body = *cache_.Config();
    return r;
}

Reply ArenaService::Events(const std::string& address, const std::string& authorization, const std::string& body) {
    Caller caller = Authorize(address, authorization);
    if (caller.refusal) return *caller.refusal;
    json parsed;
    std::string error;
    if (!ParseBody(body, parsed, error)) return Reply::Error(400, error);
    auto names = Rules::ParseEvents(parsed, error);
    if (!names) return Reply::Error(400, error);
    const size_t count = names->size();
    WriteOp op;
    op.kind = WriteOp::Kind::Events;
    op.uid = caller.uid;
    op.events = std::move(*names);
    WriteResult result;
    if (Reply failed = Await(std::move(op), result); failed.status != 0) return failed;
    return Reply::Json(202, ordered_json{{"accepted", count}});
}

}  // namespace arena
