#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/Singleton.h"

namespace Game {

// The one door through which work reaches the battle's main thread. Any thread
// may add an action; the main thread runs at most one every two frames, in the
// order added, and keeps doing so while the game is paused.
class ActionManager : public SceneSingleton<ActionManager> {
public:
    using Action = std::function<void()>;

    // Any thread.
    void AddAction(Action action);

    void Start() override;
    void Update() override;

    size_t WaitingCount() const;

    std::deque<Action> queue;
    Action currentQueue;

private:
    engine::Routine Run();
    mutable std::mutex lock_;
};

}  // namespace Game
