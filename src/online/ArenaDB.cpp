#include "online/ArenaDB.h"

#include <nlohmann/json.hpp>

#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/RecordJson.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "online/OnlineControl.h"
#include "online/OnlineEvents.h"
#include "online/SeasonEntries.h"

namespace Online {

using engine::HttpRequest;
using Clock = std::chrono::steady_clock;

namespace {

std::string Short(const std::string& text) {
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
}

std::string StatusText(const engine::HttpResponse& response) {
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    std::string why = body.is_object() && body.contains("error") && body["error"].is_string()
                          ? body["error"].get<std::string>()
                          : Short(response.body);
    return "status " + std::to_string(response.status) + (why.empty() ? "" : ": " + why);
}

std::filesystem::path DataFile(const char* name) {
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    if (saveLoad == nullptr) return {};
    engine::PathResult path = saveLoad->Folder().PathOf(name);
    return path.Ok() ? path.path : std::filesystem::path();
}

}  // namespace

std::string SeasonPath(const std::string& season) {
    return "/v1/seasons/" + engine::HttpClient::EncodePathPart(season) + "/countries";
}

void ArenaDB::Awake() {
    KeepFirstInstance();
}

bool ArenaDB::IsInitialize() const {
    const OnlineControl& control = OnlineControl::Instance();
    return control.IsEnabled() && control.isInitialize;
}

std::string ArenaDB::Season() const {
    return GameData::DefaultDataControl::Instance().GameSeason;
}

ConquestOutbox& ArenaDB::Outbox() {
    if (!outbox_) outbox_ = std::make_unique<ConquestOutbox>(DataFile(ConquestOutbox::FILE_NAME));
    return *outbox_;
}

void ArenaDB::LoadIdentity() {
    if (identityLoaded_) return;
    identityLoaded_ = true;
    const std::string& key = OnlineControl::Instance().Settings().serverKey;
    if (std::optional<ArenaIdentity> kept = TokenFile(DataFile(TokenFile::FILE_NAME)).Load(key)) UseIdentity(*kept);
}

void ArenaDB::UseIdentity(const ArenaIdentity& identity) {
    identity_ = identity;
    // The arena names holders by this public id; own entries are the ones carrying it.
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) saveLoad->SetDeviceUniqueIdentifier(identity.uid);
}

void ArenaDB::Send(HttpRequest request, AnswerFn then) {
    const engine::HttpClient* client = OnlineControl::Instance().Client();
    if (client == nullptr) {
        Answer offline;
        offline.error = "online is off";
        then(*this, offline);
        return;
    }
    client->Send(std::move(request))
        .Then([ref = engine::Ref<ArenaDB>(this), then = std::move(then)](const engine::Task<engine::HttpResponse>& task) {
            ArenaDB* self = ref.Get();
            if (self == nullptr) return;
            Answer answer;
            answer.reached = !task.IsFaulted();
            if (answer.reached) {
                answer.response = task.Result();
            } else {
                answer.error = task.Error();
            }
            then(*self, answer);
        });
}

void ArenaDB::SendSigned(RequestFn build, AnswerFn then, bool isRetry) {
    HttpRequest request = build(*this);
    request.headers.emplace_back("Authorization", "Bearer " + identity_.token);
    Send(std::move(request), [build, then, isRetry](ArenaDB& self, const Answer& answer) {
        if (!answer.reached || answer.response.status != 401 || isRetry) return then(self, answer);
        // The server no longer knows the token (its data was reset): a new identity, once.
        engine::Log::Warning("Arena refused the kept token; signing in anew");
        TokenFile(DataFile(TokenFile::FILE_NAME)).Forget(OnlineControl::Instance().Settings().serverKey);
        self.identity_ = {};
        self.isAuthComplete = false;
        self.SignIn([build, then, answer](ArenaDB& again, bool ok) {
            if (!ok) return then(again, answer);
            again.SendSigned(build, then, true);
        });
    });
}

