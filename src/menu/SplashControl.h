#pragma once
// The first scene of a run: a short wait, then the player is led on to where a
// starting player belongs. A key or a touch going down skips the wait, but not
// while the platform's tracking-permission flow is still waiting for an answer.
#include <functional>

#include "foundation/Singleton.h"

namespace engine {
class Engine;
}

namespace Menu {

class SplashControl : public SceneSingleton<SplashControl> {
public:
    // The preference the tracking-permission flow leaves once it was answered.
    static constexpr const char* TRACK_STATUS_KEY = "TrackStatusChanged";
    // The home nation the developer switch IsUseTurkeyFlag gives.
    static constexpr const char* DEVELOPER_FLAG = "Turkey";
    // Starts the platform's tracking-permission flow; the flow calls
    // `statusChanged` when the player has answered. Unset on platforms without one.
    using TrackingFlow = std::function<void(std::function<void()> statusChanged)>;
    static TrackingFlow& TrackingPermission();

    float loadTime = 2.0f;
    float elapsedTime = 0.0f;
    bool isWait = true;

    void Start() override;
    void Update() override;
    // The developer switches that skip the flag choice, the training or the first battle.
    static void ApplyDeveloperSettings();
    // The tracking flow's answer: the wait may end.
    void TrackStatusChanged();

    // Where a starting player goes: no home flag yet, the flag selection; the
    // training not done, the training; the first battle not won, the first
    // battle; else the menu.
    static int NextScene();
    // Loads NextScene; the first battle is selected explicitly and gets the battle music.
    static void LoadNextScene(engine::Engine& engine);

    bool IsLoading() const { return isLoading_; }

private:
    bool isLoading_ = false;
};

}  // namespace Menu
