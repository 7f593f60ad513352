/*
 * Actions handed to Run wait in a deque behind one mutex, and FrameStep takes them out in order of
 * arrival, at most RunsPerFrame per frame. The first component created becomes the shared instance
 * and outlives scene loads; a later one has its whole object destroyed.
 */
#include "game/core/main_thread_executer.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

namespace {
engine::Ref<MainThreadExecuter> g_instance;
}

MainThreadExecuter* MainThreadExecuter::Instance() { return g_instance.TryGet(); }

void MainThreadExecuter::OnCreate() {
    if (g_instance) {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] { g_instance = nullptr; });
    }
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
    g_instance = this;
}

void MainThreadExecuter::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void MainThreadExecuter::Run(Runnable action) {
    std::lock_guard lock(m_lock);
    m_runnables.push_back(std::move(action));
}

int MainThreadExecuter::Pending() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_runnables.size());
}

void MainThreadExecuter::FrameStep() {
    for (int i = 0; i < RunsPerFrame; ++i) {
        Runnable action;
        {
            // The lock ends with this block, before the action runs, so an action may itself call
            // Run or Pending without deadlocking on the non-recursive mutex.
            std::lock_guard lock(m_lock);
            if (m_runnables.empty()) return;
            action = std::move(m_runnables.front());
            m_runnables.pop_front();
        }
        if (action) action();  // taken off first: a failing action runs only once
    }
}

}  // namespace Game::GlobalComponent
