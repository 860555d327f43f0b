#include "arena/ArenaServer.h"

#include <chrono>

#include <httplib.h>

#include "arena/Rules.h"

namespace arena {
namespace {

thread_local std::chrono::steady_clock::time_point requestStart;

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    if (!reply.etag.empty()) {
        res.set_header("ETag", reply.etag);
        res.set_header("Cache-Control", "no-cache");
    }
    if (reply.status != 304) res.set_content(reply.body, "application/json");
}

std::string Reason(int status, size_t cap) {
    switch (status) {
        case 400: return "the request is malformed";
        case 404: return "no such path";
        case 405: return "the method is not allowed here";
        case 413: return "the body is over the " + std::to_string(cap) + "-byte cap";
        case 414: return "the path is too long";
        default: return "the request failed";
    }
}

}  // namespace

ArenaServer::ArenaServer(ServerOptions options) : options_(std::move(options)) {}

ArenaServer::~ArenaServer() { Stop(); }

std::string ArenaServer::Url() const { return "http://" + options_.host + ":" + std::to_string(port_); }

void ArenaServer::Log(const std::string& line) const {
    if (options_.log) options_.log(line);
}

bool ArenaServer::Start(std::string& error) {
    try {
        storage_ = OpenStorage(options_.database);
        storage_->Migrate();
        cache_ = std::make_unique<SeasonCache>(*storage_);
        cache_->ReloadAll();
        writes_ = std::make_unique<WriteQueue>(*storage_, *cache_, options_.log);
    } catch (const StorageError& e) {
        error = e.what();
        storage_.reset();
        cache_.reset();
        return false;
    }
    service_ = std::make_unique<ArenaService>(*storage_, *cache_, *writes_, options_.limits);
    http_ = std::make_unique<httplib::Server>();
    Route();
    port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                               : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        writes_->Stop();
        return false;
    }
    running_ = true;
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() is only heard once the server runs.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    watcher_ = std::thread([this] {
        // A failing database is retried; the server keeps answering from its cache meanwhile.
        while (!stopWatching_.load()) {
            try {
                storage_->WatchChanges(
                    [this](const std::string& season) {
                        if (season == Storage::kEverything) {
                            cache_->ReloadAll();
                        } else {
                            cache_->Reload(season);
                        }
                    },
                    stopWatching_);
            } catch (const StorageError& e) {
                Log(std::string("change watch failed: ") + e.what());
                for (int i = 0; i < 10 && !stopWatching_.load(); ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        }
    });
    return true;
}

void ArenaServer::Stop() {
    if (!running_) return;
    running_ = false;
    http_->stop();
    if (listener_.joinable()) listener_.join();
    writes_->Stop();
    stopWatching_ = true;
    if (watcher_.joinable()) watcher_.join();
}

void ArenaServer::Route() {
    httplib::Server& s = *http_;
    const int threads = std::max(2, options_.threads);
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    s.set_tcp_nodelay(true);
    s.set_keep_alive_max_count(100000);
    s.set_keep_alive_timeout(options_.keepAliveSeconds);
    s.set_read_timeout(options_.readTimeoutSeconds, 0);
    s.set_write_timeout(options_.readTimeoutSeconds, 0);
    s.set_payload_max_length(options_.bodyCapBytes);

    s.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const size_t cap = options_.bodyCapBytes;
    s.set_error_handler([cap](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) {
            res.set_content(Reply::Error(res.status, Reason(res.status, cap)).body, "application/json");
        }
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Send(res, Reply::Error(500, "the arena failed on this request"));
    });
    if (options_.log) {
        s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            // Requests refused before routing (too large, unparsable) have no start time.
            char ms[32] = "-";
            if (requestStart != std::chrono::steady_clock::time_point{}) {
                const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - requestStart)
                                    .count();
                std::snprintf(ms, sizeof ms, "%.3f", static_cast<double>(us) / 1000.0);
                requestStart = {};
            }
            Log(req.remote_addr + " " + req.method + " " + Rules::Printable(req.path, 200) + " " +
                std::to_string(res.status) + " " + ms + "ms");
        });
    }

    ArenaService& svc = *service_;
    s.Get("/health", [&svc](const httplib::Request&, httplib::Response& res) { Send(res, svc.Health()); });
    s.Post("/v1/auth/anonymous", [&svc](const httplib::Request& req, httplib::Response& res) {
        Send(res, svc.SignIn(req.remote_addr, req.body));
    });
    s.Get(R"(/v1/seasons/([^/]+)/countries)", [&svc](const httplib::Request& req, httplib::Response& res) {
        Send(res, svc.ReadSeason(req.matches[1], req.get_header_value("If-None-Match")));
    });
    s.Put(R"(/v1/seasons/([^/]+)/countries/([^/]+))", [&svc](const httplib::Request& req, httplib::Response& res) {
        Send(res, svc.Conquer(req.remote_addr, req.get_header_value("Authorization"), req.matches[1],
                              req.matches[2], req.body));
    });
    s.Post("/v1/players/me/name", [&svc](const httplib::Request& req, httplib::Response& res) {
        Send(res, svc.Rename(req.remote_addr, req.get_header_value("Authorization"), req.body));
    });
    s.Get("/v1/config", [&svc](const httplib::Request&, httplib::Response& res) { Send(res, svc.Config()); });
    s.Post("/v1/events", [&svc](const httplib::Request& req, httplib::Response& res) {
        Send(res, svc.Events(req.remote_addr, req.get_header_value("Authorization"), req.body));
    });
}

}  // namespace arena