void ArenaDB::SignIn(std::function<void(ArenaDB&, bool)> then) {
    LoadIdentity();
    if (!identity_.token.empty()) {
        if (!isAuthComplete) {
            isAuthComplete = true;
            engine::Log::Info("User signed in successfully: " + GameData::HeroDataControl::Instance().GetHeroName() +
                              " (" + identity_.uid + ")");
        }
        then(*this, true);
        return;
    }
    pendingSignIns_.push_back(std::move(then));
    if (isSigningIn_) return;
    isSigningIn_ = true;
    HttpRequest request;
    request.method = "POST";
    request.path = "/v1/auth/anonymous";
    request.body = "{}";
    Send(request, [](ArenaDB& self, const Answer& answer) {
        self.isSigningIn_ = false;
        std::string error;
        if (!answer.reached) {
            error = answer.error;
        } else if (answer.response.status != 201 && answer.response.status != 200) {
            error = StatusText(answer.response);
        } else {
            nlohmann::json body = nlohmann::json::parse(answer.response.body, nullptr, false);
            if (!body.is_object() || !body.contains("uid") || !body["uid"].is_string() || !body.contains("token") ||
                !body["token"].is_string() || body["uid"].get<std::string>().empty() ||
                body["token"].get<std::string>().empty()) {
                error = "the answer holds no identity";
            } else {
                ArenaIdentity identity{body["uid"].get<std::string>(), body["token"].get<std::string>()};
                const std::string saved = TokenFile(DataFile(TokenFile::FILE_NAME))
                                              .Save(OnlineControl::Instance().Settings().serverKey, identity);
                if (!saved.empty()) engine::Log::Error("Arena identity not kept: " + saved);
                self.UseIdentity(identity);
                self.isAuthComplete = true;
                engine::Log::Info("User signed in successfully: " +
                                  GameData::HeroDataControl::Instance().GetHeroName() + " (" + identity.uid + ")");
            }
        }
        if (!error.empty()) engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + error);
        std::vector<std::function<void(ArenaDB&, bool)>> waiting;
        waiting.swap(self.pendingSignIns_);
        for (auto& fn : waiting) fn(self, error.empty());
    });
}

void ArenaDB::LoadData(LoadCallback callback) {
    OnlineControl& control = OnlineControl::Instance();
    if (Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline || !control.IsEnabled()) {
        if (callback) callback(false);
        return;
    }
    pendingLoads_.push_back(std::move(callback));
    if (isLoading_) return;
    isLoading_ = true;
    control.RequestStartUp();
    if (control.isInitialize) {
        waitForLoading = 0.0f;
        AfterReady();
        return;
    }
    // The first load waits a little for the start-up; later ones as long as a retry runs.
    const auto timeouts = control.Settings().timeouts;
    const auto wait = waitForLoading > 0.0f
                          ? std::chrono::milliseconds(static_cast<long long>(waitForLoading * 1000.0f))
                          : timeouts.connect + timeouts.read;
    isWaitingReady_ = true;
    waitUntil_ = Clock::now() + wait;
}

void ArenaDB::Update() {
    if (!isWaitingReady_) return;
    const OnlineControl& control = OnlineControl::Instance();
    if (!control.isInitialize && control.IsStarting() && Clock::now() < waitUntil_) return;
    isWaitingReady_ = false;
    waitForLoading = 0.0f;
    if (control.isInitialize) return AfterReady();
    FinishLoad(false);
}

void ArenaDB::AfterReady() {
    SignIn([](ArenaDB& self, bool ok) {
        if (!ok) return self.FinishLoad(false);
        self.FlushOutbox([](ArenaDB& again) { again.ReadSeason(); });
    });
}

