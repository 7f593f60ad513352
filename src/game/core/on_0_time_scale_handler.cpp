/*
 * Runs queued actions after a delay measured on the unscaled clock. Run appends entries under the
 * lock; FrameStep walks the list, gives a new entry its due time, and calls and removes those
 * whose time has passed. The first handler to register becomes the shared instance, and a later
 * one destroys itself.
 */
#include "game/core/on_0_time_scale_handler.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Tiverlund::Quality {

namespace {
engine::Ref<On0TimeScaleHandler> g_instance;
bool g_awakeDone = false;
}  // namespace

On0TimeScaleHandler& On0TimeScaleHandler::Instance() {
    if (auto* live = g_instance.TryGet()) return *live;
    auto& engine = engine::Engine::Current();
    On0TimeScaleHandler* handler = engine.FindObjectOfType<On0TimeScaleHandler>();
    if (!handler) handler = &engine.CreateObject("On0TimeScaleHandler").Add<On0TimeScaleHandler>();
    handler->Register();
    return *g_instance;
}

void On0TimeScaleHandler::Register() {
    if (g_instance && g_instance != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (g_awakeDone && g_instance == this) return;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] {
            g_instance = nullptr;
            g_awakeDone = false;
        });
    }
    g_awakeDone = true;
    g_instance = this;
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
}

void On0TimeScaleHandler::OnDestroy() {
    if (g_instance == this) {
        g_instance = nullptr;
        g_awakeDone = false;
    }
}

void On0TimeScaleHandler::Run(float delaySeconds, std::function<void()> action) {
    Run(TimeScaleHandlerData(delaySeconds, std::move(action)));
}
void On0TimeScaleHandler::Run(std::function<void()> action) {
    TimeScaleHandlerData entry;
    entry.action = std::move(action);
    Run(std::move(entry));
}
void On0TimeScaleHandler::Run(TimeScaleHandlerData entry) {
    std::lock_guard lock(m_lock);
    m_runnables.push_back(std::move(entry));
}

int On0TimeScaleHandler::Pending() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_runnables.size());
}

void On0TimeScaleHandler::FrameStep() {
    size_t n;
    {
        std::lock_guard lock(m_lock);
        n = m_runnables.size();
    }
    // After a removal the walk moves on, so the entry behind a removed one waits for the next frame.
    for (size_t i = 0; i < n; ++i) {
        std::function<void()> action;
        {
            std::lock_guard lock(m_lock);
            if (i >= m_runnables.size()) break;
            auto& entry = m_runnables[i];
            auto now = static_cast<float>(engine::Time::UnscaledTime());
            // The delay counts from the first step that sees the entry, not from the call to Run.
            // At 20 s a delay of 3 gives 23, while kNoDelay gives 10, already past, so the action
            // runs in this same step.
            if (entry.inisialTime == TimeScaleHandlerData::kUnseen) entry.inisialTime = now + entry.remainingTime;
            if (!(now > entry.inisialTime)) continue;
            // Moved out under the lock but called after it ends, so the action may queue more
            // through Run. The emptied entry keeps its slot meanwhile, and since Run only appends,
            // index i still names it at the erase.
            action = std::move(entry.action);
            entry.action = nullptr;
        }
        if (action) action();
        std::lock_guard lock(m_lock);
        if (i < m_runnables.size()) m_runnables.erase(m_runnables.begin() + static_cast<long>(i));
        // With A, B and C all due, A goes at index 0, C has moved to index 1 and runs next, and B
        // waits.
        n = m_runnables.size();
    }
}

}  // namespace Tiverlund::Quality
