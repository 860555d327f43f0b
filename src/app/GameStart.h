#pragma once
// The game as it starts for a player: the data folder, the backend, the data
// owners, sound and music, advertisements, the world arena (the game's own or a
// shared one) and the scenes, then the first scene. The executable is a thin
// loop over it, and a test starts exactly the same game on either backend.
//
//   karvelon::GameStart game;
//   if (int status = game.Start(options, error); status != 0) fail(error, status);
//   game.GetBackend().Run(0);
//   if (!game.FinishSaving()) ...
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "backend/Backend.h"
#include "data/PrepareData.h"

namespace engine {
class Engine;
}

namespace karvelon {

class LargestWaveStart;
class OnlineStart;

class GameStart {
public:
    // Exit statuses of a start that did not happen.
    static constexpr int EXIT_FAILED = 1;
    static constexpr int EXIT_BAD_USE = 2;

    GameStart();
    // The backend goes before the engine it drives.
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // Frames of this many game seconds on the window too (a scripted run plays
    // the same on a window as headless); 0 lets the window measure real time.
    float windowFrameSeconds = 0.0f;

    // 0 with the first scene loaded; otherwise the exit status and the reason.
    int Start(const AppOptions& options, std::string& error);

    engine::Engine& GetEngine() { return *engine_; }
    engine::Backend& GetBackend() { return *backend_; }
    const OnlineStart& Online() const { return *online_; }
    // The starter of the frame-time run of a battle (--frame-times with --battle).
    LargestWaveStart* Wave() const { return wave_; }
    // Waits for every save of the run; false when some progress could not be saved.
    bool FinishSaving();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Backend> backend_;
    GameData::PrepareResult prepared_;
    std::unique_ptr<OnlineStart> online_;
    LargestWaveStart* wave_ = nullptr;
};

}  // namespace karvelon
