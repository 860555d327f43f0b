#include "e2e/GameTour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "app/OnlineStart.h"
#include "backend/sdl/SdlBackend.h"
#include "battle/GameControl.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelVictory.h"
#include "bot/BotSkill.h"
#include "bot/HeroBot.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "foundation/Texts.h"
#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/GlobeAtlas.h"
#include "menu/MenuFixture.h"
#include "menu/GlobeCamera.h"
#include "menu/GlobeControl.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelDailyGifts.h"
#include "menu/PanelPlayInARow.h"
#include "menu/PanelRateUs.h"
#include "menu/PanelHeader.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/PanelOnline.h"
#include "menu/PanelOnlineList.h"
#include "menu/PanelSelectTarget.h"
#include "menu/ShopWidgets.h"
#include "menu/WeaponsUpgradePanel.h"
#include "online/OnlineHooks.h"
#include "support/EntryRun.h"
#include "support/TrainingRun.h"

namespace e2e {

namespace {

using Constants::CountryStatus;
using Constants::GlobeStatus;
using Constants::SceneIndex;
using Constants::WeaponTypesHero;
using engine::Vec2;
using engine::Vec3;

// Game seconds a step may take before the tour gives up on it.
constexpr int SECONDS = 60;
// A war of the weakest country with the strong bot takes well under this.
constexpr int WAR_SECONDS = 400;
// Wall-clock seconds for an answer of the arena over loopback, on a busy machine.
constexpr double ANSWER_SECONDS = 60.0;
// What the player renames the hero to (the arena takes 3 to 16 printable characters).
constexpr const char* NEW_NAME = "Ayla Tour";

const char* SceneName(int scene) {
    switch (scene) {
        case SceneIndex::SPLASH: return "splash";
        case SceneIndex::FLAG_SELECTION: return "flag selection";
        case SceneIndex::TUTORIAL: return "training";
        case SceneIndex::MENU: return "menu";
        case SceneIndex::GAME: return "battle";
        case SceneIndex::HERO_UPGRADE: return "hero upgrade";
        case SceneIndex::WEAPONS_UPGRADE: return "weapons upgrade";
        case SceneIndex::WEAPONS_UPGRADE_HELP: return "weapons upgrade help";
        case SceneIndex::BONUSSES: return "bonuses";
        default: return "another scene";
    }
}

bool Shown(const engine::Widget* w) { return w != nullptr && w->ActiveInHierarchy(); }

bool BattleBuilt() {
    const Game::GameControl* control = Game::GameControl::Find();
    return control != nullptr && control->isGameCreated;
}

GameData::HeroData& Hero() { return GameData::HeroDataControl::Instance().HERO_DATA; }
int Selected() { return GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX; }
std::string CountryName(int index) { return GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(index, false); }
std::string PlayerNation() { return GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(Hero().PLAYER_FLAG_INDEX, true); }

}  // namespace

GameTour::GameTour(karvelon::AppOptions options) : options_(std::move(options)) {
    options_.dataDir = folder_.Path().string();
}

GameTour::~GameTour() {
    player_.reset();
    EXPECT_TRUE(game_.FinishSaving()) << "every save of the tour reached the disk";
}

std::vector<GameTour::Step> GameTour::Steps() {
    return {
        {"start on a fresh data folder", [this] { StartGame(); }, false},
        {"splash: a tap skips its wait", [this] { SplashSkipped(); }},
        {"flag selection: a home nation chosen", [this] { HomeFlagChosen(); }},
        {skipTraining ? "training: left through SKIP" : "training: played to its end by touches", [this] { Training(); }},
        {"first battle", [this] { FirstBattleUp(); }, false},
        {"first battle won by the bot", [this] { FirstBattle(); }},
        {"first battle: home to the menu", [this] { FirstBattleHome(); }},
        {"menu: the weapon help opens the weapon shop", [this] { WeaponHelpToShop(); }},
        {"weapon shop: the machine gun bought and carried, back to the menu", [this] { BuyMachineGun(); }},
        {"menu: the buttons help, then the globe", [this] { ButtonHelpThenGlobe(); }},
        {"globe: turned and the current country tapped", [this] { SelectCurrentOnGlobe(); }},
        {"GO! to the war", [this] { GoToWar(); }},
        {"war won by the bot", [this] { WinWarWithBot("war"); }},
        {"victory: home to the menu", [this] { VictoryHome(); }},
        {"menu: the conquest on the globe", [this] { ConquestOnGlobe(); }},
        {"ONLINE view: the conquest in the world arena", [this] { ConquestOnline(); }},
        {"hero screen: a new name typed, back to the menu", [this] { RenameHero(); }},
        // The menu's copy of the arena is read again at the next load: a battle's start.
        {"NEXT TARGET, GO!, and EXIT from the start screen", [this] { NextWarAndBack(); }},
        {"ONLINE view: the arena holds the land under the new name", [this] { NewNameOnline(); }},
    };
}

std::vector<std::string> GameTour::Run(size_t count) {
    std::vector<std::string> done;
    for (const Step& step : Steps()) {
        if (done.size() >= count) break;
        SCOPED_TRACE("step: " + step.name);
        step.run();
        if (::testing::Test::HasFatalFailure()) break;
        done.push_back(step.name);
        if (step.picture) Shot(step.name);
    }
    return done;
}

void GameTour::StartGame() {
    std::string error;
    const int status = game_.Start(options_, error);
    ASSERT_EQ(status, 0) << error;
    engine::Engine& engine = game_.GetEngine();
    scenes_.push_back(engine.ActiveScene().BuildIndex());
    engine.sceneLoaded.push_back([this](engine::Scene& scene) { scenes_.push_back(scene.BuildIndex()); });
    player_ = std::make_unique<test_support::PlayerInput>(engine);
    if (framesThroughBackend) {
        player_->frame = [this] { ASSERT_TRUE(game_.GetBackend().RunFrame()) << "the window closed"; };
    }
    EXPECT_EQ(game_.Online().Mode(), "embedded") << "the game's own arena on loopback";
    EXPECT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
}

void GameTour::SplashSkipped() {
    ExpectSceneNow(SceneIndex::SPLASH, "a fresh install starts on the splash");
    player_->Frames(30);
    Shot("splash");
    const size_t before = scenes_.size();
    ASSERT_TRUE(test_support::TapThroughSplash(*player_));
    ASSERT_EQ(scenes_.size(), before + 1) << "one scene load";
    player_->Frames(2);
    ExpectSceneNow(SceneIndex::FLAG_SELECTION, "no home nation yet");
}

void GameTour::HomeFlagChosen() {
    test_support::PlayerInput& p = *player_;
    ASSERT_TRUE(test_support::TapFlag(p, homeNation)) << homeNation << " on the flag grid";
    ASSERT_TRUE(test_support::PressSelect(p));
    Shot("flag selection: the choice to confirm");
    const size_t before = scenes_.size();
    ASSERT_TRUE(test_support::PressConfirmOk(p));
    ASSERT_TRUE(test_support::RunUntilSceneLeaves(p, SceneIndex::FLAG_SELECTION, 5, "the flag selection to give way"));
    ASSERT_EQ(scenes_.size(), before + 1) << "one scene load";
    EXPECT_EQ(PlayerNation(), homeNation) << "the hero fights under the chosen flag";
    ExpectSceneNow(SceneIndex::TUTORIAL, "training comes before the first battle");
}

void GameTour::Training() {
    test_support::TrainingRun training(game_.GetEngine());
    training.Hands().frame = player_->frame;
    ASSERT_TRUE(training.WaitForScene());
    const size_t before = scenes_.size();
    if (skipTraining) {
        ASSERT_TRUE(training.PlayTo(test_support::TrainingRun::Point::SHOT_LESSON));
        Shot("training: the shooting lesson");
        ASSERT_TRUE(training.Skip());
    } else {
        ASSERT_TRUE(training.PlayTo(test_support::TrainingRun::Point::MACHINE_GUN));
        Shot("training: machine gun in hand");
        ASSERT_TRUE(training.PlayToEnd());
    }
    ASSERT_TRUE(player_->RunUntil([&] { return scenes_.size() > before; }, SECONDS * 60, "the training to end"));
    ASSERT_EQ(scenes_.size(), before + 1) << "one scene load";
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsTutorialCompleted);
    EXPECT_EQ(Hero().WEAPON_SLOT_LEVEL, 1) << "the training's slots are given back";
}

