#include "battle/ActionManager.h"

namespace Game {

void ActionManager::AddAction(Action action) {
    std::lock_guard<std::mutex> guard(lock_);
    queue.push_back(std::move(action));
}

size_t ActionManager::WaitingCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue.size();
}

void ActionManager::Start() { StartRoutine(Run()); }

void ActionManager::Update() {
    if (currentQueue) return;
    std::lock_guard<std::mutex> guard(lock_);
    if (!queue.empty()) {
        currentQueue = std::move(queue.front());
        queue.pop_front();
    }
}

engine::Routine ActionManager::Run() {
    // Counts frames, not game time: pausing does not stop the queue.
    for (;;) {
        if (currentQueue) {
            // Outside the lock: an action may add actions.
            Action action = currentQueue;
            action();
            co_await engine::WaitNextFrame();
            currentQueue = nullptr;
        }
        co_await engine::WaitNextFrame();
    }
}

}  // namespace Game
