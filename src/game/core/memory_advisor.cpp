/*
 * Turns the free system memory into one of three states and tells listeners when that state
 * changes. The limits come from a comma-separated text, read on registration and again once the
 * remote config loads; calculateForAndroid then measures, classifies, raises the event and stores
 * the result. One shared advisor outlives scene loads, and the dialog subscribes to its event to
 * open a panel.
 */
#include "game/core/memory_advisor.h"

#include <charconv>
#include <type_traits>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/services/remote_config_manager.h"

namespace Tiverlund::Quality {

namespace {
engine::Ref<MemoryAdvisor> g_instance;
constexpr int64_t kMegabyte = 1024 * 1024;

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    // For a blank text both searches give npos; returning here keeps substr from getting that as
    // its start, which would throw.
    return a == std::string::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}
}  // namespace

const char* NameOf(MemoryAdvisor::MemoryState state) {
    switch (state) {
        case MemoryAdvisor::MemoryState::OK:
            return "OK";
        case MemoryAdvisor::MemoryState::ApproachingLimit:
            return "ApproachingLimit";
        case MemoryAdvisor::MemoryState::Critical:
            return "Critical";
    }
    return "";
}

// The event is a function-local static and not part of the advisor, so listeners can subscribe
// before one exists and stay subscribed if it is replaced. Only the static reset clears them all.
MemoryAdvisor::MemoryStateChanged& MemoryAdvisor::OnMemoryStateChanged() {
    static MemoryStateChanged changed;
    return changed;
}

MemoryAdvisor& MemoryAdvisor::Instance() {
    if (auto* live = g_instance.TryGet()) return *live;
    auto& engine = engine::Engine::Current();
    auto* advisor = engine.FindObjectOfType<MemoryAdvisor>();
    if (!advisor) advisor = &engine.CreateObject("MemoryAdvisor").Add<MemoryAdvisor>();
    // Whichever comes first, this call or OnCreate, does the registration; m_registered makes the
    // other return at once.
    advisor->Register();
    return *g_instance;
}

void MemoryAdvisor::Register() {
    if (g_instance && g_instance != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (m_registered) return;
    m_registered = true;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] {
            g_instance = nullptr;
            OnMemoryStateChanged().Clear();
        });
    }
    g_instance = this;
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
    auto* remote = RemoteData::RemoteConfigManager::TryInstance();
    // Without a remote config manager the built-in text "0.1,100,0.12,150" applies, so a field's
    // own default, such as 400 for criticalRamMB, lasts only while its part cannot be read.
    ReadLimits(remote ? remote->GetStringValue(RemoteData::RemoteConfigParameterName::MemAdvisorMB) : MemAdvisorMB);
}

void MemoryAdvisor::OnStart() {
    RemoteData::RemoteConfigManager::AddListener(*this, &MemoryAdvisor::OnRemoteConfigLoad);
    calculateForAndroid();
}

void MemoryAdvisor::OnDestroy() {
    RemoteData::RemoteConfigManager::RemoveListener(*this, &MemoryAdvisor::OnRemoteConfigLoad);
    if (g_instance == this) g_instance = nullptr;
}

void MemoryAdvisor::OnRemoteConfigLoad(bool, int) {
    RemoteData::RemoteConfigManager::RemoveListener(*this, &MemoryAdvisor::OnRemoteConfigLoad);
    ReadLimits(RemoteData::RemoteConfigManager::Instance().GetStringValue(
        RemoteData::RemoteConfigParameterName::MemAdvisorMB));
    calculateForAndroid();
}