void ArenaDB::FlushOutbox(std::function<void(ArenaDB&)> then) {
    if (Outbox().Empty()) return then(*this);
    const PendingConquest next = Outbox().Entries().front();
    auto build = [next](const ArenaDB& self) {
        HttpRequest request = self.ConquestRequest(self.BuildEntry(next.countryIndex, next.conqueredTime));
        request.path = SeasonPath(next.season) + "/" +
                       engine::HttpClient::EncodePathPart(
                           GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(next.countryIndex, false));
        return request;
    };
    SendSigned(build, [next, then](ArenaDB& self, const Answer& answer) {
        const int status = answer.reached ? answer.response.status : 0;
        if (!answer.reached || status == 429 || status >= 500 || status == 401) {
            engine::Log::Warning("Outbox kept for later: " + (answer.reached ? StatusText(answer.response) : answer.error));
            return then(self);
        }
        const std::string what = "Outbox conquest of " + std::to_string(next.countryIndex) + " in " +
                                 std::to_string(next.conqueredTime) + " s (" + next.season + ")";
        if (status == 200) {
            engine::Log::Info(what + " accepted");
        } else if (status == 409) {
            engine::Log::Info(what + " did not beat the holder");
        } else {
            engine::Log::Error(what + " refused: " + StatusText(answer.response));
        }
        self.Outbox().Remove(next);
        self.FlushOutbox(then);
    });
}

void ArenaDB::ReadSeason() {
    HttpRequest request;
    request.path = SeasonPath(Season());
    if (!seasonEtag_.empty()) request.headers.emplace_back("If-None-Match", seasonEtag_);
    Send(request, [](ArenaDB& self, const Answer& answer) {
        std::string error;
        std::vector<GameData::OnlineEntry> entries;
        if (!answer.reached) {
            error = answer.error;
        } else if (answer.response.status == 304 && !self.seasonEtag_.empty()) {
            entries = self.lastEntries_;
        } else if (answer.response.status != 200) {
            error = StatusText(answer.response);
        } else {
            SeasonEntries season =
                SeasonEntries::Parse(answer.response.body, GameData::CountriesDataControl::Instance());
            error = season.error;
            for (const std::string& line : season.dropped) engine::Log::Error(line);
            entries = std::move(season.entries);
            self.seasonEtag_ = error.empty() ? answer.response.Header("ETag") : std::string();
            self.lastEntries_ = entries;
        }
        if (!error.empty()) {
            engine::Log::Error("Season Load error: " + error);
            return self.FinishLoad(self.IsDataLoaded);
        }
        engine::Log::Warning("Season Load Complete");
        self.IsDataLoaded = true;
        GameData::CountriesDataControl::Instance().LoadConqueredDataOnline(entries);
        OnlineEvents::Instance().Flush();
        self.FinishLoad(true);
    });
}

void ArenaDB::FinishLoad(bool isLoaded) {
    isLoading_ = false;
    std::vector<LoadCallback> waiting;
    waiting.swap(pendingLoads_);
    for (LoadCallback& callback : waiting) {
        if (callback) callback(isLoaded);
    }
}

GameData::ConqueredData ArenaDB::BuildEntry(int countryIndex, int conqueredTime) const {
    const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    GameData::ConqueredData entry;
    entry.COUNTRY_INDEX = countryIndex;
    entry.CONQUERED_TIME = conqueredTime;
    entry.DEVICE_ID = identity_.uid;
    entry.HERO_FLAG_INDEX = hero.PLAYER_FLAG_INDEX;
    entry.HERO_NAME = hero.HERO_NAME;
    return entry;
}

HttpRequest ArenaDB::ConquestRequest(const GameData::ConqueredData& entry) const {
    HttpRequest request;
    request.method = "PUT";
    request.path = SeasonPath(Season()) + "/" +
                   engine::HttpClient::EncodePathPart(
                       GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(entry.COUNTRY_INDEX, false));
    request.body = GameData::RecordToJson(entry).dump(2);
    return request;
}

void ArenaDB::KeepConquest(const GameData::ConqueredData& entry) {
    Outbox().Add(PendingConquest{Season(), entry.COUNTRY_INDEX, entry.CONQUERED_TIME});
}