void GameTour::FirstBattleUp() {
    ExpectSceneNow(SceneIndex::GAME, "a new player's first battle");
    EXPECT_EQ(Selected(), Constants::GameConstants::TOTAL_TARGET_COUNTRY);
    EXPECT_GE(Hero().PLAYER_FLAG_INDEX, 0) << "the player has a home nation";
    ASSERT_TRUE(player_->RunUntilAnswered(BattleBuilt, ANSWER_SECONDS, "the battle to be built"));
}

void GameTour::ExpectSceneNow(int scene, const std::string& why) {
    ASSERT_FALSE(scenes_.empty());
    EXPECT_EQ(scenes_.back(), scene) << why << ": the " << SceneName(scene) << " was expected, the "
                                     << SceneName(scenes_.back()) << " is up";
    ASSERT_EQ(game_.GetEngine().ActiveScene().BuildIndex(), scene) << why;
}

void GameTour::TapToScene(engine::Widget& button, int scene, const std::string& why) {
    const size_t before = scenes_.size();
    ASSERT_TRUE(Shown(&button)) << button.Name() << " is not on screen (" << why << ")";
    player_->Tap(button);
    ASSERT_TRUE(player_->RunUntil([&] { return scenes_.size() > before; }, SECONDS * 60, why));
    ASSERT_EQ(scenes_.size(), before + 1) << why << ": one scene load";
    // The new scene's first frames (its Start) before anything is looked at.
    player_->Frames(2);
    ExpectSceneNow(scene, why);
}