void MemoryAdvisor::ReadLimits(const std::string& text) {
    std::vector<std::string> parts;
    std::string all = Trim(text);
    size_t start = 0;
    // Empty parts are kept so that positions hold: "0.1,,0.12" gives three parts, and
    // criticalRamMB and nearCriticalRamMB keep their values, each with a warning.
    for (;;) {
        size_t comma = all.find(',', start);
        parts.push_back(
            Trim(std::string_view(all).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    auto read = [&](size_t i, auto& into) {
        std::remove_reference_t<decltype(into)> v;
        const std::string* p = i < parts.size() ? &parts[i] : nullptr;
        auto r = p ? std::from_chars(p->data(), p->data() + p->size(), v) : std::from_chars_result{};
        // The whole part has to be a number. For an integer limit "100.5" stops at the dot, r.ptr
        // falls short of the end and the limit is left alone.
        if (p && !p->empty() && r.ec == std::errc() && r.ptr == p->data() + p->size())
            into = v;
        else
            engine::Log::Warning("MemoryAdvisor: cannot read limit {} of \"{}\"", i + 1, text);
    };
    read(0, criticalHeap);
    read(1, criticalRamMB);
    read(2, nearCriticalHeap);
    read(3, nearCriticalRamMB);
}

MemoryAdvisor::MemoryState MemoryAdvisor::Classify(int64_t heapMax, int64_t heapUsed, int64_t availBytes) const {
    // heapMax is a divisor and must be above zero.
    double heapFree = 1.0 - static_cast<double>(heapUsed) / static_cast<double>(heapMax);
    int64_t availMb = availBytes / kMegabyte;
    // Free memory must also cover the unused rest of the heap. With a 256 MB heap, nothing used
    // and a RAM limit of 100, 200 MB available is still Critical because 200 is below 256.
    if (heapFree < criticalHeap || availBytes < heapMax - heapUsed || availMb < criticalRamMB)
        return MemoryState::Critical;
    if (heapFree < nearCriticalHeap || availMb < nearCriticalRamMB) return MemoryState::ApproachingLimit;
    return MemoryState::OK;
}

void MemoryAdvisor::calculateForAndroid() {
    // No managed heap of its own here: a nominal one with nothing used, against the system's real free memory.
    int64_t avail = m_avlRamMb * kMegabyte;
    // With no platform the last known figure stands in, 1500 MB at the start.
    if (auto* platform = engine::Platform::TryCurrent()) avail = platform->AvailableMemoryMB() * kMegabyte;
    m_avlRamMb = avail / kMegabyte;
    MemoryState next = Classify(kNominalHeapBytes, 0, avail);
    // A change that nobody listens to is still stored below, so a later subscriber hears only of
    // the next change.
    if (next != m_memoryState && OnMemoryStateChanged().Count() > 0) {
        if (next != MemoryState::OK) engine::Log::Error("aaa memState={}", NameOf(m_memoryState));
        OnMemoryStateChanged().Raise(next, avail);
    }
    // Stored after the event, so listeners must take the new state from their argument;
    // GetMemoryState(false) still gives them the old one.
    m_memoryState = next;
}

MemoryAdvisor::MemoryState MemoryAdvisor::GetMemoryState(bool recalculate) {
    if (recalculate) calculateForAndroid();
    return m_memoryState;
}

int64_t MemoryAdvisor::AvailableRamMb() {
    calculateForAndroid();
    return m_avlRamMb;
}

}  // namespace Tiverlund::Quality

namespace Tiverlund::Quality {

void MemoryAdvisorDialog::OnEnable() {
    // Called for its effect: subscribing reaches only the static event and would not create an
    // advisor to raise it.
    MemoryAdvisor::Instance();
    MemoryAdvisor::AddOnMemoryStateChanged(*this, &MemoryAdvisorDialog::OnMemoryState);
}

void MemoryAdvisorDialog::OnDisable() {
    MemoryAdvisor::RemoveOnMemoryStateChanged(*this, &MemoryAdvisorDialog::OnMemoryState);
}

void MemoryAdvisorDialog::OnMemoryState(MemoryAdvisor::MemoryState state, int64_t) {
    if (state != MemoryAdvisor::MemoryState::Critical) return;
    if (auto* p = panel.TryGet()) p->SetActive(true);
}

void MemoryAdvisorDialog::OnOkBtnClicked() {
    if (auto* app = engine::Application::TryCurrent()) app->RequestQuit();
}

}  // namespace Tiverlund::Quality
