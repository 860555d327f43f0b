#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // Only a routine without a parent marks the record finished; a child's end just continues its
    // parent.
    if (p.parent) return p.parent;
    if (p.record != nullptr) p.record->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
    auto& p = child.handle_.promise();
    p.parent = parent;
    p.record = parent.promise().record;
    p.record->current = child.handle_;
    // Returning the handle starts the child at once, as it was created suspended.
    return child.handle_;
}

void Routine::Awaiter::await_resume() {
    // An exception stored in the child surfaces at the parent's co_await.
    if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

namespace detail {
void SuspendOn(RoutineRecord* record, std::coroutine_handle<> h, WaitState wait) {
    record->current = h;
    const Time& t = record->engine->GetTime();
    wait.frame = t.frameCount;
    if (wait.kind == WaitState::Kind::GAME_SECONDS) wait.until += t.time;
    if (wait.kind == WaitState::Kind::REAL_SECONDS) wait.until += t.unscaledTime;
    record->wait.TakeFrom(std::move(wait));
}
void SuspendForNextFrame(RoutineRecord* record, std::coroutine_handle<> h) {
    record->current = h;
    WaitState& w = record->wait;
    w.kind = WaitState::Kind::NEXT_FRAME;
    w.until = 0.0;
    w.frame = record->engine->GetTime().frameCount;
    if (w.predicate) w.predicate = nullptr;
}
}  // namespace detail


WaitAwaiter WaitSeconds(float seconds) {
    return WaitAwaiter{WaitState{WaitState::Kind::GAME_SECONDS, static_cast<double>(seconds), 0, {}}};
}

WaitAwaiter WaitRealSeconds(float seconds) {
    return WaitAwaiter{WaitState{WaitState::Kind::REAL_SECONDS, static_cast<double>(seconds), 0, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return WaitAwaiter{WaitState{WaitState::Kind::UNTIL, 0.0, 0, std::move(predicate)}};
}

WaitAwaiter WaitFixedStep() { return WaitAwaiter{WaitState{WaitState::Kind::FIXED_STEP, 0.0, 0, {}}}; }

}  // namespace engine
