#include "online/RemoteConfig.h"

#include <chrono>
#include <ctime>

#include "data/DefaultDataControl.h"
#include "engine/core/Log.h"
#include "foundation/OnlineConstants.h"
#include "online/OnlineControl.h"

namespace Online {

namespace {

std::string UtcText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

// A whole number, given as a JSON integer or as digits in a text.
std::optional<long long> WholeNumber(const nlohmann::json& values, std::string_view key, std::string& error) {
    const std::string name(key);
    if (!values.contains(name)) {
        error = "no value for " + name;
        return std::nullopt;
    }
    const nlohmann::json& v = values[name];
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        try {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            if (used == text.size()) return n;
        } catch (const std::exception&) {
        }
    }
    error = name + " is not a whole number: " + v.dump();
    return std::nullopt;
}

}  // namespace

void RemoteConfig::Awake() {
    KeepFirstInstance();
}

void RemoteConfig::InitializeRemoteConfig() {
    defaults_ = {{"config_test_string", "default local string"},
                 {"config_test_int", 1},
                 {"config_test_float", 1.0},
                 {"config_test_bool", false}};
    active_ = defaults_;
    engine::Log::Info("RemoteConfig configured and ready!");
    isRemoteConfigReady = true;
    FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
    const engine::HttpClient* client = OnlineControl::Instance().Client();
    if (client == nullptr || fetching_) return;
    fetching_ = true;
    lastFetchStatus_ = FetchStatus::PENDING;
    engine::HttpRequest request;
    request.path = "/v1/config";
    request.headers.emplace_back("Cache-Control", "no-cache");
    client->Send(request).Then([ref = engine::Ref<RemoteConfig>(this)](const engine::Task<engine::HttpResponse>& task) {
        RemoteConfig* self = ref.Get();
        if (self == nullptr) return;
        if (task.IsFaulted()) return self->FetchComplete(0, {}, task.Error(), {});
        self->FetchComplete(task.Result().status, task.Result().body, {}, task.Result().Header("Retry-After"));
    });
}

void RemoteConfig::FetchComplete(int status, const std::string& body, const std::string& error,
                                 const std::string& retryAfter) {
    fetching_ = false;
    if (!error.empty()) {
        engine::Log::Warning("RC Fetch encountered an error.");
        engine::Log::Warning(error);
    } else {
        engine::Log::Info("RC Fetch completed successfully!");
    }
    nlohmann::json values = nlohmann::json::parse(body, nullptr, false);
    if (error.empty() && status == 200 && values.is_object()) {
        lastFetchStatus_ = FetchStatus::SUCCESS;
        fetched_ = values;
        lastFetchTime_ = UtcText(std::chrono::system_clock::now());
        Activate();
        return;
    }
    if (status == 429) {
        lastFetchStatus_ = FetchStatus::THROTTLED;
        long long seconds = 60;
        try {
            if (!retryAfter.empty()) seconds = std::stoll(retryAfter);
        } catch (const std::exception&) {
        }
        engine::Log::Warning("RC Fetch throttled until " +
                             UtcText(std::chrono::system_clock::now() + std::chrono::seconds(seconds)));
        return;
    }
    lastFetchStatus_ = FetchStatus::FAILURE;
    if (error.empty())
        engine::Log::Warning("RC Fetch answered " + std::to_string(status) + ": " + body.substr(0, 120));
    engine::Log::Warning("RC Fetch failed for unknown reason");
}

void RemoteConfig::Activate() {
    active_ = defaults_;
    for (const auto& [key, value] : fetched_.items()) active_[key] = value;
    engine::Log::Info("Remote data loaded and ready (last fetch time " + lastFetchTime_ + ").");
    LoadData();
}

void RemoteConfig::LoadData() {
    GameData::RemoteConfigsData data;
    data.GAME_DIFFICULTY = Constants::RemoteConstants::GAME_DIFFICULTY;
    data.INTERSTITIAL_ADS_DURATION = Constants::RemoteConstants::INTERSTITIAL_ADS_DURATION;
    std::string error;
    applied_ = false;
    const auto difficulty = WholeNumber(active_, Constants::RCParameters::GAME_DIFFICULTY_ANDROID, error);
    const auto interval =
        difficulty ? WholeNumber(active_, Constants::RCParameters::INTERSTITIAL_ADS_DURATION_ANDROID, error) : std::nullopt;
    if (difficulty && interval) {
        if (*difficulty != 0 && *difficulty != 1) {
            error = "game difficulty " + std::to_string(*difficulty) + " is neither 0 (EASY) nor 1 (NORMAL)";
        } else if (*interval < MIN_INTERSTITIAL_SECONDS || *interval > MAX_INTERSTITIAL_SECONDS) {
            error = "interstitial interval " + std::to_string(*interval) + " s is outside " +
                    std::to_string(MIN_INTERSTITIAL_SECONDS) + ".." + std::to_string(MAX_INTERSTITIAL_SECONDS);
        } else {
            data.GAME_DIFFICULTY = static_cast<Constants::DifficultyTypes>(*difficulty);
            data.INTERSTITIAL_ADS_DURATION = static_cast<int>(*interval);
        }
    }
    if (!error.empty()) engine::Log::Warning("REMOTE CONFIGS EXEPTION: " + error);
    engine::Log::Info("REMOTE CONFIGS DATA LOADED!");
    if (!error.empty()) return;
    GameData::DefaultDataControl::Instance().ApplyRemoteConfigsChanges(data);
    applied_ = true;
}

}  // namespace Online
