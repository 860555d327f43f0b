// karvelon: the game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AdsLaunch.h"
#include "app/AppOptions.h"
#include "app/BattleLaunch.h"
#include "app/FrameTimeRun.h"
#include "app/LargestWaveStart.h"
#include "app/SaveFailureNotice.h"
#include "app/ScriptedTaps.h"
#include "app/OnlineStart.h"
#include "app/WarAutoStart.h"
#include "backend/headless/HeadlessBackend.h"
#include "audio/MusicControl.h"
#include "audio/SoundLibrary.h"
#include "audio/SoundControl.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlInput.h"
#include "battle/BattleHooks.h"
#include "bot/BotSkill.h"
#include "data/PrepareData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameConstants.h"
#include "menu/MobileDragTreshold.h"

#ifndef KARVELON_VERSION
#define KARVELON_VERSION "0.0.0"
#endif

namespace {

constexpr int EXIT_BAD_USE = 2;
// The game ran, but some progress could not be saved at some point.
constexpr int EXIT_SAVE_FAILED = 3;
constexpr int SCREENSHOT_FRAMES = 60;

int Fail(const std::string& reason, int status) {
    std::cerr << "karvelon: " << reason << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    karvelon::AppOptions options;
    std::string error;
    if (!karvelon::ParseAppOptions(args, options, error)) {
        return Fail(error + " (karvelon --help lists the options)", EXIT_BAD_USE);
    }
    if (options.help) {
        std::cout << karvelon::AppUsage();
        return 0;
    }
    if (options.version) {
        std::cout << "karvelon " << KARVELON_VERSION << "\n";
        return 0;
    }
    bool screenshot = !options.screenshot.empty();
    bool frameTimes = !options.frameTimes.empty();
    if (!options.headless && !screenshot && !frameTimes && !engine::SdlBackend::DisplayAvailable()) {
        return Fail(
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "use --headless, or --screenshot FILE to draw offscreen",
            EXIT_BAD_USE);
    }

    // Every part of the game that stores data finds the folder through this variable.
    if (!options.dataDir.empty()) {
        std::filesystem::path dir = engine::DataFolder::Resolve(options.dataDir);
        setenv(engine::DataFolder::ENV_VARIABLE, dir.string().c_str(), 1);
    }
    // A folder that cannot keep what is won stops the game before anything is played.
    if (engine::WriteResult usable = engine::DataFolder(engine::DataFolder::Resolve(options.dataDir)).CheckUsable();
        !usable) {
        return Fail(usable.error, EXIT_BAD_USE);
    }

    engine::Engine engine(engine::EngineConfig{options.seed, options.screenWidth, options.screenHeight});
    engine::BackendConfig config;
    config.width = options.screenWidth;
    config.height = options.screenHeight;
    config.screenDpi = options.dpi;
    std::unique_ptr<engine::Backend> backend;
    if (screenshot || frameTimes) {
        // A picture is the same on every machine: fixed frames, drawn offscreen, no sound.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
        config.offscreen = true;
        config.fixedFrameSeconds = 1.0f / 60.0f;
        backend = std::make_unique<engine::SdlBackend>();
    } else if (options.headless) {
        config.fixedFrameSeconds = 1.0f / 60.0f;
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        backend = std::make_unique<engine::SdlBackend>();
    }
    if (!backend->Start(engine, config, error)) return Fail(error, 1);
    // No device, or SDL's dummy one: nothing will be heard, so nothing is synthesized.
    {
        const engine::AudioSystem* audio = engine::AudioSystem::Of(engine);
        const auto* sdl = dynamic_cast<const engine::SdlBackend*>(backend.get());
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
    karvelon::SaveFailureNotice::Install(engine);
    GameData::PrepareResult prepared = GameData::PrepareData(engine, setup);
    if (!prepared.Ok()) return Fail(prepared.error, EXIT_BAD_USE);

    // The battle's desktop controls steer with the keys; the backend's own key finger stays away.
    if (auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get()); sdl != nullptr && sdl->InputBridge() != nullptr)
        sdl->InputBridge()->steerWithKeys = false;
    // Sound and music follow the saved settings from the first frame.
    Game::SoundControl::Instance().SetSound();
    Game::MusicControl::Instance().SetMusic();
    Game::BattleHooks::Get().playSound = [](Constants::SoundIndex sound) { Game::SoundControl::Instance().PlaySound(sound); };
    Game::BattleHooks::Get().playMusic = [](Constants::MusicIndex music) { Game::MusicControl::Instance().ChangeMusic(music); };

    // Advertisements live for the whole run, from before the first scene.
    karvelon::LaunchAds(engine, options.ads, options.headless);
    // Online after the data: the arena's doors bind to owners that are ready.
    karvelon::OnlineStart online;
    if (!online.Start(engine, options, error)) return Fail(error, EXIT_BAD_USE);

    karvelon::RegisterGameScenes(engine);
    // Once per run: the drag threshold for this display's density, and the taps asked for.
    engine::Object& helpers = engine.CreateObject("Start Helpers");
    helpers.AddComponent<Menu::MobileDragTreshold>();
    if (!options.taps.empty()) helpers.AddComponent<karvelon::ScriptedTaps>().names = options.taps;
    engine.DontDestroyOnLoad(helpers);
    karvelon::LargestWaveStart* wave = nullptr;
    if (options.battle) {
        if (!karvelon::PrepareBattle(*options.battle, error)) return Fail(error, EXIT_BAD_USE);
        if (frameTimes) {
            engine::Object& starter = engine.CreateObject("Largest Wave Start");
            wave = &starter.AddComponent<karvelon::LargestWaveStart>();
            engine.DontDestroyOnLoad(starter);
        } else if (screenshot || !options.bot.empty()) {
            // A picture of a battle shows the war under way, not its start screen;
            // a bot starts every battle it is given.
            engine::Object& starter = engine.CreateObject("War Auto Start");
            auto& autoStart = starter.AddComponent<karvelon::WarAutoStart>();
            if (!options.bot.empty()) {
                Bot::BotSkill skill;
                Bot::BotSkillByName(options.bot, skill);
                autoStart.botSkill = skill;
                autoStart.botSeed = options.seed;
            }
            engine.DontDestroyOnLoad(starter);
        }
        engine.LoadScene(Constants::SceneIndex::GAME);
    } else if (options.menu) {
        if (!karvelon::PrepareMenu(error)) return Fail(error, EXIT_BAD_USE);
        engine.LoadScene(Constants::SceneIndex::MENU);
    } else if (options.scene) {
        engine.LoadScene(*options.scene);
    } else {
        engine.LoadScene(Constants::SceneIndex::SPLASH);
    }

    if (frameTimes && options.menu) {
        karvelon::FrameTimeSetup timing;
        if (options.framesGiven) timing.frames = options.frames;
        timing.passTimes = options.passTimes;
        karvelon::FrameTimeReport report;
        double firstFrameMs = 0.0;
        auto& sdl = static_cast<engine::SdlBackend&>(*backend);
        if (!karvelon::RunMenuFrameTimes(sdl, processStart, timing, report, firstFrameMs, error)) return Fail(error, 1);
        if (!karvelon::WriteTextFile(options.frameTimes, report.Table(), error)) return Fail(error, 1);
        std::cout << "menu at " << options.screenWidth << "x" << options.screenHeight << ": first frame "
                  << static_cast<int>(firstFrameMs) << " ms after start; " << report.frames.size()
                  << " frames, median " << report.Percentile(0.5) << " ms, p99 " << report.Percentile(0.99)
                  << " ms, cpu " << report.cpuMsPerFrame << " ms per frame\n";
    } else if (frameTimes) {
        karvelon::FrameTimeSetup timing;
        if (options.framesGiven) timing.frames = options.frames;
        timing.passTimes = options.passTimes;
        karvelon::FrameTimeReport report;
        auto& sdl = static_cast<engine::SdlBackend&>(*backend);
        if (!karvelon::RunFrameTimes(sdl, *wave, timing, report, error)) return Fail(error, 1);
        if (!karvelon::WriteTextFile(options.frameTimes, report.Table(), error)) return Fail(error, 1);
        std::cout << report.Summary(options.screenWidth, options.screenHeight, options.passTimes);
    } else {
        int frames = options.framesGiven ? options.frames : (screenshot ? SCREENSHOT_FRAMES : 0);
        backend->Run(frames);
    }

    if (screenshot) {
        if (!backend->Screenshot(options.screenshot, error)) return Fail(error, 1);
        std::cout << "Screenshot written to " << options.screenshot << "\n";
    }
    if (!prepared.saveLoad->FinishSaving()) return Fail("progress could not be saved (see the log)", EXIT_SAVE_FAILED);
    return 0;
}
