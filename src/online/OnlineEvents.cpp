#include "online/OnlineEvents.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/EnumTraits.h"
#include "online/ArenaDB.h"
#include "online/OnlineControl.h"

namespace Online {

using Constants::EnumName;

namespace {

bool OnlineOn() {
    return OnlineControl::Instance().IsEnabled() && !Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline;
}

}  // namespace

void OnlineEvents::Awake() {
    KeepFirstInstance();
}

std::string OnlineEvents::WireName(const std::string& name) {
    std::string wire;
    for (unsigned char c : name) {
        if (std::isalnum(c)) {
            wire.push_back(static_cast<char>(std::tolower(c)));
        } else {
            wire.push_back('_');
        }
    }
    if (wire.rfind("c_", 0) != 0) wire = "c_" + wire;
    if (wire.size() > 66) wire.resize(66);
    return wire;
}

std::string OnlineEvents::PlayerCountryName(int countryIndex) {
    std::string name = GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(countryIndex, true);
    if (name.size() > 21) name = name.substr(0, 20);
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
}

void OnlineEvents::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        engine::PathResult path = saveLoad->Folder().PathOf(FILE_NAME);
        if (path.Ok()) path_ = path.path;
    }
    if (path_.empty()) return;
    engine::ReadResult read = engine::ReadFile(path_);
    if (!read.Ok()) return;
    nlohmann::json list = nlohmann::json::parse(read.bytes, nullptr, false);
    if (!list.is_object() || !list.contains("events") || !list["events"].is_array()) {
        engine::MoveAside(path_, "not an event queue");
        return;
    }
    for (const nlohmann::json& item : list["events"]) {
        if (item.is_string() && queue_.size() < MAX_QUEUED) queue_.push_back(WireName(item.get<std::string>()));
    }
}

void OnlineEvents::Save() {
    dirty_ = false;
    if (path_.empty()) return;
    engine::WriteResult written = engine::WriteFileAtomic(path_, nlohmann::json{{"events", queue_}}.dump());
    if (!written.Ok()) engine::Log::Error("Event queue " + path_.string() + " not written: " + written.error);
}

const std::deque<std::string>& OnlineEvents::Queued() {
    Load();
    return queue_;
}

void OnlineEvents::LogEvent(const std::string& name) {
    if (!OnlineOn()) return;
    Load();
    engine::Log::Info("Event: " + name);
    if (queue_.size() >= MAX_QUEUED) {
        queue_.pop_front();
        if (dropped_++ == 0) engine::Log::Warning("Event queue full; the oldest events are dropped");
    }
    queue_.push_back(WireName(name));
    dirty_ = true;
}

void OnlineEvents::Update() {
    if (!loaded_ || !OnlineOn()) return;
    if (dirty_) Save();
    if (std::chrono::steady_clock::now() >= nextSend_) Flush();
}

void OnlineEvents::OnDestroy() {
    if (dirty_) Save();
}

void OnlineEvents::Flush() {
    Load();
    nextSend_ = std::chrono::steady_clock::now() + SEND_EVERY;
    const ArenaDB& db = ArenaDB::Instance();
    const engine::HttpClient* client = OnlineControl::Instance().Client();
    if (sending_ || queue_.empty() || client == nullptr || !db.IsInitialize() || db.Token().empty()) return;
    const std::size_t count = std::min(queue_.size(), BATCH);
    std::vector<std::string> batch(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    engine::HttpRequest request;
    request.method = "POST";
    request.path = "/v1/events";
    request.body = nlohmann::json{{"events", batch}}.dump();
    request.headers.emplace_back("Authorization", "Bearer " + db.Token());
    sending_ = true;
    client->Send(request).Then(
        [ref = engine::Ref<OnlineEvents>(this), batch](const engine::Task<engine::HttpResponse>& task) {
            OnlineEvents* self = ref.Get();
            if (self == nullptr) return;
            self->sending_ = false;
            const int status = task.IsFaulted() ? 0 : task.Result().status;
            // Sent, or refused for good: either way these leave the queue.
            const bool done = status == 202 || status == 200 || status == 400 || status == 413;
            if (!done) return;
            if (status == 400 || status == 413)
                engine::Log::Error("Arena refused " + std::to_string(batch.size()) + " events: " + task.Result().body.substr(0, 120));
            // Only what was sent leaves: events queued meanwhile stay behind it.
            for (std::size_t i = 0; i < batch.size() && !self->queue_.empty() && self->queue_.front() == batch[i]; ++i)
                self->queue_.pop_front();
            self->Save();
            if (!self->queue_.empty()) self->Flush();
        });
}

void OnlineEvents::Defeat(int countryIndex) {
    LogEvent("c_defeat_" + std::to_string(countryIndex));
    LogEvent("c_defeat");
}
void OnlineEvents::Conquered(int countryIndex) {
    LogEvent("c_conquered_" + std::to_string(countryIndex));
    LogEvent("c_conquered_country");
}
void OnlineEvents::HeroUpgrade(Constants::HeroUpgradeType type, const std::string& value) {
    LogEvent("c_hero_upgrade_" + std::string(EnumName(type)) + "_" + value);
}
void OnlineEvents::UnlockSkin() {
    LogEvent("c_hero_skin_unlocked");
}
void OnlineEvents::BuyWeapon(Constants::WeaponTypesHero type) {
    LogEvent("c_buy_weapon_" + std::string(EnumName(type)));
}
void OnlineEvents::BuyBonus(Constants::BonusTypes type) {
    LogEvent("c_buy_bonus_" + std::string(EnumName(type)));
}
void OnlineEvents::UpgradeWeapon(Constants::WeaponTypesHero type, int level) {
    LogEvent("c_upgrade_weapon_" + std::string(EnumName(type)) + "_" + std::to_string(level));
}
void OnlineEvents::OpenNewSlot() {
    LogEvent("c_open_new_slot");
}
void OnlineEvents::HeroNameChanged() {
    LogEvent("c_hero_name_changed");
}
void OnlineEvents::SelectedPlayerFlagCountry(int countryIndex) {
    const std::string name = PlayerCountryName(countryIndex);
    if (name.empty()) {
        engine::Log::Warning("Player Flag Exception: no country with the alphabetical index " +
                             std::to_string(countryIndex));
        return;
    }
    engine::Log::Info(name);
    LogEvent("c_player_country_" + name);
}
void OnlineEvents::Rate(bool isComplete) {
    LogEvent(isComplete ? "c_rate_us_complete" : "c_rate_close");
}
void OnlineEvents::SetControlType() {
    LogEvent("c_controlType_" + std::string(EnumName(GameData::DefaultDataControl::Instance().ControlType)));
}
void OnlineEvents::SetTutorialStart() {
    LogEvent("c_tutorial_started");
}
void OnlineEvents::SetTutorialComplete(bool isComplete) {
    LogEvent(isComplete ? "c_tutorial_complete" : "c_tutorial_skipped");
}
void OnlineEvents::SetPlayedInARowResult(int totalDays) {
    LogEvent("c_played_in_a_row_" + std::to_string(totalDays));
}

}  // namespace Online