void GameTour::SetDrawing(bool on) {
    if (auto* sdl = dynamic_cast<engine::SdlBackend*>(&game_.GetBackend())) sdl->SetDrawing(on);
}

void GameTour::Shot(const std::string& what) {
    if (picture) picture(what);
}

// The battle's own screens are passed as a player passes them (the help's button,
// then START); from there the bot holds the screen until the war is over.
void GameTour::WinWarWithBot(const std::string& war) {
    test_support::PlayerInput& p = *player_;
    ASSERT_TRUE(p.RunUntilAnswered(BattleBuilt, ANSWER_SECONDS, "the battle to be built"));
    auto* help = Game::PanelHelp::Instance();
    auto* start = Game::PanelGameStart::Instance();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(p.RunUntil([&] { return Shown(help->background) || Shown(start->background); }, SECONDS * 60,
                           "the help or the start screen"));
    if (Shown(help->background)) {
        Shot(war + ": help screen");
        p.Tap(*help->closeButton);
        EXPECT_FALSE(Shown(help->background)) << "the help's button closes it";
    }
    ASSERT_TRUE(p.RunUntil([&] { return Shown(start->background); }, SECONDS * 60, "the start screen"));
    Shot(war + ": start screen");
    p.Tap(*start->startButton);
    ASSERT_TRUE(p.RunUntil([&] { return !Shown(start->background); }, SECONDS * 60, "START to start the war"));

    Bot::BotSkill skill;
    ASSERT_TRUE(Bot::BotSkillByName("strong", skill));
    auto& bot = game_.GetEngine().CreateObject("Bot").AddComponent<Bot::HeroBot>();
    bot.skill = skill;
    bot.seed = options_.seed * 7919u + 17u;

    const size_t scenesBefore = scenes_.size();
    auto* victory = Game::PanelVictory::Instance();
    auto* first = Game::PanelFirstBattleComplete::Instance();
    auto* defeat = Game::PanelDefeat::Instance();
    auto over = [&] {
        return Shown(victory->background) || Shown(first->background) || Shown(defeat->background);
    };
    const double startedAt = game_.GetEngine().GetTime().time;
    p.Frames(3 * 60);
    Shot(war + ": under way");
    if (!drawWars) SetDrawing(false);
    const bool ended = p.RunUntil(over, WAR_SECONDS * 60, war + " to be over");
    SetDrawing(true);
    ASSERT_TRUE(ended);
    std::printf("%s over after %.0f s of game time\n", war.c_str(), game_.GetEngine().GetTime().time - startedAt);
    EXPECT_EQ(scenes_.size(), scenesBefore) << "the war stays in its scene to the end";
    ASSERT_FALSE(Shown(defeat->background)) << "the strong bot lost the " << war;
}

