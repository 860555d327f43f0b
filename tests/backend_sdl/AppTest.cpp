// The game's command line and scene flow as the app wires them: --battle values,
// the profile a battle is opened with, the ways out of a battle, and a window
// resized between battles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BattleLaunch.h"
#include "app/WarAutoStart.h"
#include "backend/sdl/SdlBackend.h"
#include "battle/GameControl.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelVictory.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "menu/PanelSelectTarget.h"
#include "support/EntryRun.h"
#include "navigation/AreaData.h"

using Constants::CountryStatus;

namespace {

bool Parse(const std::vector<std::string>& args, karvelon::AppOptions& options, std::string& error) {
    return karvelon::ParseAppOptions(args, options, error);
}

}  // namespace

TEST(AppOptions, BattleTakesACountryOrTheFirstBattleAndNamesItselfOtherwise) {
    // The first three lie outside the range, -1 and 101 by just one. "50x", "5.0" and " 5" begin
    // with or contain a usable number, so a parser that stops at the first odd character or skips
    // blanks would let them through.
    for (const char* bad : {"-1", "101", "1000", "x", "", "50x", "5.0", " 5"}) {
        SCOPED_TRACE(std::string("--battle '") + bad + "'");
        karvelon::AppOptions options;
        std::string error;
        EXPECT_FALSE(Parse({"--battle", bad}, options, error));
        // The message has to name the option, so that the user knows which argument was wrong.
        EXPECT_NE(error.find("--battle"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    // 0 and 99 are the ends of the country range, and 100 stands for the first battle.
    for (int good : {0, 50, 99, 100}) {
        karvelon::AppOptions options;
        std::string error;
        ASSERT_TRUE(Parse({"--battle", std::to_string(good), "--headless"}, options, error)) << error;
        ASSERT_TRUE(options.battle.has_value());
        EXPECT_EQ(*options.battle, good);
    }
    karvelon::AppOptions options;
    std::string error;
    // The option comes last with no value after it, which has to be an error and not a read past
    // the arguments.
    EXPECT_FALSE(Parse({"--battle"}, options, error));
    EXPECT_NE(error.find("--battle"), std::string::npos);
}

TEST(AppOptions, TheBotTakesANamedSkillAndPlaysOnlyABattle) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // The bot needs a known skill and a battle to play. The last row has both, since 0 and normal
    // are valid values, and is still refused because of --frame-times.
    const std::vector<Case> cases = {
        {{"--battle", "100", "--bot", "normal"}, true},
        {{"--battle", "5", "--bot", "weak", "--screenshot", "a.png"}, true},
        {{"--battle", "5", "--bot", "strong", "--headless"}, true},
        {{"--battle", "5", "--bot", "godlike"}, false},
        {{"--battle", "5", "--bot"}, false},
        {{"--bot", "normal"}, false},
        {{"--battle", "0", "--bot", "normal", "--frame-times", "t.txt"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        karvelon::AppOptions options;
        std::string error;
        EXPECT_EQ(Parse(c.args, options, error), c.ok) << error;
        if (!c.ok) {
            // Each refusal must blame --bot, even when the cause is that --battle is absent or
            // another option does not go with it.
            EXPECT_NE(error.find("--bot"), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        }
    }
}

namespace {

class AppFlow : public data_test::DataTest {
protected:
    void Boot() {
        Start();
        engine::AddStandardModules(Engine());
        karvelon::RegisterGameScenes(Engine());
    }
    engine::Engine& Engine() { return run_->Engine(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine().Tick(1.0f / 60.0f);
    }
    void OpenBattle(int country) {
        std::string error;
        ASSERT_TRUE(karvelon::PrepareBattle(country, error)) << error;
        Engine().LoadScene(Constants::SceneIndex::GAME);
        Frames(2);
        ASSERT_NE(Game::GameControl::Find(), nullptr);
    }
    bool OnSplash() const { return run_->Engine().Find("Splash Canvas") != nullptr; }
    bool OnMenu() const { return run_->Engine().Find("Menu Canvas") != nullptr; }
    // Width over depth of the battle area the scene built.
    static float AreaShape() {
        const auto* area = AStar::AreaData::Instance();
        const engine::Vec3 size = area->WorldTopRight - area->WorldBottomLeft;
        return size.x / size.z;
    }

    static CountryStatus Status(int country) {
        return GameData::CountriesDataControl::Instance().GetCountryStatus(country);
    }
};

}  // namespace

TEST_F(AppFlow, ACountryBattleOnAFreshProfileWinsTheFirstBattleAndOpensTheCountry) {
    Boot();
    ASSERT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    ASSERT_EQ(Status(50), CountryStatus::LOCKED);
    ASSERT_EQ(Status(99), CountryStatus::CURRENT);
    OpenBattle(50);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 50);
    EXPECT_TRUE(Game::GameControl::Find()->isGameCreated);

    // What the battle was opened with is the player's profile from now on.
    Stop();
    Boot();
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    EXPECT_EQ(Status(50), CountryStatus::UNCONQUERED) << "opened out of turn";
    EXPECT_EQ(Status(99), CountryStatus::CURRENT) << "the campaign's own current country stays";
    EXPECT_EQ(Status(49), CountryStatus::LOCKED);

    // Now the first battle is behind the player: it cannot be opened again.
    std::string error;
    EXPECT_FALSE(karvelon::PrepareBattle(100, error));
    EXPECT_NE(error.find("--battle 100"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(AppFlow, PlayableCountriesKeepTheirStatus) {
    Boot();
    auto& countries = GameData::CountriesDataControl::Instance();
    // The first battle is won up front, so PrepareBattle has no reason to win it again.
    countries.FirstBattleWon();
    // The last argument is what ConqueredTimes() must still return for country 70 at the end.
    countries.SetCountryStatus(70, CountryStatus::CONQUERED, 95);
    countries.SetCountryStatus(60, CountryStatus::UNCONQUERED);
    // Read after the win above: a second win inside PrepareBattle would show up as changed gold.
    const int gold = GameData::HeroDataControl::Instance().HERO_DATA.GOLD;
    // One country for each status that can be played. None of them is locked, so PrepareBattle
    // should select the country and change nothing else.
    for (auto [country, status] :
         {std::pair{70, CountryStatus::CONQUERED}, std::pair{60, CountryStatus::UNCONQUERED},
          std::pair{99, CountryStatus::CURRENT}}) {
        SCOPED_TRACE(country);
        std::string error;
        ASSERT_TRUE(karvelon::PrepareBattle(country, error)) << error;
        EXPECT_EQ(Status(country), status);
        EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, country);
    }
    EXPECT_EQ(countries.ConqueredTimes()[70], 95);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.GOLD, gold)
        << "the first battle is won only once";
}

TEST_F(AppFlow, TheFirstBattleOpensOnAFreshProfileAsItIs) {
    Boot();
    OpenBattle(100);
    // Opening battle 100 must not count as winning it, unlike opening a country on a fresh
    // profile, which marks it completed.
    EXPECT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    EXPECT_EQ(Status(99), CountryStatus::CURRENT);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 100);
}

TEST_F(AppFlow, TryAgainReloadsTheBattleAndEveryExitLeadsToTheMenu) {
    Boot();
    OpenBattle(50);
    Game::GameControl* first = Game::GameControl::Find();
    engine::Ref<Game::GameControl> firstRef(first);
    auto* defeat = Game::PanelDefeat::Instance();
    ASSERT_NE(defeat, nullptr);
    defeat->ShowPanelDefeat();
    defeat->tryAgainButton->Click();
    Frames(2);
    EXPECT_EQ(firstRef.Get(), nullptr) << "the old battle is gone";
    ASSERT_NE(Game::GameControl::Find(), nullptr);
    EXPECT_TRUE(Game::GameControl::Find()->isGameCreated);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 50) << "the same country again";
    EXPECT_FALSE(OnSplash());

    struct Exit {
        const char* name;
        void (*press)();
    };
    const std::vector<Exit> exits = {
        {"defeat: exit",
         [] {
             Game::PanelDefeat::Instance()->ShowPanelDefeat();
             Game::PanelDefeat::Instance()->exitButton->Click();
         }},
        {"victory: home",
         [] {
             Game::PanelVictory::Instance()->ShowPanelVictory(false);
             Game::PanelVictory::Instance()->homeButton->Click();
         }},
        {"first battle won: home",
         [] {
             Game::PanelFirstBattleComplete::Instance()->ShowPanelFirstBattleComplete();
             Game::PanelFirstBattleComplete::Instance()->homeButton->Click();
         }},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        OpenBattle(50);
        ASSERT_FALSE(OnMenu());
        exit.press();
        Frames(2);
        EXPECT_TRUE(OnMenu());
        EXPECT_EQ(Game::GameControl::Find(), nullptr);
    }

    // A player with a flag, the training done and the first battle won goes from
    // the splash to the menu, whose next-target button and GO go on with the
    // campaign's current country.
    auto& hero = GameData::HeroDataControl::Instance();
    hero.SetSelectedFlagIndex(12);
    hero.SetCurrentCountry(98);
    GameData::CountriesDataControl::Instance().SetCountryStatus(98, CountryStatus::CURRENT);
    auto& profile = GameData::DefaultDataControl::Instance();
    profile.SetTutorialComplete(true);
    profile.SetMenuHomeButtonsHelpShowed(true);
    profile.SetDailyGiftFirstTimeShowed(true);
    Engine().LoadScene(Constants::SceneIndex::SPLASH);
    Frames(2);
    ASSERT_TRUE(OnSplash());
    Frames(2 * 60);
    ASSERT_TRUE(OnMenu());
    auto* select = Menu::PanelSelectTarget::Instance();
    ASSERT_NE(select, nullptr);
    select->buttonNextTarget->Click();
    Frames(1);
    select->buttonGo->Click();
    Frames(2);
    EXPECT_FALSE(OnMenu());
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 98);
    ASSERT_NE(Game::GameControl::Find(), nullptr);
    EXPECT_TRUE(Game::GameControl::Find()->isGameCreated);
}

// A fresh profile as the game's scenes lead it: the splash, the flag chosen by
// hand, the training (a stand-in here), then the first battle from the splash.
TEST_F(AppFlow, AFreshPlayerIsLedFromTheSplashThroughTheFlagToTheFirstBattle) {
    Boot();
    Engine().RegisterScene(Constants::SceneIndex::TUTORIAL, "Training stand-in",
                           [](engine::Scene& scene) { scene.GetEngine().CreateObject("Training stand-in"); });
    test_support::PlayerInput player(Engine());
    Engine().LoadScene(Constants::SceneIndex::SPLASH);
    ASSERT_TRUE(test_support::TapThroughSplash(player));
    ASSERT_EQ(test_support::SceneIndexNow(player), Constants::SceneIndex::FLAG_SELECTION);
    const std::string nation = GameData::CountriesDataControl::Instance().ALPHABETICAL.at(150);
    ASSERT_TRUE(test_support::ChooseHomeFlag(player, nation));
    EXPECT_EQ(test_support::SceneIndexNow(player), Constants::SceneIndex::TUTORIAL);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, 150);

    // The training ends as won; the next start goes to the first battle.
    GameData::DefaultDataControl::Instance().SetTutorialComplete(true);
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(7);
    Engine().LoadScene(Constants::SceneIndex::SPLASH);
    ASSERT_TRUE(test_support::WaitOutSplash(player));
    player.Frames(2);
    EXPECT_EQ(test_support::SceneIndexNow(player), Constants::SceneIndex::GAME);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 100);
    ASSERT_NE(Game::GameControl::Find(), nullptr);
    EXPECT_TRUE(Game::GameControl::Find()->isGameCreated);
}

TEST_F(AppFlow, AScreenResizedBetweenBattlesShapesTheNextBattle) {
    Boot();
    // Set before the battle opens, because the area takes its shape while the scene is built.
    Engine().SetScreenSize(1280, 720);
    OpenBattle(50);
    const float wide = AreaShape();
    // The window turned on its side while the battle ran: this battle keeps its
    // area, the next one is built for the new shape.
    Engine().SetScreenSize(720, 1280);
    Frames(2);
    EXPECT_FLOAT_EQ(AreaShape(), wide);
    Game::PanelDefeat::Instance()->ShowPanelDefeat();
    Game::PanelDefeat::Instance()->tryAgainButton->Click();
    // The reload builds a new area, so the shape has to be read after these frames; read earlier
    // it would still be the wide one.
    Frames(2);
    const float tall = AreaShape();
    EXPECT_GT(wide, 1.0f);
    EXPECT_LT(tall, 1.0f);
}

TEST_F(AppFlow, AWindowResizedBetweenBattlesShapesTheNextBattle) {
    // Drawn offscreen with silent sound, so that it runs with no display at all.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Start is used without Boot: here the SDL backend is started on the engine in place of the
    // direct call to AddStandardModules, and the scenes are registered after it.
    Start();
    // The audio driver has to be in the environment before the backend starts, as SDL reads it
    // when it opens sound. A driver already chosen outside is kept.
    engine::SdlBackend backend;
    engine::BackendConfig config;
    config.width = 960;
    config.height = 540;
    config.offscreen = true;
    // A fixed step makes every frame a sixtieth of a second, however long drawing takes.
    config.fixedFrameSeconds = 1.0f / 60.0f;
    std::string error;
    ASSERT_TRUE(backend.Start(Engine(), config, error)) << error;
    karvelon::RegisterGameScenes(Engine());
    ASSERT_TRUE(karvelon::PrepareBattle(50, error)) << error;
    Engine().LoadScene(Constants::SceneIndex::GAME);
    backend.Run(2);
    const float wide = AreaShape();
    // The window is 960 / 540 = 1.78 wide and later 540 / 960 = 0.56. The limits 1.2 and 0.8 lie
    // well apart on either side of 1, as the area need not match the window's ratio exactly.
    EXPECT_GT(wide, 1.2f) << "a wide window, a wide area";

    // Here the size changes at the window and not at the engine, so it has to travel through the
    // backend. The two asserts after the frames make sure it arrived; otherwise an unchanged area
    // would prove nothing.
    backend.SetWindowSize(540, 960);
    backend.Run(2);
    ASSERT_EQ(Engine().ScreenWidth(), 540);
    ASSERT_EQ(Engine().ScreenHeight(), 960);
    EXPECT_FLOAT_EQ(AreaShape(), wide) << "a running battle keeps its area";
    Game::PanelDefeat::Instance()->ShowPanelDefeat();
    Game::PanelDefeat::Instance()->tryAgainButton->Click();
    backend.Run(2);
    EXPECT_LT(AreaShape(), 0.8f) << "the next battle is built for the new window";
}

// The bot starts the battle itself, wins the first battle, and is handed the next battle too.
TEST_F(AppFlow, ABotStartsEveryBattleItIsGivenAndPlaysIt) {
    Boot();
    engine::Object& starter = Engine().CreateObject("War Auto Start");
    auto& autoStart = starter.AddComponent<karvelon::WarAutoStart>();
    // Set before a battle is opened, so that the skill is there when the first bot is made.
    autoStart.botSkill = Bot::BotSkill{};
    // Loading a scene destroys the objects of the old one, so without this the starter would be
    // gone before the first battle began.
    Engine().DontDestroyOnLoad(starter);
    OpenBattle(100);
    // Extra frames for the starter to press the start screen and create the bot in the newly built
    // battle.
    Frames(2);
    EXPECT_FALSE(Game::PanelGameStart::Instance()->background->ActiveSelf()) << "the start screen was pressed";
    engine::Object* bot = Engine().Find("Bot");
    ASSERT_NE(bot, nullptr);
    // Kept as a number because the bot goes with its battle. Both bots carry the same name, so
    // only the serial can show that the second is a new one.
    const uint64_t firstBot = bot->Serial();
    // Plays in steps of one second and looks at the profile after each, for at most 120 * 60 =
    // 7200 frames. It stops at the win, and a bot that never wins ends in a failed check instead
    // of an endless loop.
    for (int second = 0; second < 120 && !GameData::DefaultDataControl::Instance().IsFirstBattleCompleted; ++second)
        Frames(60);
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) << "the bot won the first battle";

    // 99 is the campaign's current country once the first battle is won, so it can be opened
    // without further changes to the profile.
    OpenBattle(99);
    Frames(2);
    EXPECT_FALSE(Game::PanelGameStart::Instance()->background->ActiveSelf());
    bot = Engine().Find("Bot");
    ASSERT_NE(bot, nullptr) << "the next battle has its bot";
    EXPECT_NE(bot->Serial(), firstBot);
    EXPECT_NE(Engine().Find("War Auto Start"), nullptr) << "it stays for the battles to come";
}

// A battle opened on a profile that has no home nation yet gives it the first
// of the list, as the menu does: a won war needs a nation to hold it in the arena.
TEST_F(AppFlow, ABattleOnAProfileWithoutAHomeFlagGivesItTheFirstOne) {
    for (int country : {100, 50}) {
        SCOPED_TRACE(country);
        Boot();
        auto& hero = GameData::HeroDataControl::Instance();
        ASSERT_LT(hero.HERO_DATA.PLAYER_FLAG_INDEX, 0) << "a fresh profile";
        OpenBattle(country);
        EXPECT_EQ(hero.HERO_DATA.PLAYER_FLAG_INDEX, 0);
        Stop();
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directories(folder_.Path());
    }
    // A chosen flag stays.
    Boot();
    GameData::HeroDataControl::Instance().SetSelectedFlagIndex(40);
    OpenBattle(50);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, 40);
}
