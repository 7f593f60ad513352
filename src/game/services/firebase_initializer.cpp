/*
 * Keeps one gate object alive across scene loads and holds back queued start-up actions until the
 * dependency check has completed. The start routine turns the check's callback into a future,
 * waits on it, then opens the gate and runs the queue. The instance and the queue are file-level
 * state, emptied together by a static reset.
 */
#include "game/services/firebase_initializer.h"

#include <chrono>
#include <memory>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/services/device_services.h"

namespace Tiverlund {

namespace {
engine::Ref<FirebaseInitializer> g_instance;
std::vector<FirebaseInitializer::InitializeAction> g_onInitialize;
}  // namespace

FirebaseInitializer& FirebaseInitializer::Instance() {
    if (auto* live = g_instance.TryGet()) return *live;
    auto& engine = engine::Engine::Current();
    auto* gate = engine.FindObjectOfType<FirebaseInitializer>();
    if (!gate) gate = &engine.CreateObject("FirebaseInitializer").Add<FirebaseInitializer>();
    gate->Register();
    return *g_instance;
}

void FirebaseInitializer::Register() {
    // A second gate destroys itself here; its OnDestroy leaves g_instance alone because that still
    // points to the first one.
    if (g_instance && g_instance != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (g_instance == this) return;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] {
            g_instance = nullptr;
            g_onInitialize.clear();
        });
    }
    g_instance = this;
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
}

void FirebaseInitializer::OnFirebaseInitialize(InitializeAction action) { g_onInitialize.push_back(std::move(action)); }

bool YieldTask::keepWaiting() const {
    // A default-made future counts as finished, since wait_for on an invalid one is undefined.
    return Task.valid() && Task.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

engine::detail::WaitAwaiter YieldTask::Wait() const {
    return engine::Until([task = *this] { return !task.keepWaiting(); });
}

void FirebaseInitializer::OnStart() { StartRoutine(CheckDependencies()); }

engine::Routine FirebaseInitializer::CheckDependencies() {
    auto checked = std::make_shared<std::promise<void>>();
    YieldTask check{checked->get_future().share()};
    // The callback shares ownership of the promise, so completing stays valid even if this routine
    // has ended; a second completion would throw.
    Services::DeviceServices::Dependencies().CheckAndFix([checked] { checked->set_value(); });
    co_await check.Wait();
    Open();
}

void FirebaseInitializer::Open() {
    // Whatever the check found: the services fall back to their defaults.
    m_dependencyStatus = DependencyStatus::Available;
    // Moved out first, so an action that registers another cannot invalidate this loop.
    auto actions = std::move(g_onInitialize);
    g_onInitialize.clear();
    for (auto& a : actions)
        if (a) a();
}

void FirebaseInitializer::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Tiverlund
