#include "BattleSession.h"

#include <stdlib.h>

#include <cstdio>
#include <system_error>

#include "audio/SoundLibrary.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/PrepareData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/net/DispatcherModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UISystem.h"
#include "ads/AdsSettings.h"
#include "engine/storage/AtomicFile.h"
#include "scenes/AdsObject.h"
#include "scenes/BattleScene.h"

namespace sim {

BattleSession::BattleSession(uint64_t seed, int screenWidth, int screenHeight) {
    // The player's real data folder is never touched.
    std::string pattern = (std::filesystem::temp_directory_path() / "karvelon-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot create a temporary data folder";
        return;
    }
    folder_ = pattern;
    // Removed when the session ends: no write needs to wait for the disk.
    engine::SetFlushToDisk(false);
    // Nobody listens to a simulated war.
    Game::SoundLibrary::SetSilent(true);
    engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{seed, screenWidth, screenHeight});
    GameData::DataSetup setup;
    setup.dataDir = folder_;
    setup.developer = GameData::DeveloperSettings{};
    GameData::PrepareResult result = GameData::PrepareData(*engine_, setup);
    if (!result.Ok()) {
        error_ = result.error.empty() ? "the game's data could not be prepared" : result.error;
        return;
    }
    // The standard modules but the texture library: nothing is drawn, so the
    // battle's pictures are never registered (nor the flags' atlas read for them).
    engine_->AddModule<engine::Input>();
    engine_->AddModule<engine::UISystem>();
    engine_->AddModule<engine::DispatcherModule>();
    engine_->AddModule<engine::PhysicsWorld>(*engine_);
    engine_->AddModule<engine::AudioSystem>(*engine_);
    // Advertisements as the game has them, watched at once: nothing waits and nothing is drawn.
    ADS::AdsSettings ads;
    ads.local.mode = ADS::LocalAdMode::INSTANT;
    Scenes::CreateAdsObject(*engine_, ads);
    Scenes::RegisterBattleScene(*engine_);
}

BattleSession::~BattleSession() {
    Scenes::UnbindAds();
    engine_.reset();
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

void BattleSession::SelectCountry(int country) {
    auto& countries = GameData::CountriesDataControl::Instance();
    // This works one way only: selecting country 100 does not undo a first battle already marked
    // as won.
    if (country != Constants::GameConstants::TOTAL_TARGET_COUNTRY &&
        !GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        countries.FirstBattleWon();
    }
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = country;
}

bool ParseScreen(const std::string& text, int& width, int& height) {
    char x = 0;
    char rest = 0;
    // Exactly three fields must match: "1080x1920" gives 3, while "1080x1920p" gives 4 and "1080"
    // gives 1.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3) return false;
    return (x == 'x' || x == 'X') && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

nlohmann::ordered_json ToJson(const engine::Vec3& v) {
    return nlohmann::ordered_json::array({v.x, v.y, v.z});
}
nlohmann::ordered_json ToJson(const engine::Vec2i& v) {
    return nlohmann::ordered_json::array({v.x, v.y});
}

}  // namespace sim
