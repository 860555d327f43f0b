#pragma once
// Load and consistency check for running arena servers: many clients, each a
// signed-in player on a kept-alive connection, submit conquests with random
// times to random countries; every answer is recorded. Afterwards the season
// must show, for every country, the best time any client had accepted, held
// by that client: no acknowledged write lost, no slower time winning.
// Connection failures (a server killed and restarted) count as unanswered.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace arena {

struct LoadOptions {
    // Clients are spread over these servers in turn (all over one database).
    std::vector<std::string> urls;
    std::string season;
    int clients = 16;
    double seconds = 2.0;
    uint64_t seed = 1;
    // Times are drawn from 1..maxTime.
    int maxTime = 86400;
    // The season was empty before the run: when every request was answered,
    // the final season must be exactly what was acknowledged.
    bool emptyAtStart = true;
};

struct LoadReport {
    int64_t sent = 0;
    int64_t accepted = 0;
    int64_t refused = 0;
    int64_t failed = 0;
    int64_t unanswered = 0;
    double seconds = 0;
    double p50ms = 0;
    double p99ms = 0;
    // Every way the final season disagrees with what was acknowledged.
    std::vector<std::string> violations;

    bool Ok() const { return violations.empty() && accepted > 0; }
    nlohmann::json Json() const;
};

LoadReport RunLoad(const LoadOptions& options);

// Percent-encodes everything but letters and digits (country names in paths).
std::string UrlEncode(const std::string& text);

// Signs in on the first server and writes a wrk script that sends conquests
// to random countries with falling times under that player. False with the
// reason when the server cannot be reached.
bool WriteWrkScript(const LoadOptions& options, const std::string& path, std::string& error);

}  // namespace arena
