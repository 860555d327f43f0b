#pragma once
// The whole game played as a player plays it, as a list of named steps: the
// game starts as the executable starts it, and from then on only taps, drags,
// keys and typed text reach it (the bot's own touches win the wars). Every step
// ends by asserting the scene it leads to. The headless test and the desktop
// tour run the same steps; the tour takes a picture after each one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "data/DataTestSupport.h"
#include "support/PlayerInput.h"

namespace e2e {

class GameTour {
public:
    struct Step {
        std::string name;
        std::function<void()> run;
        // A picture once it is done (none before the first frame is drawn).
        bool picture = true;
    };

    // `options` as for the executable (the data folder is the tour's own fresh one).
    explicit GameTour(karvelon::AppOptions options);
    ~GameTour();

    // A picture of the screen now, named after what it shows; null: none taken.
    std::function<void(const std::string& what)> picture;
    // Frames run through the backend (a window's events come with them), not the bare engine.
    bool framesThroughBackend = false;
    // Drawing off during the bot's wars, but for their pictures (a slow renderer).
    bool drawWars = true;
    // The training left through SKIP instead of played to its end.
    bool skipTraining = false;
    // The home nation the player picks on the flag grid.
    std::string homeNation = "Norway";

    // The path in order; the front of the game goes before the first one.
    std::vector<Step> Steps();
    // Runs the steps (the first `count` of them) until one fails fatally; the names of the steps done.
    std::vector<std::string> Run(size_t count = SIZE_MAX);

    karvelon::GameStart& Game() { return game_; }
    test_support::PlayerInput& Player() { return *player_; }
    // Every scene loaded so far, in order.
    const std::vector<int>& Scenes() const { return scenes_; }

private:
    void StartGame();
    void SplashSkipped();
    void HomeFlagChosen();
    void Training();
    void FirstBattleUp();
    void ExpectSceneNow(int scene, const std::string& why);
    // Taps a button and waits for the scene it loads.
    void TapToScene(engine::Widget& button, int scene, const std::string& why);
    void WinWarWithBot(const std::string& war);
    void FirstBattle();
    void FirstBattleHome();
    void WeaponHelpToShop();
    void BuyMachineGun();
    void GlobeAfterGifts(const std::string& why);
    void ButtonHelpThenGlobe();
    void SelectCurrentOnGlobe();
    void GoToWar();
    void VictoryHome();
    void ConquestOnGlobe();
    void ConquestOnline();
    void RenameHero();
    void NextWarAndBack();
    void NewNameOnline();
    void Shot(const std::string& what);
    void SetDrawing(bool on);

    data_test::TempFolder folder_;
    karvelon::AppOptions options_;
    karvelon::GameStart game_;
    std::unique_ptr<test_support::PlayerInput> player_;
    std::vector<int> scenes_;
    int goldBeforeShop_ = 0;
    int warCountry_ = -1;
};

}  // namespace e2e
