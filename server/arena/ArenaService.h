#pragma once
// What each request of the arena's HTTP interface does, apart from HTTP
// itself: checks, rate limits, the decision, the answer. Every refusal is a
// status and one line saying why.
#include <memory>
#include <string>

#include "arena/RateLimiter.h"
#include "arena/SeasonCache.h"
#include "arena/Storage.h"
#include "arena/WriteQueue.h"

namespace arena {

struct Reply {
    int status = 200;
    std::string body;
    std::string etag;

    static Reply Error(int status, const std::string& message);
    static Reply Json(int status, const nlohmann::ordered_json& body);
};

struct Limits {
    // Per address per minute; 0 for no limit.
    int signInPerMinute = 30;
    // Per address and per player per minute; 0 for no limit.
    int writesPerMinute = 300;
};

class ArenaService {
public:
    ArenaService(Storage& storage, SeasonCache& cache, WriteQueue& writes, const Limits& limits);

    Reply Health() const;
    Reply SignIn(const std::string& address, const std::string& body);
    Reply ReadSeason(const std::string& season, const std::string& ifNoneMatch) const;
    Reply Conquer(const std::string& address, const std::string& authorization, const std::string& season,
                  const std::string& country, const std::string& body);
    Reply Rename(const std::string& address, const std::string& authorization, const std::string& body);
    Reply Config() const;
    Reply Events(const std::string& address, const std::string& authorization, const std::string& body);

private:
    struct Caller {
        std::string uid;
        std::optional<Reply> refusal;
    };
    // Address limit, token, player limit, in that order.
    Caller Authorize(const std::string& address, const std::string& authorization);
    bool KnownSecret(const std::string& uid, const std::string& secretHash);
    Reply Await(WriteOp op, WriteResult& result);

    Storage& storage_;
    SeasonCache& cache_;
    WriteQueue& writes_;
    RateLimiter signIns_;
    RateLimiter addressWrites_;
    RateLimiter playerWrites_;
    // uid -> hash of the secret; filled on sign-in and on first use.
    std::mutex playersMutex_;
    std::unordered_map<std::string, std::string> players_;
};

}  // namespace arena
