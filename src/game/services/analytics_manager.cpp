/*
 * Passes analytics events from one shared manager to the adapter components on its object. The
 * manager is found or created on first use and gathers its adapters in Setup. The cloud adapter
 * waits for the service gate before it switches collection on, and drops events that come earlier.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/services/firebase_initializer.h"

namespace Tiverlund::Analytics {

namespace {
engine::Ref<AnalyticsManager> g_instance;
}

AnalyticsManager& AnalyticsManager::Instance() {
    if (auto* live = g_instance.TryGet()) return *live;
    auto& engine = engine::Engine::Current();
    auto* manager = engine.FindObjectOfType<AnalyticsManager>();
    if (!manager) manager = &engine.CreateObject("AnalyticsManager").Add<AnalyticsManager>();
    // Setup is called here as well as from OnCreate, so the reference is set even if the found
    // manager has not been created yet.
    manager->Setup();
    return *g_instance;
}

void AnalyticsManager::Setup() {
    // The list is rebuilt before the early return below, so a repeated Setup picks up adapters
    // added since the last one.
    m_adapters.clear();
    for (auto* adapter : Owner().GetAll<BaseAnalyticsAdapter>()) m_adapters.emplace_back(adapter);
    // The newest manager wins: the older one's whole object goes, adapters included.
    if (auto* older = g_instance.TryGet(); older && older != this) engine::Engine::Current().Destroy(older->Owner());
    if (m_isAwakeDone) return;
    // Function-wide and untouched by the reset, so the hook is registered once however many
    // managers follow.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] { g_instance = nullptr; });
    }
    g_instance = this;
    m_isAwakeDone = true;
}

void AnalyticsManager::OnDestroy() {
    // An older manager may be destroyed after a newer one took its place; the check keeps it from
    // clearing the newer reference.
    if (g_instance == this) g_instance = nullptr;
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) {
    ToAdapters(eventName, valueName, value);
}
void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, int value) {
    ToAdapters(eventName, valueName, value);
}
void AnalyticsManager::SendEvent(const std::string& eventName) { ToAdapters(eventName); }
void AnalyticsManager::SendEvent(const std::string& eventName, const Parameters& parameters) {
    ToAdapters(eventName, parameters);
}

}  // namespace Tiverlund::Analytics

namespace Tiverlund::Analytics::Adapter {

void FirebaseAnalyticsAdapter::OnStart() {
    if (m_inited) return;
    if (FirebaseInitializer::Instance().isInitialized()) {
        InitializeFirebase();
        return;
    }
    // The gate may open after this component is destroyed, so the callback holds a checked
    // reference instead of a bare pointer.
    engine::Ref<FirebaseAnalyticsAdapter> self(this);
    FirebaseInitializer::OnFirebaseInitialize([self] {
        if (auto* live = self.TryGet()) live->InitializeFirebase();
    });
}

void FirebaseAnalyticsAdapter::InitializeFirebase() {
    if (m_inited) return;
    auto& service = Services::DeviceServices::Analytics();
    service.SetCollectionEnabled(true);
    service.SetUserId(Services::DeviceServices::Phone().DeviceId());
    m_inited = true;
}

void FirebaseAnalyticsAdapter::Send(Services::AnalyticsEvent event) {
    if (!m_inited) {
        // The event is lost, not queued for later.
        engine::Log::Error("aaa Tried to send event to FirebaseAnalytics, but firebase did not initialized");
        return;
    }
    Services::DeviceServices::Analytics().LogEvent(std::move(event));
}

void FirebaseAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName,
                                         const std::string& value) {
    // The last flag tells which slot holds the value: text "3" goes as {"3", 0, false}, the number
    // 3 as {{}, 3, true}.
    Send({eventName, {{valueName, value, 0, false}}});
}
void FirebaseAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName, int value) {
    Send({eventName, {{valueName, {}, value, true}}});
}
void FirebaseAnalyticsAdapter::SendEvent(const std::string& eventName) { Send({eventName, {}}); }
void FirebaseAnalyticsAdapter::SendEvent(const std::string& eventName, const Parameters& parameters) {
    Send({eventName, parameters});
}

void FacebookAnalyticsAdapter::Warn() {
    if (AnalyticsEnabled && !inited)
        engine::Log::Warning("Tried to send event to FacebookAnalytics, but did not initialized");
}

}  // namespace Tiverlund::Analytics::Adapter
