#include "online/OnlineControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/DispatcherModule.h"
#include "online/RemoteConfig.h"

namespace Online {

OnlineControl& OnlineControl::Setup(engine::Engine& engine, const OnlineSetup& setup) {
    OnlineControl& control = Instance();
    control.setup_ = setup;
    control.client_.reset();
    control.isInitialize = false;
    control.isStarting_ = false;
    ++control.generation_;
    control.attempts_ = 0;
    control.retry_ = std::chrono::milliseconds(0);
    control.nextTry_ = {};
    if (!setup.baseUrl.empty()) {
        if (engine.GetModule<engine::DispatcherModule>() == nullptr) engine.AddModule<engine::DispatcherModule>();
        control.client_ = std::make_unique<engine::HttpClient>(*engine::DispatcherModule::Of(engine), setup.baseUrl,
                                                               setup.timeouts);
        control.RequestStartUp();
    }
    return control;
}

void OnlineControl::Awake() {
    KeepFirstInstance();
}

void OnlineControl::RequestStartUp() {
    if (client_ == nullptr || isInitialize || isStarting_) return;
    if (std::chrono::steady_clock::now() < nextTry_) return;
    isStarting_ = true;
    ++attempts_;
    engine::HttpRequest health;
    health.path = "/health";
    client_->Send(health).Then([ref = engine::Ref<OnlineControl>(this),
                                generation = generation_](const engine::Task<engine::HttpResponse>& task) {
        OnlineControl* self = ref.Get();
        if (self == nullptr || self->generation_ != generation) return;
        if (task.IsFaulted()) return self->StartUpFinished(false, task.Error());
        const engine::HttpResponse& answer = task.Result();
        const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
        const bool ok = answer.status == 200 && body.is_object() && body.value("ok", false) == true;
        self->StartUpFinished(ok, ok ? std::string() : "health check answered " + std::to_string(answer.status) + " " +
                                                            answer.body.substr(0, 80));
    });
}

void OnlineControl::StartUpFinished(bool available, const std::string& why) {
    isStarting_ = false;
    if (!available) {
        retry_ = retry_.count() == 0 ? setup_.firstRetry : std::min(retry_ * 2, setup_.longestRetry);
        nextTry_ = std::chrono::steady_clock::now() + retry_;
        engine::Log::Warning("Online start-up failed (" + why + "); next try in " +
                             std::to_string(retry_.count() / 1000.0).substr(0, 4) + " s at the earliest");
        return;
    }
    isInitialize = true;
    retry_ = std::chrono::milliseconds(0);
    engine::Log::Info("ONLINE SUCCESS!");
    RemoteConfig::Instance().InitializeRemoteConfig();
}

}  // namespace Online
