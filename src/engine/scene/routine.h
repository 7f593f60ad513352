#pragma once
// Waiting is a coroutine. A routine takes its arguments by value; a capturing lambda is never one.
//
//   Routine Blink() {
//       for (;;) { Lamp->SetEnabled(!Lamp->Enabled()); co_await Seconds(Period); }
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind : uint8_t {
    Frame,        ///< the next frame's routine phase
    GameSeconds,  ///< scaled time; stops at time scale 0
    RealSeconds,  ///< unscaled frame time
    FrameEnd,     ///< after drawing
    PhysicsStep,  ///< after the next physics step
    Until,        ///< a predicate turns true
    Child,        ///< another routine ends
};

struct WaitRequest {
    WaitKind kind = WaitKind::Frame;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    int64_t sinceFrame = 0;
    int64_t sincePhysicsStep = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// co_await on a routine starts it on the same component and waits until it ends.
    struct ChildAwaiter {
        Handle child;
        std::shared_ptr<RoutineState> started;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && {
        Handle h = m_handle;
        m_handle = {};
        return ChildAwaiter{h, nullptr};
    }

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    WaitRequest wait;
    std::weak_ptr<RoutineState> parent;  ///< resumed as soon as this one ends
    bool scheduled = false;
    bool running = false;
    bool done = false;
    uint64_t order = 0;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

/// A started routine. Stopping keeps it; starting it again resumes where it was.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    explicit operator bool() const { return m_state != nullptr; }
    bool Done() const { return !m_state || m_state->done; }
    bool Running() const { return m_state && m_state->scheduled && !m_state->done; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineState> m_state;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Game seconds (scaled). Does not advance at time scale 0.
detail::WaitAwaiter Seconds(float seconds);
/// Unscaled seconds; goes on while paused.
detail::WaitAwaiter RealSeconds(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter FrameEnd();
detail::WaitAwaiter NextPhysicsStep();
/// Pass a named predicate when it copies anything: the compiler we build with destroys a lambda or braced
/// temporary that owns something twice when it stands inside the co_await expression itself.
detail::WaitAwaiter Until(std::function<bool()> predicate);
detail::WaitAwaiter While(std::function<bool()> predicate);

}  // namespace engine
