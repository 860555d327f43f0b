#pragma once
// Resumable routines as C++20 coroutines:
//
//   Routine Blink() {
//       for (;;) { light.on = !light.on; co_await WaitSeconds(0.8f); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait, then is resumed by the engine
// after Update in the frame its wait ends (or after the fixed step, for
// WaitFixedStep). A routine may co_await another Routine, which then runs as
// part of it. Routines belong to a component and die with it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineRecord;

struct WaitState {
    enum class Kind { NONE, NEXT_FRAME, GAME_SECONDS, REAL_SECONDS, UNTIL, FIXED_STEP };
    Kind kind = Kind::NONE;
    double until = 0.0;
    int64_t frame = 0;
    std::function<bool()> predicate;

    // Assignment from `other`, minus the work on predicates when neither has one:
    // routines wait every frame, nearly always without.
    void TakeFrom(WaitState&& other) {
        kind = other.kind;
        until = other.until;
        frame = other.frame;
        if (predicate || other.predicate) predicate = std::move(other.predicate);
    }
    void Clear() {
        kind = Kind::NONE;
        until = 0.0;
        frame = 0;
        if (predicate) predicate = nullptr;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it to its end as a part of the awaiting one.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle handle_;
};

struct Routine::Awaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

// Identifies a started routine; stale once the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
void SuspendOn(RoutineRecord* record, std::coroutine_handle<> h, WaitState wait);
// The same for the wait of the next frame, with no wait state to build and hand over.
void SuspendForNextFrame(RoutineRecord* record, std::coroutine_handle<> h);
}

// Base of the waits: records what the routine waits for and who to resume.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SuspendOn(h.promise().record, h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// The next frame's wait, the one most routines make every frame: it carries nothing.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SuspendForNextFrame(h.promise().record, h); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline NextFrameAwaiter WaitNextFrame() { return {}; }
// Resumes once this many game seconds have passed (stands still while paused).
WaitAwaiter WaitSeconds(float seconds);
// Resumes once this many real seconds have passed (runs on while paused).
WaitAwaiter WaitRealSeconds(float seconds);
// Resumes in the first later frame in which the predicate holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Resumes after the next fixed step.
WaitAwaiter WaitFixedStep();

}  // namespace engine