void GameTour::FirstBattle() {
    WinWarWithBot("first battle");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* first = Game::PanelFirstBattleComplete::Instance();
    ASSERT_TRUE(Shown(first->background)) << "the first battle ends on its own panel";
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
}

void GameTour::FirstBattleHome() {
    auto* first = Game::PanelFirstBattleComplete::Instance();
    ASSERT_NE(first, nullptr);
    // The panel's entrance, as a player waits for it.
    player_->Frames(60);
    TapToScene(*first->homeButton, SceneIndex::MENU, "the first battle's home button");
    EXPECT_EQ(GameData::CountriesDataControl::Instance().GetCountryStatus(99), CountryStatus::CURRENT);
}

void GameTour::WeaponHelpToShop() {
    auto* help = Menu::PanelMenuHomeHelp::Instance();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(player_->RunUntil([&] { return help->IsWeaponHelpShown(); }, SECONDS * 60,
                                  "the weapon help at the first visit"));
    goldBeforeShop_ = Hero().GOLD;
    EXPECT_NE(help->TMPYourGolds->text.find("You have " + std::to_string(goldBeforeShop_) + " golds"), std::string::npos)
        << help->TMPYourGolds->text;
    Shot("menu: weapon help");
    TapToScene(*help->buttonWeaponUpgrade, SceneIndex::WEAPONS_UPGRADE_HELP, "the weapon help's button");
}

