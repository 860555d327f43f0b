#include "app/GameStart.h"

#include <cstdlib>
#include <filesystem>

#include "app/AdsLaunch.h"
#include "app/BattleLaunch.h"
#include "app/FirstScene.h"
#include "app/LargestWaveStart.h"
#include "app/OnlineStart.h"
#include "app/SaveFailureNotice.h"
#include "app/ScriptedTaps.h"
#include "audio/MusicControl.h"
#include "audio/SoundControl.h"
#include "audio/SoundLibrary.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlInput.h"
#include "battle/BattleHooks.h"
#include "data/SaveLoad.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureLibrary.h"
#include "engine/storage/DataFolder.h"
#include "menu/MobileDragTreshold.h"

namespace karvelon {

GameStart::GameStart() = default;

GameStart::~GameStart() {
    online_.reset();
    backend_.reset();
}

int GameStart::Start(const AppOptions& options, std::string& error) {
    const bool screenshot = !options.screenshot.empty();
    const bool frameTimes = !options.frameTimes.empty();
    if (!options.headless && !screenshot && !frameTimes && !engine::SdlBackend::DisplayAvailable()) {
        error =
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "use --headless, or --screenshot FILE to draw offscreen";
        return EXIT_BAD_USE;
    }

    // Every part of the game that stores data finds the folder through this variable.
    if (!options.dataDir.empty()) {
        std::filesystem::path dir = engine::DataFolder::Resolve(options.dataDir);
        setenv(engine::DataFolder::ENV_VARIABLE, dir.string().c_str(), 1);
    }
    // A folder that cannot keep what is won stops the game before anything is played.
    if (engine::WriteResult usable = engine::DataFolder(engine::DataFolder::Resolve(options.dataDir)).CheckUsable();
        !usable) {
        error = usable.error;
        return EXIT_BAD_USE;
    }

    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{options.seed, options.screenWidth, options.screenHeight});
    engine::Engine& engine = *engine_;
    engine::BackendConfig config;
    config.width = options.screenWidth;
    config.height = options.screenHeight;
    config.screenDpi = options.dpi;
    if (screenshot || frameTimes) {
        // A picture is the same on every machine: fixed frames, drawn offscreen, no sound.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
        config.offscreen = true;
        config.fixedFrameSeconds = 1.0f / 60.0f;
        backend_ = std::make_unique<engine::SdlBackend>();
    } else if (options.headless) {
        config.fixedFrameSeconds = 1.0f / 60.0f;
        backend_ = std::make_unique<engine::HeadlessBackend>();
    } else {
        config.fixedFrameSeconds = windowFrameSeconds;
        backend_ = std::make_unique<engine::SdlBackend>();
    }
    if (!backend_->Start(engine, config, error)) return EXIT_FAILED;
    // No device, or SDL's dummy one: nothing will be heard, so nothing is synthesized.
    {
        const engine::AudioSystem* audio = engine::AudioSystem::Of(engine);
        const auto* sdl = dynamic_cast<const engine::SdlBackend*>(backend_.get());
        if (audio == nullptr || audio->Recorder() != nullptr || (sdl != nullptr && sdl->AudioDriver() == "dummy"))
            Game::SoundLibrary::SetSilent(true);
    }
    // Pictures the game makes are kept in the data folder for the next start.
    if (auto* textures = engine::TextureLibrary::Of(engine)) {
        const std::filesystem::path root = engine::DataFolder(options.dataDir).Root();
        if (!root.empty()) textures->SetCacheFolder(root / "cache" / "textures");
    }

    // The data owners are ready before the first scene decides anything; a broken
    // balance document stops the game here with the member, entry and field named.
    GameData::DataSetup setup;
    if (!options.dataDir.empty()) setup.dataDir = engine::DataFolder::Resolve(options.dataDir);
    // No frame waits for the disk; the end of the run waits for every save.
    setup.settings.isBackgroundSaving = true;
    // A failed save is told on screen, over whatever scene is up.
    SaveFailureNotice::Install(engine);
    prepared_ = GameData::PrepareData(engine, setup);
    if (!prepared_.Ok()) {
        error = prepared_.error;
        return EXIT_BAD_USE;
    }

    // The battle's desktop controls steer with the keys; the backend's own key finger stays away.
    if (auto* sdl = dynamic_cast<engine::SdlBackend*>(backend_.get()); sdl != nullptr && sdl->InputBridge() != nullptr)
        sdl->InputBridge()->steerWithKeys = false;
    // Sound and music follow the saved settings from the first frame.
    Game::SoundControl::Instance().SetSound();
    Game::MusicControl::Instance().SetMusic();
    Game::BattleHooks::Get().playSound = [](Constants::SoundIndex sound) { Game::SoundControl::Instance().PlaySound(sound); };
    Game::BattleHooks::Get().playMusic = [](Constants::MusicIndex music) { Game::MusicControl::Instance().ChangeMusic(music); };

    // Advertisements live for the whole run, from before the first scene.
    LaunchAds(engine, options.ads, options.headless);
    // Online after the data: the arena's doors bind to owners that are ready.
    online_ = std::make_unique<OnlineStart>();
    if (!online_->Start(engine, options, error)) return EXIT_BAD_USE;

    RegisterGameScenes(engine);
    // Once per run: the drag threshold for this display's density, and the taps asked for.
    engine::Object& helpers = engine.CreateObject("Start Helpers");
    helpers.AddComponent<Menu::MobileDragTreshold>();
    if (!options.taps.empty()) helpers.AddComponent<ScriptedTaps>().names = options.taps;
    engine.DontDestroyOnLoad(helpers);
    if (!OpenFirstScene(engine, options, wave_, error)) return EXIT_BAD_USE;
    return 0;
}

bool GameStart::FinishSaving() {
    return prepared_.saveLoad == nullptr || prepared_.saveLoad->FinishSaving();
}

}  // namespace karvelon