void ArenaDB::HeroConqueredCountry(int countryIndex, int conqueredTime, ConquestCallback callback) {
    LoadIdentity();
    ConquestResult result;
    if (Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline || !OnlineControl::Instance().IsEnabled() ||
        GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(countryIndex, false).empty()) {
        result.error = "online is off";
        if (callback) callback(result);
        return;
    }
    HeroConqueredDataNew = BuildEntry(countryIndex, conqueredTime);
    // The arena names every holder's home country; a hero without one cannot hold a country.
    if (GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(HeroConqueredDataNew.HERO_FLAG_INDEX, true).empty()) {
        result.error = "the hero has no home country yet";
        engine::Log::Warning("Hero Conquered Update Failed!: " + result.error);
        if (callback) callback(result);
        return;
    }
    if (!IsInitialize() || !isAuthComplete) {
        KeepConquest(HeroConqueredDataNew);
        result.error = "the arena is not reachable";
        result.isKept = true;
        engine::Log::Warning("Hero Conquered Update Failed!: " + result.error + "; kept for the next load");
        if (callback) callback(result);
        return;
    }
    const GameData::ConqueredData sent = HeroConqueredDataNew;
    auto build = [sent](const ArenaDB& self) {
        return self.ConquestRequest(self.BuildEntry(sent.COUNTRY_INDEX, sent.CONQUERED_TIME));
    };
    SendSigned(build, [callback, sent](ArenaDB& self, const Answer& answer) {
        // Whatever came of it, the next screen reads the season again.
        self.IsDataLoaded = false;
        ConquestResult result;
        const int status = answer.reached ? answer.response.status : 0;
        if (status == 200 || status == 409) {
            nlohmann::json body = nlohmann::json::parse(answer.response.body, nullptr, false);
            std::string name;
            std::string why = "the answer holds no entry";
            if (body.is_object() && body.contains("entry"))
                why = SeasonEntries::Check(body["entry"], GameData::CountriesDataControl::Instance(), result.holder,
                                           name);
            if (why.empty() && result.holder.COUNTRY_INDEX != sent.COUNTRY_INDEX)
                why = "the answer is for another country";
            if (why.empty()) {
                result.outcome = status == 200 ? ConquestOutcome::ACCEPTED : ConquestOutcome::REFUSED;
                self.Outbox().Remove(PendingConquest{self.Season(), sent.COUNTRY_INDEX, sent.CONQUERED_TIME});
                engine::Log::Info(status == 200 ? "Hero Conquered Update Completed!"
                                                : "Hero Conquered Update Refused: the holder's time is better or equal");
                if (callback) callback(result);
                return;
            }
            result.error = "unusable answer (" + why + ")";
        } else {
            result.error = answer.reached ? StatusText(answer.response) : answer.error;
        }
        // Kept unless the arena said it will never take it.
        result.isKept = !answer.reached || status == 200 || status == 409 || status == 429 || status >= 500 ||
                        status == 401;
        if (result.isKept) self.KeepConquest(sent);
        engine::Log::Warning("Hero Conquered Update Failed!: " + result.error);
        if (callback) callback(result);
    });
}

void ArenaDB::HeroNameChanged(const std::string& newHeroName, NameCallback callback) {
    using Constants::ChangeNameResults;
    if (!IsInitialize() || !IsDataLoaded || !isAuthComplete) {
        if (callback) callback(ChangeNameResults::FAILED);
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.path = "/v1/players/me/name";
    request.body = nlohmann::json{{"name", newHeroName}}.dump();
    SendSigned([request](const ArenaDB&) { return request; }, [callback](ArenaDB&, const Answer& answer) {
        ChangeNameResults result = ChangeNameResults::FAILED;
        std::string error;
        if (!answer.reached) {
            error = answer.error;
        } else if (answer.response.status != 200) {
            error = StatusText(answer.response);
        } else {
            nlohmann::json body = nlohmann::json::parse(answer.response.body, nullptr, false);
            const std::string text =
                body.is_object() && body.contains("result") && body["result"].is_string() ? body["result"].get<std::string>() : "";
            if (text == "COMPLETE") {
                result = ChangeNameResults::COMPLETE;
            } else if (text == "LOCAL") {
                result = ChangeNameResults::LOCAL;
            } else {
                error = "unusable answer: " + Short(answer.response.body);
            }
        }
        if (result == ChangeNameResults::FAILED) {
            engine::Log::Warning("Update Failed!: " + error);
        } else {
            engine::Log::Info("Update Test Complete");
        }
        if (callback) callback(result);
    });
}

}  // namespace Online