// The weapon screen's guided first visit: OK, buy the machine gun, drag it into
// the open slot, OK back to the menu.
void GameTour::BuyMachineGun() {
    test_support::PlayerInput& p = *player_;
    ASSERT_FALSE(Hero().IS_MACHINE_GUN_OPEN);
    const std::optional<int> price = GameData::ShopControl::WeaponBuyPrice(WeaponTypesHero::MACHINE_GUN);
    ASSERT_TRUE(price.has_value());
    ASSERT_LE(*price, goldBeforeShop_) << "the first battle's gold buys the machine gun";
    auto okUp = [&] {
        engine::Widget* ok = p.Find("Help Ok");
        return Shown(ok) && ok->scale.x == 1.0f;
    };
    ASSERT_TRUE(p.RunUntil(okUp, SECONDS * 60, "the help's OK"));
    Shot("weapon help: welcome");
    p.Tap("Help Ok");
    engine::Widget& row = p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN));
    engine::Widget* buy = row.Find("Action");
    ASSERT_NE(buy, nullptr);
    p.Tap(*buy);
    engine::Widget& confirm = p.W("Popup Confirm");
    ASSERT_TRUE(Shown(&confirm)) << "a purchase asks first";
    Shot("weapon shop: buy popup");
    p.Tap(confirm);
    EXPECT_FALSE(Shown(&confirm));
    EXPECT_TRUE(Hero().IS_MACHINE_GUN_OPEN);
    EXPECT_EQ(Hero().GOLD, goldBeforeShop_ - *price);
    auto* gold = dynamic_cast<engine::Text*>(&p.W("Gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->text, Menu::ShopWidgets::GoldText(Hero().GOLD)) << "the screen shows the gold left";
    // Bought to be carried: the player drags it into the open slot, as the finger shows.
    p.Frames(30);
    engine::Widget* icon = row.Find("Icon");
    ASSERT_NE(icon, nullptr);
    p.Drag(*icon, p.W(Menu::WeaponsUpgradePanel::SlotName(1)));
    ASSERT_GE(Hero().WEAPON_SLOT_GUNS.size(), 2u);
    EXPECT_EQ(Hero().WEAPON_SLOT_GUNS[1], WeaponTypesHero::MACHINE_GUN) << "the second slot carries the machine gun";
    ASSERT_TRUE(p.RunUntil(okUp, SECONDS * 60, "the help's last OK"));
    Shot("weapon shop: machine gun bought and carried");
    TapToScene(p.W("Help Ok"), SceneIndex::MENU, "the help's last OK");
}

// The gift screens the menu offers on the way in, taken as a player takes them:
// the wheel spun and its gold collected, the others closed; then the globe.
void GameTour::GlobeAfterGifts(const std::string& why) {
    test_support::PlayerInput& p = *player_;
    auto* globe = Menu::GlobeControl::Instance();
    ASSERT_NE(globe, nullptr);
    for (int frame = 0; frame < SECONDS * 60 && !globe->IsSet(); ++frame) {
        auto* wheel = Menu::PanelDailyGifts::Instance();
        auto* row = Menu::PanelPlayInARow::Instance();
        auto* rate = Menu::PanelRateUs::Instance();
        if (wheel != nullptr && wheel->IsShown() && !wheel->IsSpinning()) {
            if (!wheel->IsPaid()) {
                const int gold = Hero().GOLD;
                p.Frames(30);
                Shot("menu: daily gift");
                p.Tap(*wheel->buttonSpin);
                ASSERT_TRUE(p.RunUntil([&] { return wheel->IsPaid() && !wheel->IsSpinning(); }, SECONDS * 60,
                                       "the wheel to stop"));
                EXPECT_EQ(Hero().GOLD, gold + wheel->dailyGiftGoldAmount) << "the wheel's prize paid";
                Shot("menu: daily gift paid");
            }
            p.Frames(30);
            p.Tap(*wheel->buttonClose);
        } else if (row != nullptr && row->IsShown()) {
            p.Frames(30);
            Shot("menu: play in a row");
            p.Tap(*row->buttonClose);
        } else if (rate != nullptr && rate->IsShown()) {
            p.Frames(30);
            Shot("menu: rate us");
            p.Tap(*rate->buttonClose);
        } else {
            p.Frames(1);
        }
    }
    ASSERT_TRUE(globe->IsSet()) << why;
    // The menu reads the world arena as it opens; its loading overlay holds the
    // touches until the answer is in.
    auto* online = Menu::PanelOnline::Instance();
    ASSERT_TRUE(online == nullptr ||
                p.RunUntilAnswered([&] { return !online->IsLoading(); }, ANSWER_SECONDS, why + ": the arena's data"));
}

void GameTour::ButtonHelpThenGlobe() {
    auto* help = Menu::PanelMenuHomeHelp::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->IsWeaponHelpShown()) << "with the machine gun bought the weapon help is done";
    ASSERT_TRUE(player_->RunUntil([&] { return Shown(help->backgroundMenuHomeButtons); }, SECONDS * 60,
                                  "the buttons help"));
    Shot("menu: buttons help");
    player_->Tap(*help->buttonOk);
    EXPECT_FALSE(Shown(help->backgroundMenuHomeButtons));
    ASSERT_NO_FATAL_FAILURE(GlobeAfterGifts("the globe after the start screens"));
    EXPECT_EQ(Menu::PanelMenuHome::Instance()->TMPTotalGolds->text, std::to_string(Hero().GOLD) + " GOLD");
    // The globe turns and the touch comes back after the help.
    player_->Frames(60);
}

