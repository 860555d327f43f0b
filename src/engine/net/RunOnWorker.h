#pragma once
// Runs a function on a worker thread owned by the dispatcher and returns a
// task for its result. A returned value completes the task; an exception fails
// it with the exception's text. Functions returning void give a
// Task<std::monostate>. The dispatcher's destructor waits for the worker, so
// the function may use anything that outlives the dispatcher, but must not wait
// for the main thread.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/Task.h"

namespace engine {

template <class Fn>
using WorkerResult = std::conditional_t<std::is_void_v<std::invoke_result_t<Fn&>>, std::monostate,
                                        std::decay_t<std::invoke_result_t<Fn&>>>;

template <class Fn>
Task<WorkerResult<Fn>> RunOnWorker(MainThreadDispatcher& dispatcher, Fn fn) {
    Task<WorkerResult<Fn>> task(dispatcher);
    // Shared so that move-only functions fit in std::function.
    auto shared = std::make_shared<Fn>(std::move(fn));
    auto body = [task, shared]() mutable {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) {
                (*shared)();
                task.Complete(std::monostate{});
            } else {
                task.Complete((*shared)());
            }
        } catch (const std::exception& e) {
            task.Fail(e.what());
        } catch (...) {
            task.Fail("unknown exception");
        }
    };
    std::string error;
    if (!dispatcher.Workers().Start(std::move(body), &error)) task.Fail(error);
    return task;
}

}  // namespace engine
