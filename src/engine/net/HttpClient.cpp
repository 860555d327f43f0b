#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "engine/net/RunOnWorker.h"

namespace engine {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Seconds(std::chrono::milliseconds ms) {
    const long long whole = ms.count() / 1000;
    const long long tenths = (ms.count() % 1000) / 100;
    return std::to_string(whole) + (tenths != 0 ? "." + std::to_string(tenths) : "") + " s";
}

void SetTimeout(httplib::Client& client, std::chrono::milliseconds connect, std::chrono::milliseconds read) {
    client.set_connection_timeout(static_cast<time_t>(connect.count() / 1000),
                                  static_cast<time_t>((connect.count() % 1000) * 1000));
    client.set_read_timeout(static_cast<time_t>(read.count() / 1000), static_cast<time_t>((read.count() % 1000) * 1000));
    client.set_write_timeout(static_cast<time_t>(read.count() / 1000), static_cast<time_t>((read.count() % 1000) * 1000));
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameNoCase(key, name)) return value;
    }
    return {};
}

HttpClient::HttpClient(MainThreadDispatcher& dispatcher, std::string baseUrl, HttpTimeouts timeouts)
    : dispatcher_(&dispatcher), baseUrl_(std::move(baseUrl)), timeouts_(timeouts) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::string HttpClient::CheckBaseUrl(const std::string& url) {
    std::string rest;
    if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
    } else {
        return "\"" + url + "\" is not an http:// or https:// address";
    }
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.empty()) return "\"" + url + "\" names no host";
    for (char c : rest) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
                             c == '[' || c == ']' || c == '_';
        if (!allowed) return "\"" + url + "\" has a path or a character a server address cannot have";
    }
    const std::size_t colon = rest.rfind(':');
    if (colon != std::string::npos && rest.find(']') == std::string::npos) {
        const std::string port = rest.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) ||
            std::stoi(port) == 0 || std::stoi(port) > 65535)
            return "\"" + url + "\" has no valid port";
    }
    return {};
}

std::string HttpClient::EncodePathPart(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 15]);
        }
    }
    return out;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) const {
    std::string base = baseUrl_;
    HttpTimeouts timeouts = timeouts_;
    return RunOnWorker(*dispatcher_, [base, timeouts, request = std::move(request)]() -> HttpResponse {
        const std::string what = request.method + " " + base + request.path;
        httplib::Client client(base);
        if (!client.is_valid()) throw std::runtime_error(what + ": not a usable server address");
        SetTimeout(client, timeouts.connect, timeouts.read);
        client.set_keep_alive(false);
        client.set_tcp_nodelay(true);
        httplib::Request req;
        req.method = request.method;
        req.path = request.path;
        for (const auto& [key, value] : request.headers) req.headers.emplace(key, value);
        if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
            req.body = request.body;
            if (!req.has_header("Content-Type")) req.headers.emplace("Content-Type", "application/json");
        }
        // Stop reading at the cap instead of growing without bound.
        std::string body;
        bool tooBig = false;
        req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
            if (body.size() + length > MAX_BODY_BYTES) {
                tooBig = true;
                return false;
            }
            body.append(data, length);
            return true;
        };
        httplib::Result result = client.send(req);
        if (tooBig) throw std::runtime_error(what + ": answer larger than " + std::to_string(MAX_BODY_BYTES) + " bytes");
        if (!result) {
            const httplib::Error error = result.error();
            std::string reason = httplib::to_string(error);
            if (error == httplib::Error::Connection)
                reason = "cannot connect (nothing answered within " + Seconds(timeouts.connect) + ")";
            if (error == httplib::Error::Read)
                reason = "no complete answer within " + Seconds(timeouts.read);
            throw std::runtime_error(what + ": " + reason);
        }
        HttpResponse response;
        response.status = result->status;
        response.body = result->body.empty() ? std::move(body) : result->body;
        for (const auto& [key, value] : result->headers) response.headers.emplace_back(key, value);
        return response;
    });
}

}  // namespace engine
