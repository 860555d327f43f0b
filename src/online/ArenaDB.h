#pragma once
// The game's client of the world arena: signs the player in (once; the token
// is kept in the data folder), reads the season's 100 entries and hands the
// checked ones to the countries owner, sends conquests (the server decides
// whether the time beats the holder) and renames. Conquests that cannot be
// sent wait in the outbox and go out at the next successful season load.
// Every callback runs once, on the main thread; results reach a caller only
// through the callback it gave, so a closed screen is never called if its
// callback holds a weak handle.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CountriesDataControl.h"
#include "data/PlayerRecords.h"
#include "engine/net/HttpClient.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"
#include "online/ConquestOutbox.h"
#include "online/TokenFile.h"

namespace Online {

enum class ConquestOutcome { ACCEPTED, REFUSED, FAILED };

struct ConquestResult {
    ConquestOutcome outcome = ConquestOutcome::FAILED;
    // The country's holder after the server's decision (ACCEPTED, REFUSED).
    GameData::ConqueredData holder;
    // Why it failed; for FAILED, whether it waits in the outbox.
    std::string error;
    bool isKept = false;
};

class ArenaDB : public Singleton<ArenaDB> {
public:
    using LoadCallback = std::function<void(bool isLoaded)>;
    using ConquestCallback = std::function<void(const ConquestResult&)>;
    using NameCallback = std::function<void(Constants::ChangeNameResults)>;

    // The season's entries have been read and not invalidated since.
    bool IsDataLoaded = false;
    // The entry last sent for a conquest.
    GameData::ConqueredData HeroConqueredDataNew;
    // Seconds to wait for the online start-up before the first read; 0 afterwards.
    float waitForLoading = 2.0f;
    bool isAuthComplete = false;

    void Awake() override;
    void Update() override;

    // The online start-up succeeded (and online is on).
    bool IsInitialize() const;

    // Loads the season. Calls that come while one load runs share its result.
    void LoadData(LoadCallback callback);
    // Sends the conquest of country i in t whole seconds.
    void HeroConqueredCountry(int countryIndex, int conqueredTime, ConquestCallback callback);
    // Renames the hero on every entry the player holds, in one server call.
    void HeroNameChanged(const std::string& newHeroName, NameCallback callback);

    // This player's public id on the arena (empty before the first sign-in).
    const std::string& PublicId() const { return identity_.uid; }
    // For the analytics sender: the token, empty when not signed in.
    const std::string& Token() const { return identity_.token; }
    ConquestOutbox& Outbox();
    std::string Season() const;

private:
    struct Answer {
        bool reached = false;
        engine::HttpResponse response;
        std::string error;
    };
    using AnswerFn = std::function<void(ArenaDB&, const Answer&)>;

    void Send(engine::HttpRequest request, AnswerFn then);
    // Built at each sending, with the identity of that moment.
    using RequestFn = std::function<engine::HttpRequest(const ArenaDB&)>;
    // With the bearer token; a 401 forgets the token, signs in once more and sends again.
    void SendSigned(RequestFn build, AnswerFn then, bool isRetry = false);
    void SignIn(std::function<void(ArenaDB&, bool ok)> then);
    void AfterReady();
    void FlushOutbox(std::function<void(ArenaDB&)> then);
    void ReadSeason();
    void FinishLoad(bool isLoaded);
    // Applies the kept identity: own entries are recognised by the public id.
    void UseIdentity(const ArenaIdentity& identity);
    void LoadIdentity();
    void KeepConquest(const GameData::ConqueredData& entry);
    engine::HttpRequest ConquestRequest(const GameData::ConqueredData& entry) const;
    GameData::ConqueredData BuildEntry(int countryIndex, int conqueredTime) const;

    ArenaIdentity identity_;
    bool identityLoaded_ = false;
    std::unique_ptr<ConquestOutbox> outbox_;
    std::vector<LoadCallback> pendingLoads_;
    bool isLoading_ = false;
    bool isWaitingReady_ = false;
    std::chrono::steady_clock::time_point waitUntil_{};
    std::vector<std::function<void(ArenaDB&, bool)>> pendingSignIns_;
    bool isSigningIn_ = false;
    std::string seasonEtag_;
    std::vector<GameData::OnlineEntry> lastEntries_;
};

// Builds the request for a season read (GET) or a conquest (PUT) path.
std::string SeasonPath(const std::string& season);

}  // namespace Online
