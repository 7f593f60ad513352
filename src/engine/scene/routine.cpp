#include "engine/scene/routine.h"

#include "engine/core/engine.h"

namespace engine {

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->wait = request;
    s->wait.sinceFrame = Time::FrameCount();
    s->wait.sincePhysicsStep = Engine::Current().PhysicsStepCount();
    // Counted on the clock the wait is checked against: from a physics step, whose clock may lag the frame's
    // by a stalled frame's time, the wait would end early, even with the game paused.
    if (request.kind == WaitKind::GameSeconds) s->wait.until = Engine::Current().FrameGameTime() + request.until;
    if (request.kind == WaitKind::RealSeconds) s->wait.until = Time::UnscaledTime() + request.until;
}
}  // namespace detail

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    if (!ps || !ps->owner) return false;
    auto childState = std::make_shared<RoutineState>();
    childState->handle = child;
    child.promise().state = childState.get();
    child = {};
    // Find the parent's shared state so the child can wake it.
    Engine& e = Engine::Current();
    e.StartChild(*ps->owner, childState);
    if (childState->done) return false;  // ended before its first wait
    ps->wait = WaitRequest{};
    ps->wait.kind = WaitKind::Child;
    ps->wait.child = childState;
    started = childState;
    return true;
}

detail::WaitAwaiter Seconds(float seconds) { return {WaitRequest{WaitKind::GameSeconds, seconds, {}, {}, 0, 0}}; }
detail::WaitAwaiter RealSeconds(float seconds) { return {WaitRequest{WaitKind::RealSeconds, seconds, {}, {}, 0, 0}}; }
detail::WaitAwaiter NextFrame() { return {WaitRequest{WaitKind::Frame, 0, {}, {}, 0, 0}}; }
detail::WaitAwaiter FrameEnd() { return {WaitRequest{WaitKind::FrameEnd, 0, {}, {}, 0, 0}}; }
detail::WaitAwaiter NextPhysicsStep() { return {WaitRequest{WaitKind::PhysicsStep, 0, {}, {}, 0, 0}}; }
detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {WaitRequest{WaitKind::Until, 0, std::move(predicate), {}, 0, 0}};
}
detail::WaitAwaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
