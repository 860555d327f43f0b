#pragma once
// The result of work that finishes later, usually on another thread. Copies
// share one state. A task is completed once, from any thread, with a value
// (Complete) or an error text (Fail); later attempts are ignored. Continuations
// added with Then always run on the main thread through the task's dispatcher,
// at its next Pump, also when the task was already done: never inside Then or
// on the completing thread. Once IsDone() is true, the next Pump runs every
// continuation added before. A task completed after its dispatcher is gone
// drops its continuations.
#include <cassert>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/MainThreadDispatcher.h"

namespace engine {

template <class T>
class Task {
    static_assert(!std::is_void_v<T> && !std::is_reference_v<T>, "use std::monostate for no value");

public:
    using Continuation = std::function<void(const Task&)>;

    explicit Task(const MainThreadDispatcher& dispatcher) : state_(std::make_shared<State>()) {
        state_->poster = dispatcher.GetPoster();
    }

    bool IsDone() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->done;
    }
    bool IsFaulted() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->done && !state_->value;
    }
    // The value; only for a task that is done and not faulted.
    const T& Result() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        assert(state_->done && state_->value && "Result of a task that has no value");
        // A done task never changes again, so the reference stays valid unlocked.
        return state_->value.value();
    }
    // The error text of a faulted task, empty otherwise.
    std::string Error() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->done && !state_->value ? state_->error : std::string();
    }

    // True when this call completed the task.
    bool Complete(T value) {
        return Finish([&](State& state) { state.value.emplace(std::move(value)); });
    }
    bool Fail(std::string error) {
        return Finish([&](State& state) { state.error = std::move(error); });
    }

    // Continuations run in the order they were added.
    void Then(Continuation continuation) const {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            if (!state_->done) {
                state_->continuations.push_back(std::move(continuation));
                return;
            }
        }
        Schedule(state_, std::move(continuation));
    }

private:
    struct State {
        std::mutex mutex;
        bool done = false;
        std::optional<T> value;
        std::string error;
        std::vector<Continuation> continuations;
        MainThreadDispatcher::Poster poster;
    };

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Queued under the task's lock, so whoever sees the task done finds its
    // continuations already queued for the next Pump. Lock order: task, then
    // queue; the queue's lock never calls out.
    template <class SetFn>
    bool Finish(SetFn set) {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->done) return false;
        set(*state_);
        state_->done = true;
        for (Continuation& continuation : state_->continuations)
            Schedule(state_, std::move(continuation));
        state_->continuations.clear();
        return true;
    }

    static void Schedule(const std::shared_ptr<State>& state, Continuation continuation) {
        state->poster.Post([state, continuation = std::move(continuation)]() { continuation(Task(state)); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
