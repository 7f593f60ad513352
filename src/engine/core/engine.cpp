/*
 * Runs the game frame by frame: module stages, component steps, physics at a fixed step, routines
 * and delayed calls, then destruction and scene loads. Components enter through ActivateComponent,
 * wait in a queue for OnStart and are then stepped from three lists kept in creation order. Game
 * code may create, destroy or load at nearly any moment, so lists are walked by index or from
 * copies, entries are nulled first and erased later, and Ref handles tell whether an object
 * survived a callback. A call depth shared by Guarded, RunStage and Resume holds scene loads back
 * until no game code is on the stack.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/layers.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// A function-local static is built on first use, so a reset can be registered from another file's
// static initialiser whatever the initialisation order. The list is not emptied after a run: each
// reset runs again at the end of every later Engine.
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
std::mutex& StaticResetMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

namespace detail {
void ReportSubscriberException(const char* what) {
    if (Engine* e = Engine::TryCurrent())
        e->ReportException(nullptr, what);
    else
        Log::Error("exception in an event subscriber: {}", what);
}
}  // namespace detail

Engine::Engine(EngineSettings settings) : m_settings(settings) {
    if (g_current) throw std::logic_error("only one Engine may run at a time");
    g_current = this;
    Layers::ResetNames();
    Random::Shared().Seed(settings.seed);
    // The persistent scene is kept outside m_scenes, so a Single load, which unloads all of
    // m_scenes, leaves its objects alone.
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    m_persistent->m_loaded = true;
}

Engine::~Engine() {
    // Scenes go first because OnDisable and OnDestroy run here and modules are told of each
    // unload; modules and assets must still exist then. g_current is cleared last, so TryCurrent
    // still finds this engine during the teardown and the static resets.
    Shutdown();
    for (auto& [type, asset] : m_assets) asset->OnUnload();
    m_assets.clear();
    m_dormant.reset();
    m_modules.clear();
    {
        std::lock_guard lock(StaticResetMutex());
        for (auto& reset : StaticResets()) reset();
    }
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine is running");
    return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

void Engine::RegisterStaticReset(std::function<void()> reset) {
    std::lock_guard lock(StaticResetMutex());
    StaticResets().push_back(std::move(reset));
}

void Engine::ReportException(const Component* where, const char* what) {
    ++m_caughtExceptions;
    if (where && where->m_owner)
        Log::Error("exception in {} on '{}': {}", typeid(*where).name(), where->m_owner->Path(), what);
    else
        Log::Error("exception: {}", what);
}

// Runs one piece of game code so that a std::exception from it is reported and the frame goes on.
// Loads are processed only when the outermost call returns: if OnStart calls LoadScene, the depth
// is 1, the load is queued, and it runs once OnStart is back and the depth is 0.
template <class F>
void Engine::Guarded(Component& c, F&& fn) {
    ++m_callDepth;
    try {
        fn();
    } catch (const std::exception& ex) {
        ReportException(&c, ex.what());
    }
    --m_callDepth;
    if (m_callDepth == 0 && !m_pendingLoads.empty()) ProcessLoads();
}

// ---------------------------------------------------------------- component life

void Engine::Register(Component& c) {
    // The number only rises and new components are appended, so each list stays sorted by m_order;
    // PutBackWaking's binary search depends on that.
    c.m_order = ++m_componentOrder;
    m_frameList.push_back(&c);
    m_physicsList.push_back(&c);
    m_lateList.push_back(&c);
}

void Engine::Unregister(Component& c) {
    // Entries are nulled rather than erased because RunSteps may be walking the same list by
    // index, and an erase would shift the components after it.
    for (auto* list : {&m_frameList, &m_physicsList, &m_lateList})
        std::replace(list->begin(), list->end(), &c, (Component*)nullptr);
    if (c.m_waking) std::erase(m_waking, &c);
    c.m_waking = false;
}

// Brings a component to life as far as its state allows: OnCreate once, then OnEnable, with
// OnStart queued for RunStarts. It can be called again at any time; m_created, m_live and
// m_started keep each part from being repeated.
void Engine::ActivateComponent(Component& c) {
    // While a Hold exists the component is only noted, once, and its callbacks wait until the
    // outermost Hold ends and the objects around it have been built.
    if (m_holdDepth > 0) {
        if (!c.m_pendingCreate) {
            c.m_pendingCreate = true;
            m_held.emplace_back(c);
        }
        return;
    }
    if (c.IsDestroying() || !c.m_owner->ActiveInHierarchy()) return;
    if (!c.m_created) {
        c.m_created = true;
        Register(c);
        const Ref<Component> alive(c);
        Guarded(c, [&] { c.OnCreate(); });
        if (!alive) return;  // it destroyed itself at once while being created
    }
    // Everything is tested again because OnCreate may have disabled the component, deactivated its
    // object or asked for its destruction.
    if (c.m_enabled && !c.m_live && c.m_owner->ActiveInHierarchy() && !c.IsDestroying()) {
        c.m_live = true;
        c.m_liveSinceFrame = m_time.frame;
        // Only a component that was dropped from a list has bits in m_asleepIn and needs putting
        // back; a new one is already in all three lists from Register.
        if (c.m_asleepIn && !c.m_waking) {
            c.m_waking = true;
            m_waking.push_back(&c);
        }
        // Disabling and enabling before the first start can queue a component twice; RunStarts
        // skips the second entry by m_started.
        if (!c.m_started) m_pendingStarts.emplace_back(c);
        Guarded(c, [&] { c.OnEnable(); });
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (!c.m_live) return;
    // Cleared before OnDisable, so a nested deactivation of the same component returns at once and
    // OnDisable does not run twice.
    c.m_live = false;
    Guarded(c, [&] { c.OnDisable(); });
}

void Engine::OnObjectsActivated(const std::vector<SceneObject*>& objects) {
    // The components are collected as Refs first, because their callbacks may add or destroy
    // components and so change the vectors being read.
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : objects)
        for (auto& c : o->m_components) comps.emplace_back(*c);
    for (auto& r : comps)
        if (Component* c = r.TryGet()) ActivateComponent(*c);
}

void Engine::OnObjectsDeactivated(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : objects)
        for (auto& c : o->m_components) comps.emplace_back(*c);
    for (auto& r : comps) {
        Component* c = r.TryGet();
        if (!c) continue;
        StopRoutines(*c);  // routines die with activation, not with disabling
        DeactivateComponent(*c);
    }
}

Engine::Hold::Hold(Engine& e) : m_engine(e) { ++e.m_holdDepth; }
Engine::Hold::~Hold() {
    // Holds nest, and only the last one to end releases the components. The depth is already 0 by
    // then, so anything created in these callbacks is activated directly instead of being held
    // again.
    if (--m_engine.m_holdDepth > 0) return;
    auto held = std::move(m_engine.m_held);
    m_engine.m_held.clear();
    for (auto& r : held)
        if (Component* c = r.TryGet()) {
            c->m_pendingCreate = false;
            if (c->m_owner->ActiveInHierarchy()) m_engine.ActivateComponent(*c);
        }
}

void Engine::RunStarts() {
    // Repeats until the queue stays empty, so a component created and enabled inside an OnStart
    // gets its own OnStart in the same pass.
    while (!m_pendingStarts.empty()) {
        auto pending = std::move(m_pendingStarts);
        m_pendingStarts.clear();
        for (auto& r : pending) {
            Component* c = r.TryGet();
            // An entry that is not live is dropped without harm: m_started stays false, so
            // ActivateComponent queues it again when it is next enabled.
            if (!c || c->m_started || !c->m_live || c->IsDestroying()) continue;
            c->m_started = true;
            Guarded(*c, [&] { c->OnStart(); });
        }
    }
}

// Most components in the lists belong to pooled objects put away: a component that is not live leaves the lists
// it is met in, and goes back, in its creation order, once it has been live since an earlier frame. It could not
// have stepped before then, so every list steps what it stepped before, in the same order.
void Engine::PutBackWaking(std::vector<Component*>& list, uint8_t bit) {
    const int64_t frame = m_time.frame;
    // Each list has its own bit, so a component asleep in both the frame and the late list is put
    // back in each by that list's own pass. One that went live in this very frame is not due until
    // the next.
    auto due = [&](const Component* c) { return (c->m_asleepIn & bit) && c->m_live && c->m_liveSinceFrame != frame; };
    if (std::none_of(m_waking.begin(), m_waking.end(), due)) return;
    // The holes must go first, as the binary search below reads m_order through every entry it
    // visits.
    Compact(list);
    for (Component* c : m_waking) {
        if (!due(c)) continue;
        c->m_asleepIn &= static_cast<uint8_t>(~bit);
        auto at = std::upper_bound(list.begin(), list.end(), c->m_order,
                                   [](uint64_t order, const Component* e) { return order < e->m_order; });
        list.insert(at, c);
    }
    // An entry leaves once no list is missing it or it is no longer live. In the second case its
    // m_asleepIn bits remain, and ActivateComponent queues it again from them.
    std::erase_if(m_waking, [](Component* c) {
        c->m_waking = c->m_live && c->m_asleepIn;
        return !c->m_waking;
    });
}

void Engine::RunSteps(std::vector<Component*>& list, uint8_t bit, void (Component::*step)()) {
    const int64_t frame = m_time.frame;
    if (!m_waking.empty()) PutBackWaking(list, bit);
    // Index loop: components created during the loop are appended and wait for the next frame.
    const size_t count = list.size();
    size_t nulls = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c) {
            ++nulls;
            continue;
        }
        if (!c->m_live) {
            c->m_asleepIn |= bit;
            list[i] = nullptr;
            ++nulls;
            continue;
        }
        // A component that went live during this frame takes its first step in the next one, even
        // if its OnStart has already run.
        if (!c->m_started || c->m_liveSinceFrame == frame) continue;
        Guarded(*c, [&] { (c->*step)(); });
        // If the step destroyed the component, Unregister has nulled its entry, so the comparison
        // must come before c is read. A step marked unused leaves this list for good: its
        // m_asleepIn bit is not set, so PutBackWaking does not bring it back.
        if (i < list.size() && list[i] == c && (c->m_unusedSteps & bit)) list[i] = nullptr;
    }
    // Compacting waits until holes are both many and the majority: with 200 entries, 100 holes
    // stay and 101 are removed.
    if (nulls > 64 && nulls * 2 > list.size()) Compact(list);
}

void Engine::Compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

// ---------------------------------------------------------------- frame

void Engine::Frame(double realSeconds) {
    if (m_shutDown) return;
    auto& t = m_time;
    ++t.frame;
    // A negative duration counts as zero and a long one is cut, which also limits how many physics
    // steps one frame can owe. With a maxFrameStep of 0.1, a stall of 2 seconds moves time on by
    // only 0.1.
    float dt = static_cast<float>(std::min<double>(std::max(realSeconds, 0.0), m_settings.time.maxFrameStep));
    t.unscaledDelta = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.RunningScale();
    t.gameTime += t.deltaTime;
    t.accumulator += t.deltaTime;

    RunStage(Stage::Input);
    // Starts run here for what Input created and again after physics for what the steps created,
    // so both have had OnStart before the frame steps begin.
    RunStarts();
    PhysicsSteps();
    RunStarts();
    RunSteps(m_frameList, Component::kFrameBit, &Component::FrameStep);
    ResumeRoutines(WaitKind::Frame);
    RunCalls();
    RunStage(Stage::Animate);
    RunSteps(m_lateList, Component::kLateBit, &Component::LateFrameStep);
    RunStage(Stage::Draw);
    ResumeRoutines(WaitKind::FrameEnd);
    // Objects passed to Destroy stay in memory until this point, so pointers to them taken earlier
    // in the frame hold through the steps and drawing.
    FlushDestroyed();
    for (auto& op : m_asyncLoads) {
        if (op->m_done) continue;
        // The three frames set by LoadSceneAsync count down here, and progress stops at 0.9 until
        // DoLoad sets it to 1. With allowSceneActivation off, the operation stays in the list at
        // zero frames left until it is switched on.
        if (op->m_framesLeft > 0) {
            --op->m_framesLeft;
            op->m_progress = std::min(0.9f, op->m_progress + 0.3f);
        }
        // Queued in the same pass that lets it go, or the erase below would drop it unloaded.
        if (op->m_framesLeft == 0 && op->allowSceneActivation) m_pendingLoads.push_back({op->m_scene, op->m_mode, op});
    }
    std::erase_if(m_asyncLoads,
                  [](auto& op) { return op->m_done || (op->m_framesLeft == 0 && op->allowSceneActivation); });
    ProcessLoads();
}

void Engine::PhysicsSteps() {
    auto& t = m_time;
    const float step = m_settings.time.fixedStep;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 is left, giving a
    // stepFraction of 0.5. The scale is read before every step, so a step that pauses the game
    // ends the loop.
    while (t.accumulator >= step && t.RunningScale() > 0.0f) {
        t.accumulator -= step;
        t.physicsTime += step;
        ++m_physicsSteps;
        t.inPhysics = true;
        RunSteps(m_physicsList, Component::kPhysicsBit, &Component::PhysicsStep);
        RunStage(Stage::PhysicsAnimate);
        RunStage(Stage::Simulate);
        ResumeRoutines(WaitKind::PhysicsStep);
        t.inPhysics = false;
        t.steppedSincePause = true;
    }
    if (t.RunningScale() <= 0.0f) {
        // Time owed from before the pause is dropped, so resuming does not begin with leftover
        // steps.
        t.accumulator = 0;
        t.steppedSincePause = false;
    }
    // Until the first step after a pause, the last step's poses are the ones to show.
    t.stepFraction = t.steppedSincePause ? static_cast<float>(std::clamp(t.accumulator / step, 0.0, 1.0)) : 1.0f;
    // Physics time never runs ahead of game time by more than one step.
    if (t.physicsTime > t.gameTime + step) t.physicsTime = t.gameTime;
}

void Engine::RunStage(Stage s) {
    for (size_t i = 0; i < m_modules.size(); ++i) {
        // A module's stage calls game code (button handlers, contacts): a scene load waits until it is done.
        ++m_callDepth;
        try {
            m_modules[i]->OnStage(s);
        } catch (const std::exception& ex) {
            ReportException(nullptr, ex.what());
        }
        --m_callDepth;
        if (m_callDepth == 0 && !m_pendingLoads.empty()) ProcessLoads();
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine::Handle handle) {
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    handle.promise().state = state.get();
    state->owner = &owner;
    // Only the activity of the owner's object counts, not whether the component is enabled, in
    // line with OnObjectsDeactivated, which stops routines while DeactivateComponent does not.
    if (!owner.m_owner || !owner.m_owner->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on inactive '{}'", owner.m_owner ? owner.m_owner->Path() : "?");
        return RoutineHandle(state);
    }
    state->order = ++m_routineOrder;
    state->scheduled = true;
    m_routines.push_back(state);
    // The routine runs up to its first wait before StartRoutine returns, so its first effects are
    // visible to the caller at once.
    Resume(state);
    return RoutineHandle(state);
}

void Engine::StartChild(Component& owner, const std::shared_ptr<RoutineState>& child) {
    child->owner = &owner;
    child->order = ++m_routineOrder;
    child->scheduled = true;
    m_routines.push_back(child);
    Resume(child);
}

// Continues a stopped routine from where it was suspended. It is resumed at once, without asking
// Ready, so whatever remained of its last wait is skipped.
void Engine::ResumeStopped(Component& owner, const RoutineHandle& r) {
    auto s = r.State();
    if (!s || s->done || s->scheduled) return;
    if (!owner.m_owner || !owner.m_owner->ActiveInHierarchy()) return;
    s->owner = &owner;
    s->scheduled = true;
    m_routines.push_back(s);
    Resume(s);
}

void Engine::StopRoutine(const RoutineHandle& r) {
    // Only the flag changes, so this may be called from inside the routine itself or during a pass
    // over m_routines. A running routine goes on to its next suspension, and ResumeRoutines
    // removes the entry later.
    if (auto s = r.State()) s->scheduled = false;
}

void Engine::StopRoutines(Component& owner) {
    for (auto& s : m_routines)
        if (s->owner == &owner) s->scheduled = false;
}

int Engine::ScheduledRoutines(const Component& owner) const {
    int count = 0;
    for (auto& s : m_routines)
        if (s->owner == &owner && s->scheduled && !s->done) ++count;
    return count;
}

void Engine::Resume(const std::shared_ptr<RoutineState>& r) {
    std::shared_ptr<RoutineState> keep = r;  // the routine may drop its last other owner while it runs
    // The running test matters because resuming a coroutine that is not suspended is undefined
    // behaviour, and a routine can reach this function again through code it calls.
    if (!r->scheduled || r->done || r->running || !r->handle) return;
    r->running = true;
    Component* owner = r->owner;
    ++m_callDepth;
    r->handle.resume();
    --m_callDepth;
    r->running = false;
    // The routine's exception is kept in its promise rather than thrown out of resume, so it is
    // rethrown here just to be read and reported.
    if (auto err = r->handle.promise().error) {
        r->handle.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            ReportException(owner, ex.what());
        } catch (...) {
            ReportException(owner, "unknown exception in a routine");
        }
    }
    if (r->handle.done()) {
        r->done = true;
        r->scheduled = false;
        // Whoever waits on a finished child goes on in the same call, without losing a frame. With
        // no parent set, the first routine found waiting on it is resumed; further ones are picked
        // up by the next ResumeRoutines, as Ready accepts a finished child in every phase.
        if (auto parent = r->parent.lock())
            Resume(parent);
        else
            for (auto& other : m_routines)
                if (other->wait.kind == WaitKind::Child && other->wait.child == r) {
                    Resume(other);
                    break;
                }
    }
    if (m_callDepth == 0 && !m_pendingLoads.empty()) ProcessLoads();
}

bool Engine::Ready(const RoutineState& r, WaitKind phase) const {
    // The sinceFrame tests keep a wait from ending in the frame it began: a wait of 0 seconds
    // begun in frame 10 ends in frame 11 at the earliest. GameSeconds follows game time and so
    // stands still in a pause, while RealSeconds runs on. An Until without a predicate counts as
    // met.
    const WaitRequest& w = r.wait;
    switch (w.kind) {
        case WaitKind::Frame:
            return phase == WaitKind::Frame && m_time.frame > w.sinceFrame;
        case WaitKind::GameSeconds:
            return phase == WaitKind::Frame && m_time.frame > w.sinceFrame && m_time.gameTime >= w.until;
        case WaitKind::RealSeconds:
            return phase == WaitKind::Frame && m_time.frame > w.sinceFrame && m_time.unscaledTime >= w.until;
        case WaitKind::FrameEnd:
            return phase == WaitKind::FrameEnd;
        case WaitKind::PhysicsStep:
            return phase == WaitKind::PhysicsStep && m_physicsSteps > w.sincePhysicsStep;
        case WaitKind::Until:
            return phase == WaitKind::Frame && m_time.frame > w.sinceFrame && (!w.predicate || w.predicate());
        case WaitKind::Child:
            return !w.child || w.child->done;
    }
    return false;
}

void Engine::ResumeRoutines(WaitKind phase) {
    std::erase_if(m_routines, [](auto& s) { return !s->scheduled || s->done || !s->owner; });
    // Resuming can start routines and grow m_routines, so a copy is walked and new ones wait for a
    // later pass. Each entry is tested again below because an earlier routine may have stopped it
    // or destroyed its owner.
    auto snapshot = m_routines;
    for (auto& r : snapshot) {
        if (!r->scheduled || r->done || !r->owner) continue;
        bool ready = false;
        // A predicate is game code and may throw; the routine then stays scheduled and is asked
        // again in the next frame.
        try {
            ready = Ready(*r, phase);
        } catch (const std::exception& ex) {
            ReportException(r->owner, ex.what());
        }
        if (ready) Resume(r);
    }
}

// ---------------------------------------------------------------- delayed calls

CallId Engine::AddCall(Component& owner, std::function<void()> fn, float delay, float period) {
    CallId id = m_nextCall++;
    // A negative delay counts as zero. A period of zero or less means a single call, and a null
    // owner marks an entry as cancelled.
    m_calls.push_back({id, &owner, std::move(fn), m_time.gameTime + std::max(0.0f, delay), period});
    return id;
}

void Engine::CancelCall(CallId id) {
    // The entry is only marked, since a call may cancel itself or others while RunCalls is
    // indexing the vector; RunCalls erases marked entries at its end.
    for (auto& c : m_calls)
        if (c.id == id) c.owner = nullptr;
}

void Engine::CancelCalls(Component& owner) {
    for (auto& c : m_calls)
        if (c.owner == &owner) c.owner = nullptr;
}

void Engine::RunCalls() {
    const double now = m_time.gameTime;
    // The count is taken once, so calls added by a call wait for the next frame even with no
    // delay.
    const size_t count = m_calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_calls[i].owner || m_calls[i].due > now) continue;
        Component* owner = m_calls[i].owner;
        auto fn = m_calls[i].fn;  // the call may add calls and move the vector
        // Missed periods are not made up one by one. With a period of 1 and due at 10, running at
        // 10.2 gives 11, while running at 13.5 gives 13.5: one more call in the next frame, then
        // every second again.
        if (m_calls[i].period > 0)
            m_calls[i].due += std::max<double>(m_calls[i].period, now - m_calls[i].due);
        else
            m_calls[i].owner = nullptr;
        Guarded(*owner, fn);
    }
    std::erase_if(m_calls, [](const DelayedCall& c) { return !c.owner; });
}

// ---------------------------------------------------------------- destruction

static void MarkTree(SceneObject& o, std::vector<Object*>& marked) {
    // An object comes before its components and a parent before its children, so DestroyNow calls
    // OnDestroy from the top of the tree down.
    marked.push_back(&o);
    for (auto& c : o.Components()) marked.push_back(c.get());
    for (SceneObject* child : o.Children()) MarkTree(*child, marked);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // Due in game time, so a pause holds it back. The Ref lets FlushDestroyed drop the entry
        // if the object has gone before then.
        m_timedDestroys.push_back({Ref<SceneObject>(object), m_time.gameTime + delaySeconds});
        return;
    }
    if (object.IsDestroying()) return;
    object.MarkDestroying();
    m_toDestroy.emplace_back(static_cast<Object&>(object));
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroying()) return;
    component.MarkDestroying();
    if (component.m_owner) component.m_owner->MarkHierarchyChanged();  // a component being destroyed is not found
    m_toDestroy.emplace_back(static_cast<Object&>(component));
}

// Skips the queue, so callbacks run inside this call and the object is freed before it returns;
// the caller must not use the reference afterwards.
void Engine::DestroyImmediate(SceneObject& object) { DestroyNow(object); }
void Engine::DestroyImmediate(Component& component) { DestroyNow(component); }

void Engine::FlushDestroyed() {
    for (auto& td : m_timedDestroys)
        if (td.due <= m_time.gameTime)
            if (SceneObject* o = td.target.TryGet()) Destroy(*o);
    std::erase_if(m_timedDestroys, [&](const TimedDestroy& td) { return td.due <= m_time.gameTime || !td.target; });
    // OnDisable and OnDestroy may ask for more destruction, which the next round handles. After 16
    // rounds the rest waits for the next flush, so objects that keep creating and destroying
    // others cannot hang the frame.
    for (int guard = 0; guard < 16 && !m_toDestroy.empty(); ++guard) {
        auto list = std::move(m_toDestroy);
        m_toDestroy.clear();
        for (auto& r : list) {
            Object* o = r.TryGet();
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                DestroyNow(*so);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(*c);
        }
    }
}

void Engine::DestroyNow(Component& c) {
    c.MarkDestroying();
    StopRoutines(c);
    DeactivateComponent(c);
    // OnDestroy pairs with OnCreate: a component whose object was never active gets neither.
    if (c.m_created) Guarded(c, [&] { c.OnDestroy(); });
    CancelCalls(c);
    for (auto& s : m_routines)
        if (s->owner == &c) s->owner = nullptr;
    Unregister(c);
    c.Expire();
    // Read before the erase below, which frees the component; c must not be touched after that.
    SceneObject* owner = c.m_owner;
    auto& comps = owner->m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
    ++owner->m_componentsVersion;
    owner->MarkHierarchyChanged();
}

void Engine::DestroyNow(SceneObject& object) {
    Ref<SceneObject> self(object);
    if (object.ActiveSelf() && object.ActiveInHierarchy()) object.SetActive(false);
    // Deactivating runs OnDisable, which may itself destroy this object; going on would then use
    // freed memory.
    if (!self) return;
    std::vector<Object*> tree;
    MarkTree(object, tree);
    std::vector<Ref<Object>> refs;
    // The whole tree is marked before the first OnDestroy, so a callback that asks about any part
    // of it sees it as being destroyed.
    for (Object* o : tree) {
        o->MarkDestroying();
        refs.emplace_back(*o);
    }
    object.MarkHierarchyChanged();
    // Every OnDestroy runs before anything in the tree is freed, so a component can still reach
    // its siblings, parent and children from there.
    for (auto& r : refs)
        if (auto* c = dynamic_cast<Component*>(r.TryGet())) {
            StopRoutines(*c);
            DeactivateComponent(*c);
            if (c->m_created) Guarded(*c, [&] { c->OnDestroy(); });
        }
    if (!self) return;
    // A separate pass after all callbacks, so calls added by a late OnDestroy are cancelled too,
    // and no list keeps a raw pointer to a component about to be freed.
    for (auto& r : refs)
        if (auto* c = dynamic_cast<Component*>(r.TryGet())) {
            CancelCalls(*c);
            for (auto& s : m_routines)
                if (s->owner == c) s->owner = nullptr;
            Unregister(*c);
        }
    for (auto& r : refs)
        if (Object* o = r.TryGet()) o->Expire();
    // Ownership is taken from the parent, or from the scene for a root, and ends with the reset.
    std::unique_ptr<SceneObject> owned =
        object.m_parent ? object.m_parent->ReleaseChild(object) : object.m_scene->Release(object);
    owned.reset();
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { m_builders[std::move(name)] = std::move(builder); }

void Engine::LoadScene(const std::string& name, LoadMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it is not registered", name);
        return;
    }
    m_pendingLoads.push_back({name, mode, nullptr});
    // Outside game code the scene is loaded before this returns; inside it, the load waits for the
    // outermost call to finish, so the caller's own object is not destroyed under it.
    if (m_callDepth == 0) ProcessLoads();
}

std::shared_ptr<LoadOperation> Engine::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<LoadOperation>();
    op->m_scene = name;
    op->m_mode = mode;
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it is not registered", name);
        op->m_done = true;
        op->m_progress = 1;
        return op;
    }
    op->m_framesLeft = 3;
    m_asyncLoads.push_back(op);
    return op;
}

void Engine::ProcessLoads() {
    while (!m_pendingLoads.empty()) {
        // Copied and removed before loading, since callbacks during the load can queue more loads
        // or enter ProcessLoads again, which must not find this one still waiting.
        PendingLoad load = m_pendingLoads.front();
        m_pendingLoads.erase(m_pendingLoads.begin());
        DoLoad(load);
    }
}

void Engine::UnloadNow(Scene& scene) {
    // Subscribers and modules are told while the objects still exist, so they can let go of them.
    // The roots then go last to first, and the list is read afresh each time because callbacks may
    // change it.
    SceneUnloaded.Raise(scene);
    for (auto& m : m_modules) m->OnSceneUnloading(scene);
    while (!scene.m_roots.empty()) DestroyNow(*scene.m_roots.back());
    scene.m_loaded = false;
}

void Engine::DoLoad(const PendingLoad& load) {
    if (load.mode == LoadMode::Single) {
        // The old scenes leave m_scenes before they are unloaded, so searches made from OnDestroy
        // do not find objects in them.
        auto scenes = std::move(m_scenes);
        m_scenes.clear();
        m_active = nullptr;
        for (auto& s : scenes) UnloadNow(*s);
        m_time.levelStart = m_time.gameTime;
    }
    Scene& scene = CreateScene(load.name);
    if (load.mode == LoadMode::Single || !m_active) m_active = &scene;
    {
        Scene* previous = m_active;
        m_active = &scene;  // objects the builder creates land in the new scene
        // Ends with this block, after an Additive load has restored the previous active scene.
        // Objects made by the builder therefore land in the new scene, but those made from
        // OnCreate or OnEnable land in the previous one. These callbacks run before SceneLoaded is
        // raised.
        Hold hold(*this);
        m_builders[load.name](scene);
        if (load.mode == LoadMode::Additive) m_active = previous;
    }
    scene.m_loaded = true;
    if (load.op) {
        load.op->m_progress = 1;
        load.op->m_done = true;
    }
    Log::Info("scene {} loaded", scene.Name());
    SceneLoaded.Raise(scene);
}

Scene& Engine::CreateScene(const std::string& name) {
    m_scenes.push_back(std::make_unique<Scene>(name, m_nextSceneHandle++));
    return *m_scenes.back();
}

// Made on first use and kept out of m_scenes, so tag searches and LoadedScenes pass it by and
// scene loads do not unload it.
Scene& Engine::DormantScene() {
    if (!m_dormant) {
        m_dormant = std::make_unique<Scene>("Prototypes", -1);
        m_dormant->m_dormant = true;
    }
    return *m_dormant;
}

void Engine::UnloadScene(const std::string& name) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s->Name() == name; });
    if (it == m_scenes.end()) return;
    std::unique_ptr<Scene> scene = std::move(*it);
    m_scenes.erase(it);
    // The oldest remaining scene takes over. With none left the pointer is null, and ActiveScene
    // makes an empty scene when next asked.
    if (m_active == scene.get()) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    UnloadNow(*scene);
}

Scene& Engine::ActiveScene() {
    if (!m_active) {
        if (m_scenes.empty()) CreateScene("Untitled").m_loaded = true;
        m_active = m_scenes.front().get();
    }
    return *m_active;
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : m_scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_scenes) out.push_back(s.get());
    return out;
}

std::vector<Scene*> Engine::SearchOrder() const {
    std::vector<Scene*> out = LoadedScenes();
    // The persistent scene comes last, so FindWithTag prefers a match in a loaded scene.
    out.push_back(m_persistent.get());
    return out;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    // The whole tree moves: passing a child takes its root and everything under it along.
    SceneObject& root = object.Root();
    if (&root.OwnerScene() == m_persistent.get()) return;
    auto owned = root.m_scene->Release(root);
    if (!owned) return;
    owned->SetSceneRecursive(m_persistent.get());
    m_persistent->Adopt(std::move(owned));
}

SceneObject& Engine::CreateObject(std::string name, const Vec3& position) {
    return ActiveScene().CreateRoot(std::move(name), position);
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

static void CollectTagged(SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out) {
    // An inactive object hides its whole subtree from the search.
    if (!o.ActiveInHierarchy()) return;
    if (o.CompareTag(tag)) out.push_back(&o);
    for (SceneObject* c : o.Children()) CollectTagged(*c, tag, out);
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : SearchOrder())
        for (SceneObject* r : s->Roots()) CollectTagged(*r, tag, out);
    return out;
}

void Engine::Shutdown() {
    if (m_shutDown) return;
    // Dropped first, or the first callback to return during the unloading would start a queued
    // load.
    m_pendingLoads.clear();
    auto scenes = std::move(m_scenes);
    m_scenes.clear();
    m_active = nullptr;
    // Scenes are unloaded newest first and the persistent one last, so its objects are still there
    // for the OnDestroy of all others.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) UnloadNow(**it);
    UnloadNow(*m_persistent);
    FlushDestroyed();
    m_routines.clear();
    m_calls.clear();
    m_shutDown = true;
}

}  // namespace engine
