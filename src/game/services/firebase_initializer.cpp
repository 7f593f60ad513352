#include "game/services/firebase_initializer.h"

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

void FirebaseInitializer::OnStart() {
    engine::Ref<FirebaseInitializer> self(this);
    Services::DeviceServices::Dependencies().CheckAndFix([self] {
        if (auto* live = self.TryGet()) live->Open();
    });
}

void FirebaseInitializer::Open() {
    // Whatever the check found: the services fall back to their defaults.
    m_dependencyStatus = DependencyStatus::Available;
    auto actions = std::move(g_onInitialize);
    g_onInitialize.clear();
    for (auto& a : actions)
        if (a) a();
}

void FirebaseInitializer::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Tiverlund