// The player turns the globe with a drag, then taps the flag of the country to
// fight for once it faces the camera.
void GameTour::SelectCurrentOnGlobe() {
    test_support::PlayerInput& p = *player_;
    engine::Engine& e = game_.GetEngine();
    auto* globe = Menu::GlobeControl::Instance();
    auto* camera = Menu::GlobeCamera::Instance();
    ASSERT_NE(globe, nullptr);
    ASSERT_NE(camera, nullptr);
    warCountry_ = GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    const Menu::AtlasCountry* target = Menu::GlobeAtlas::Default().FindByName(CountryName(warCountry_));
    ASSERT_NE(target, nullptr) << CountryName(warCountry_) << " is on the globe";
    const Vec2 screen(static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()));
    const Vec2 centre = screen * 0.5f;

    // Where the country's flag is now, when it is on the near side.
    auto flagAt = [&](Vec2& at) {
        const engine::Transform& t = globe->globe->GetGameObject().GetTransform();
        const Vec3 world = menu_test::CountryPoint(*target);
        const Vec3 toCamera = camera->cam->GetGameObject().GetTransform().Position() - world;
        if (glm::dot(world - t.Position(), toCamera) <= 0.0f) return false;
        at = Vec2(camera->cam->WorldToScreenPoint(world));
        return true;
    };
    // Clear of the panels round the edges.
    auto central = [&](Vec2 at) {
        return std::abs(at.x - centre.x) < screen.x * 0.18f && std::abs(at.y - centre.y) < screen.y * 0.15f;
    };
    // The player drags the globe until the country is in the middle: round when it
    // is out of sight, else towards the middle, learning which way the globe goes.
    const float yaw = camera->Yaw();
    float sense = 1.0f;
    Vec2 at;
    int drags = 0;
    for (; drags < 12; ++drags) {
        const bool seen = flagAt(at);
        if (seen && central(at)) break;
        Vec2 move = seen ? (centre - at) * sense : Vec2(screen.x * 0.3f, 0.0f);
        const float most = screen.y * 0.3f;
        if (glm::length(move) > most) move *= most / glm::length(move);
        if (glm::length(move) < 30.0f) move *= 30.0f / glm::length(move);
        p.DragTo(centre - move * 0.5f, centre + move * 0.5f, 10);
        p.Frames(2);
        Vec2 after;
        if (seen && flagAt(after) && glm::length(after - centre) > glm::length(at - centre)) sense = -sense;
    }
    EXPECT_GT(drags, 0) << "the globe was dragged";
    EXPECT_NE(camera->Yaw(), yaw) << "a drag turns the globe";
    EXPECT_FALSE(globe->isCountrySelected) << "a drag is no tap";
    ASSERT_TRUE(flagAt(at) && central(at)) << CountryName(warCountry_) << " dragged into the middle";
    p.TapAt(at);
    p.Frames(2);
    const bool selected = Selected() == warCountry_;
    ASSERT_TRUE(selected) << "a tap on " << CountryName(warCountry_) << " selects it";
    EXPECT_TRUE(globe->isCountrySelected);
    EXPECT_EQ(globe->selectedCountryName, CountryName(warCountry_));
    auto* info = Menu::PanelCountryInfo::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(p.RunUntil([&] { return info->isShowed; }, SECONDS * 60, "the country's info"));
    EXPECT_EQ(info->TMPCountryNameCurrent->text, CountryName(warCountry_));
    // The camera's flight to the country.
    p.RunUntil([&] { return !camera->IsFlying(); }, SECONDS * 60, "the camera at the country");
}

void GameTour::GoToWar() {
    auto* select = Menu::PanelSelectTarget::Instance();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->TMPButtonGoText->text, "GO!");
    TapToScene(*select->buttonGo, SceneIndex::GAME, "GO!");
    EXPECT_EQ(Selected(), warCountry_) << "the battle is for the country selected on the globe";
}

