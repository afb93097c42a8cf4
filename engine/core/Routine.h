#pragma once
// Routines: C++20 coroutines that run across frames on the main loop. A component starts
// one with StartRoutine; it runs at once up to its first wait, then is resumed by the World
// in the routine phase of each frame whose wait is over:
//
// A lambda used as a routine must outlive it (its captures live in the lambda, not in the
// routine): prefer member functions, or keep the lambda in a member.
//
//   eng::Routine Fetch() {
//       co_await eng::WaitSeconds{1.0f};          // game time
//       co_await eng::WaitUntil{[&] { return done; }};
//       co_await eng::NextFrame{};
//       co_await Child();                         // runs Child to its end first
//   }

#include <cstdint>
#include <exception>
#include <utility>
#include "engine/core/Coroutine.h"

#include "engine/core/TimeKind.h"

namespace eng {

using RoutineId = uint64_t;

struct RoutineWait {
    enum class Kind { none, frame, seconds, predicate, child } kind = Kind::none;
    TimeKind clock = TimeKind::game;
    double until = 0;
    uint64_t frame = 0;
    bool (*test)(void*) = nullptr;
    void* context = nullptr;
    std::coroutine_handle<> child;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child: the parent resumes when the child has ended.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
uint64_t CurrentFrame();
double CurrentTime(TimeKind kind);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& w = h.promise().wait;
        w = {};
        w.kind = RoutineWait::Kind::frame;
        w.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    TimeKind clock = TimeKind::game;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& w = h.promise().wait;
        w = {};
        w.kind = RoutineWait::Kind::seconds;
        w.clock = clock;
        w.until = detail::CurrentTime(clock) + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds : WaitSeconds {
    explicit WaitRealSeconds(float s) : WaitSeconds{s, TimeKind::real} {}
};

// Waits until the condition holds; it is tested once per frame in the routine phase.
// The condition lives in the routine's frame, so waiting allocates nothing.
template <class F>
struct WaitUntil {
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) noexcept {
        auto& w = h.promise().wait;
        w = {};
        w.kind = RoutineWait::Kind::predicate;
        w.test = [](void* self) { return static_cast<WaitUntil*>(self)->condition(); };
        w.context = this;
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

}  // namespace eng
