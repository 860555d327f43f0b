#pragma once
#include <functional>

#include "data/PlayerRecords.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Object;
}

namespace Game {

// What the online arena decided about a conquest sent to it.
struct ConquestVerdict {
    enum class Outcome { ACCEPTED, REFUSED, FAILED };
    Outcome outcome = Outcome::FAILED;
    // The country's holder now (ACCEPTED: the hero; REFUSED: the better one).
    GameData::ConqueredData holder;
};

// Doors to the services the battle talks to but does not own (advertising,
// analytics, music, the online arena, the hero's own components). Each is
// optional: unset, the battle goes on as if the service were absent or offline.
struct BattleHooks {
    std::function<void()> showInterstitial;
    std::function<void(int countryIndex)> reportConquered;
    std::function<void(int countryIndex)> reportDefeat;
    std::function<void(Constants::MusicIndex)> playMusic;
    std::function<void(Constants::SoundIndex)> playSound;
    // Asks for a rewarded advertisement; the callback says whether it was earned.
    std::function<void(Constants::RewardType, std::function<void(bool)>)> showRewarded;
    // A rewarded advertisement is loaded and may be asked for now (unset: whenever showRewarded is).
    std::function<bool()> isRewardedReady;
    // The online arena's data are loaded (false: offline).
    std::function<bool()> isOnlineDataLoaded;
    // Loads the online arena's data and calls back with the outcome, on the main thread.
    std::function<void(std::function<void(bool isLoaded)>)> loadOnlineData;
    // Sends the hero's conquest (country, whole seconds); the verdict comes back on the main thread.
    std::function<void(int countryIndex, int conqueredTime, std::function<void(const ConquestVerdict&)>)> uploadConquest;
    // The hero was created (enemy AI, weapon selector) and the war was won (hero stops).
    std::function<void(engine::Object& hero)> heroCreated;
    std::function<void(engine::Object& hero)> heroWarOver;

    static BattleHooks& Get();
    static void Reset() { Get() = BattleHooks{}; }

    static void PlaySound(Constants::SoundIndex sound) {
        if (Get().playSound) Get().playSound(sound);
    }
    static void PlayMusic(Constants::MusicIndex music) {
        if (Get().playMusic) Get().playMusic(music);
    }
    static bool IsOnlineDataLoaded() { return Get().isOnlineDataLoaded && Get().isOnlineDataLoaded(); }
};

}  // namespace Game