void GameTour::VictoryHome() {
    auto* victory = Game::PanelVictory::Instance();
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(Shown(victory->background)) << "a won war ends on the victory panel";
    auto& countries = GameData::CountriesDataControl::Instance();
    EXPECT_EQ(countries.GetCountryStatus(warCountry_), CountryStatus::CONQUERED);
    // The arena's answer comes over loopback; home waits for it.
    ASSERT_TRUE(player_->RunUntilAnswered([&] { return !victory->isUploading && victory->homeButton->interactable; },
                                          ANSWER_SECONDS, "the arena's verdict"));
    player_->Frames(60);
    EXPECT_EQ(victory->conquerorMessage->text, Constants::Messages::THIS_IS_YOUR_LAND_NOW)
        << "nobody held the country in this season";
    EXPECT_EQ(victory->conquerorCountryName->text, PlayerNation());
    Shot("victory: the arena's verdict");
    TapToScene(*victory->homeButton, SceneIndex::MENU, "the victory's home button");
}

void GameTour::ConquestOnGlobe() {
    auto* globe = Menu::GlobeControl::Instance();
    auto* status = Menu::ButtonChangeGlobeStatus::Instance();
    ASSERT_NE(globe, nullptr);
    ASSERT_NE(status, nullptr);
    ASSERT_NO_FATAL_FAILURE(GlobeAfterGifts("the globe after the start screens of a return"));
    player_->Frames(30);
    const std::string country = CountryName(warCountry_);
    // The player's own view: every flag with the conquests in the player's colour.
    for (int presses = 0; presses < 3 && globe->GlobeStatusCurrent() != GlobeStatus::HERO_ALL; ++presses)
        player_->Tap(*status->button);
    ASSERT_EQ(globe->GlobeStatusCurrent(), GlobeStatus::HERO_ALL);
    EXPECT_EQ(globe->heroConqueredCountries.count(country), 1u) << country << " is the player's";
    EXPECT_EQ(globe->MaterialOf(country), globe->matHeroConqueredCountries);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, warCountry_ - 1)
        << "the next target is the next country";
}

void GameTour::ConquestOnline() {
    test_support::PlayerInput& p = *player_;
    auto* globe = Menu::GlobeControl::Instance();
    auto* status = Menu::ButtonChangeGlobeStatus::Instance();
    for (int presses = 0; presses < 3 && globe->GlobeStatusCurrent() != GlobeStatus::ONLINE; ++presses)
        p.Tap(*status->button);
    ASSERT_EQ(globe->GlobeStatusCurrent(), GlobeStatus::ONLINE);
    p.Frames(30);
    const std::string country = CountryName(warCountry_);
    auto* header = Menu::PanelHeader::Instance();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->TMPGameHeader->text, "WORLD ARENA ONLINE");
    EXPECT_EQ(globe->onlineHeroFlagConqueredCountries.count(country), 1u)
        << country << " is held by the player's nation in the arena";
    // The player's nation is the only one in the arena, so it leads: its land has the leader's colour.
    const auto& countries = GameData::CountriesDataControl::Instance();
    EXPECT_EQ(countries.LeaderCountryOnline, PlayerNation());
    EXPECT_EQ(globe->MaterialOf(country), globe->matLeaderConqueredCountries);
    EXPECT_EQ(header->TMPLeaderCountry->text, PlayerNation() + " (1)");
    Shot("ONLINE view: the globe");

    auto* list = Menu::PanelOnlineList::Instance();
    ASSERT_NE(list, nullptr);
    p.Tap(*header->buttonShowList);
    p.Frames(10);
    ASSERT_TRUE(Shown(list->background)) << "ARENA LIST opens the list";
    ASSERT_EQ(list->onlineListDatas.size(), 1u) << "one nation holds land in the arena";
    EXPECT_EQ(list->onlineListDatas[0].CONQUEROR_COUNTRY, PlayerNation());
    ASSERT_FALSE(list->items.empty());
    EXPECT_EQ(list->items[0].TMPConquerorCountryName->text, PlayerNation() + " (1)");
    Shot("ONLINE view: the arena list");
    p.Tap(*list->buttonClose);
    p.Frames(10);
    EXPECT_FALSE(Shown(list->background));
    EXPECT_EQ(scenes_.back(), SceneIndex::MENU);
}

