#include "load/ArenaLoad.h"

#include <algorithm>
#include <fstream>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <httplib.h>

namespace arena {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct HostPort {
    std::string host;
    int port = 0;
};

HostPort Split(const std::string& url) {
    std::string rest = url.rfind("http://", 0) == 0 ? url.substr(7) : url;
    const size_t colon = rest.rfind(':');
    return {rest.substr(0, colon), std::stoi(rest.substr(colon + 1))};
}

struct Accepted {
    int country;
    int time;
    std::string uid;
};

struct ClientResult {
    std::vector<Accepted> accepted;
    std::vector<uint32_t> latencyUs;
    int64_t sent = 0;
    int64_t refused = 0;
    int64_t failed = 0;
    int64_t unanswered = 0;
    std::vector<std::string> violations;
};

std::unique_ptr<httplib::Client> Connect(const std::string& url) {
    const HostPort hp = Split(url);
    auto c = std::make_unique<httplib::Client>(hp.host, hp.port);
    c->set_keep_alive(true);
    // Without it a PUT (headers, then body) waits for a delayed ACK: ~40 ms.
    c->set_tcp_nodelay(true);
    c->set_connection_timeout(2);
    c->set_read_timeout(5);
    c->set_write_timeout(5);
    return c;
}

// The season's countries by index, retried while the server is not up yet.
std::vector<std::string> Countries(const std::string& url, const std::string& season, Clock::time_point until) {
    auto c = Connect(url);
    while (Clock::now() < until) {
        if (auto r = c->Get(("/v1/seasons/" + UrlEncode(season) + "/countries").c_str()); r && r->status == 200) {
            std::vector<std::string> names;
            const json season = json::parse(r->body);
            for (const auto& e : season["entries"]) names.push_back(e["country"]);
            return names;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

void RunClient(const LoadOptions& o, int id, const std::vector<std::string>& countries, Clock::time_point end,
               ClientResult& out) {
    const std::string& url = o.urls[static_cast<size_t>(id) % o.urls.size()];
    auto http = Connect(url);
    std::mt19937_64 rng(o.seed * 1000003u + static_cast<uint64_t>(id));
    std::uniform_int_distribution<int> country(0, static_cast<int>(countries.size()) - 1);
    std::uniform_int_distribution<int> time(1, o.maxTime);
    std::string uid;
    std::string token;
    while (token.empty() && Clock::now() < end) {
        if (auto r = http->Post("/v1/auth/anonymous", "{}", "application/json"); r && r->status == 201) {
            const json j = json::parse(r->body);
            uid = j["uid"];
            token = j["token"];
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    const std::string prefix = "/v1/seasons/" + UrlEncode(o.season) + "/countries/";
    while (!token.empty() && Clock::now() < end) {
        const int c = country(rng);
        const int t = time(rng);
        const json body = {{"COUNTRY_INDEX", c}, {"CONQUERED_TIME", t}, {"HERO_FLAG_INDEX", c % 50},
                           {"HERO_NAME", "Load" + std::to_string(id)}, {"DEVICE_ID", uid}};
        const auto start = Clock::now();
        ++out.sent;
        auto r = http->Put((prefix + UrlEncode(countries[static_cast<size_t>(c)])).c_str(), headers, body.dump(),
                           "application/json");
        if (!r) {
            // Refused connection or cut answer: the write may or may not have landed.
            ++out.unanswered;
            http = Connect(url);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        out.latencyUs.push_back(static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
        if (r->status == 200) {
            out.accepted.push_back({c, t, uid});
        } else if (r->status == 409) {
            ++out.refused;
            const json holder = json::parse(r->body, nullptr, false);
            if (holder.is_discarded() || holder["entry"]["CONQUERED_TIME"].get<int>() > t ||
                holder["entry"]["CONQUERED_TIME"].get<int>() < 1) {
                out.violations.push_back("a refusal of " + std::to_string(t) + " s for " +
                                         countries[static_cast<size_t>(c)] + " showed a slower holder: " + r->body);
            }
        } else {
            ++out.failed;
        }
    }
}

}  // namespace

std::string UrlEncode(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

json LoadReport::Json() const {
    return {{"sent", sent},           {"accepted", accepted}, {"refused", refused},
            {"failed", failed},       {"unanswered", unanswered}, {"seconds", seconds},
            {"requests_per_second", seconds > 0 ? static_cast<double>(sent - unanswered) / seconds : 0.0},
            {"p50_ms", p50ms},        {"p99_ms", p99ms},      {"violations", violations},
            {"ok", Ok()}};
}

LoadReport RunLoad(const LoadOptions& o) {
    LoadReport report;
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
    const std::vector<std::string> countries = Countries(o.urls.front(), o.season, end);
    if (countries.empty()) {
        report.violations.push_back("the season " + o.season + " could not be read");
        return report;
    }
    std::vector<ClientResult> results(static_cast<size_t>(o.clients));
    std::vector<std::thread> threads;
    for (int i = 0; i < o.clients; ++i) {
        threads.emplace_back([&, i] { RunClient(o, i, countries, end, results[static_cast<size_t>(i)]); });
    }
    for (auto& t : threads) t.join();
    report.seconds = std::chrono::duration<double>(Clock::now() - begin).count();

    std::map<int, Accepted> best;
    std::vector<uint32_t> latencies;
    for (ClientResult& r : results) {
        report.sent += r.sent;
        report.refused += r.refused;
        report.failed += r.failed;
        report.unanswered += r.unanswered;
        report.accepted += static_cast<int64_t>(r.accepted.size());
        latencies.insert(latencies.end(), r.latencyUs.begin(), r.latencyUs.end());
        report.violations.insert(report.violations.end(), r.violations.begin(), r.violations.end());
        for (const Accepted& a : r.accepted) {
            auto it = best.find(a.country);
            if (it == best.end() || a.time < it->second.time) {
                best[a.country] = a;
            } else if (a.time == it->second.time) {
                report.violations.push_back("two conquests of " + countries[static_cast<size_t>(a.country)] +
                                            " with " + std::to_string(a.time) + " s were both accepted");
            }
        }
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        report.p50ms = latencies[latencies.size() / 2] / 1000.0;
        report.p99ms = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)] / 1000.0;
    }

    // Every server must show the same final state; a restarted one may need a moment.
    for (const std::string& url : o.urls) {
        auto http = Connect(url);
        json season;
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (auto r = http->Get(("/v1/seasons/" + UrlEncode(o.season) + "/countries").c_str()); r && r->status == 200) {
                season = json::parse(r->body);
                bool settled = true;
                for (const auto& [c, a] : best) {
                    if (season["entries"][static_cast<size_t>(c)]["CONQUERED_TIME"].get<int>() > a.time) settled = false;
                }
                if (settled) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (season.is_null()) {
            report.violations.push_back(url + " did not answer the final read");
            continue;
        }
        for (const auto& [c, a] : best) {
            const json& e = season["entries"][static_cast<size_t>(c)];
            const int held = e["CONQUERED_TIME"];
            // Unanswered writes may have landed, so a holder faster than every
            // acknowledged time is allowed; it must then be one of the clients.
            const bool exact = o.emptyAtStart && report.unanswered == 0;
            if (held > a.time || held < 1 || (held == a.time && e["DEVICE_ID"] != a.uid) ||
                (exact && held != a.time)) {
                report.violations.push_back(url + ": " + countries[static_cast<size_t>(c)] + " shows " +
                                            std::to_string(held) + " s by " + e["DEVICE_ID"].get<std::string>() +
                                            ", but " + std::to_string(a.time) + " s by " + a.uid + " was accepted");
            }
        }
        if (o.emptyAtStart && report.unanswered == 0) {
            for (size_t c = 0; c < countries.size(); ++c) {
                if (!best.count(static_cast<int>(c)) && season["entries"][c]["CONQUERED_TIME"] != -1) {
                    report.violations.push_back(url + ": " + countries[c] + " is held but no conquest was accepted");
                }
            }
        }
    }
    return report;
}

}  // namespace arena

namespace arena {

bool WriteWrkScript(const LoadOptions& o, const std::string& path, std::string& error) {
    const auto until = Clock::now() + std::chrono::seconds(5);
    const std::vector<std::string> countries = Countries(o.urls.front(), o.season, until);
    if (countries.empty()) {
        error = "cannot read " + o.season + " from " + o.urls.front();
        return false;
    }
    auto http = Connect(o.urls.front());
    auto r = http->Post("/v1/auth/anonymous", "{}", "application/json");
    if (!r || r->status != 201) {
        error = "cannot sign in at " + o.urls.front();
        return false;
    }
    const json player = json::parse(r->body);
    std::ofstream out(path);
    out << "-- Conquests with falling times to random countries (written by karvelon-arena-load).\n";
    out << "local prefix = \"/v1/seasons/" << UrlEncode(o.season) << "/countries/\"\n";
    out << "local countries = {";
    for (const std::string& c : countries) out << "\"" << UrlEncode(c) << "\",";
    out << "}\n";
    out << "local uid = \"" << player["uid"].get<std::string>() << "\"\n";
    out << "local headers = {[\"Authorization\"] = \"Bearer " << player["token"].get<std::string>()
        << "\", [\"Content-Type\"] = \"application/json\"}\n";
    out << R"(local threads = {}
local counter = 1
function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
  table.insert(threads, thread)
end
-- Globals, so that done() can read them from every thread.
accepted, refused, other = 0, 0, 0
-- Per country, thread k sends 86400 - k, 86400 - k - 16, ...: the threads'
-- times fall together, so most conquests beat the holder (up to 16 threads).
local next_time = {}
function init(args)
  math.randomseed(os.time() * 100 + id)
  for i = 1, #countries do next_time[i] = 86400 - id end
end
function request()
  local i = math.random(1, #countries)
  local t = next_time[i]
  next_time[i] = t > 16 and t - 16 or 86400 - id
  local body = string.format('{"COUNTRY_INDEX":%d,"CONQUERED_TIME":%d,"HERO_FLAG_INDEX":1,"HERO_NAME":"Bench","DEVICE_ID":"%s"}', i - 1, t, uid)
  return wrk.format("PUT", prefix .. countries[i], headers, body)
end
function response(status, hdrs, body)
  if status == 200 then accepted = accepted + 1 elseif status == 409 then refused = refused + 1 else other = other + 1 end
end
function done(summary, latency, requests)
  local a, r, o = 0, 0, 0
  for _, th in ipairs(threads) do
    a = a + th:get("accepted"); r = r + th:get("refused"); o = o + th:get("other")
  end
  io.write(string.format("conquests: %d accepted (200), %d refused (409), %d other\n", a, r, o))
end
)";
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace arena