// Typed as a player types, a slip mended with Backspace; the arena renames the land the player holds.
void GameTour::RenameHero() {
    test_support::PlayerInput& p = *player_;
    auto* home = Menu::PanelMenuHome::Instance();
    ASSERT_NE(home, nullptr);
    TapToScene(*home->buttonHeroUpgrade, SceneIndex::HERO_UPGRADE, "the menu's HERO button");
    p.Tap("Change Name");
    engine::Widget& change = p.W("Rename Change");
    ASSERT_TRUE(Shown(&change)) << "CHANGE opens the rename popup";
    p.Type(std::string(NEW_NAME) + "x");
    p.PressKey(engine::Key::BACKSPACE);
    Shot("hero screen: rename popup");
    p.Tap(change);
    ASSERT_TRUE(p.RunUntilAnswered([&] { return !Shown(&change); }, ANSWER_SECONDS, "the arena's answer to the rename"));
    EXPECT_EQ(GameData::HeroDataControl::Instance().GetHeroName(), NEW_NAME);
    auto* shown = dynamic_cast<engine::Text*>(&p.W("Hero Name"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, NEW_NAME);
    Shot("hero screen: renamed");
    TapToScene(p.W("Back"), SceneIndex::MENU, "the hero screen's back button");
}

void GameTour::NextWarAndBack() {
    test_support::PlayerInput& p = *player_;
    auto* select = Menu::PanelSelectTarget::Instance();
    auto* camera = Menu::GlobeCamera::Instance();
    ASSERT_NE(select, nullptr);
    p.Tap(*select->buttonNextTarget);
    EXPECT_EQ(Selected(), warCountry_ - 1) << "NEXT TARGET picks the campaign's next country";
    p.RunUntil([&] { return !camera->IsFlying(); }, SECONDS * 60, "the camera at the next target");
    TapToScene(*select->buttonGo, SceneIndex::GAME, "GO! for the next target");
    auto* start = Game::PanelGameStart::Instance();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(p.RunUntil([&] { return Shown(start->background); }, SECONDS * 60, "the next war's start screen"));
    EXPECT_EQ(start->countryNameText->text, CountryName(warCountry_ - 1));
    Shot("next war: start screen");
    TapToScene(*start->exitButton, SceneIndex::MENU, "the start screen's EXIT");
}

void GameTour::NewNameOnline() {
    test_support::PlayerInput& p = *player_;
    auto* globe = Menu::GlobeControl::Instance();
    auto* header = Menu::PanelHeader::Instance();
    auto* list = Menu::PanelOnlineList::Instance();
    ASSERT_TRUE(p.RunUntilAnswered([&] { return globe->IsSet() && globe->GlobeStatusCurrent() == GlobeStatus::ONLINE; },
                                   ANSWER_SECONDS, "the menu back in the ONLINE view"));
    EXPECT_EQ(Menu::PanelMenuHome::Instance()->TMPHeroName->text, NEW_NAME);
    p.Tap(*header->buttonShowList);
    p.Frames(10);
    ASSERT_TRUE(Shown(list->background));
    ASSERT_EQ(list->onlineListDatas.size(), 1u);
    ASSERT_EQ(list->onlineListDatas[0].HERO_NAME.size(), 1u);
    EXPECT_EQ(list->onlineListDatas[0].HERO_NAME[0], NEW_NAME) << "the season read again holds the new name";
    auto* row = dynamic_cast<engine::Text*>(list->background->FindDeep("TMP Hero Name"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text, NEW_NAME);
    Shot("ONLINE view: the arena list with the new name");
    p.Tap(*list->buttonClose);
    p.Frames(10);
    EXPECT_FALSE(Shown(list->background));
}

}  // namespace e2e
