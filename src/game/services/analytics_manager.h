/*
 * Fans each event out from a single manager component to sibling adapter components, which turn it
 * into their own service's form. The manager holds adapters by checked reference and gathers them
 * in Setup, so an adapter has to sit on the same object and be there when Setup runs. Adapters
 * inherit empty handlers and override the shapes they support.
 */
#pragma once
// The analytics front: an event in one of four shapes goes to every adapter on the manager's object. The game
// sends no events yet; the cloud adapter only switches collection on once the service gate opens.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/device_services.h"

namespace Tiverlund::Analytics {

using Parameters = std::vector<Services::AnalyticsParameter>;

class BaseAnalyticsAdapter : public engine::Component {
public:
    // Empty bodies rather than pure ones: a shape that an adapter does not override is silently
    // ignored.
    virtual void SendEvent(const std::string&, const std::string&, const std::string&) {}
    virtual void SendEvent(const std::string&, const std::string&, int) {}
    virtual void SendEvent(const std::string&) {}
    virtual void SendEvent(const std::string&, const Parameters&) {}
};

class AnalyticsManager : public engine::Component {
public:
    static AnalyticsManager& Instance();
    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value);
    void SendEvent(const std::string& eventName, const std::string& valueName, int value);
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const Parameters& parameters);
    // Counts the references gathered by the last Setup, including adapters destroyed since.
    size_t AdapterCount() const { return m_adapters.size(); }

protected:
    void OnCreate() override { Setup(); }
    void OnDestroy() override;

private:
    // The argument types choose the adapter's overload, so the public methods pass their
    // parameters on unchanged. Destroyed adapters are skipped, not removed.
    template <class... A>
    void ToAdapters(const A&... args) {
        for (auto& adapter : m_adapters)
            if (auto* live = adapter.TryGet()) live->SendEvent(args...);
    }
    void Setup();
    std::vector<engine::Ref<BaseAnalyticsAdapter>> m_adapters;
    // Set by the first Setup; later ones refresh the adapter list but do not claim the shared
    // reference again.
    bool m_isAwakeDone = false;
};

}  // namespace Tiverlund::Analytics

namespace Tiverlund::Analytics::Adapter {

class FirebaseAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    static constexpr int AnalyticsEnabled = 1;
    void InitializeFirebase();
    bool Inited() const { return m_inited; }

    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, int value) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;

protected:
    void OnStart() override;

private:
    // The one gate for all four shapes: before initialisation it logs an error and drops the
    // event.
    void Send(Services::AnalyticsEvent event);
    bool m_inited = false;
};

/// A social network's analytics: never initialised here, so it only warns.
class FacebookAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    static inline bool AnalyticsEnabled = true;
    // Shared by the whole class, so one initLogs call silences the warning for every instance.
    static inline bool inited = false;
    static void initLogs() { inited = true; }

    void SendEvent(const std::string&, const std::string&, const std::string&) override { Warn(); }
    void SendEvent(const std::string&, const std::string&, int) override { Warn(); }
    void SendEvent(const std::string&) override { Warn(); }
    using BaseAnalyticsAdapter::SendEvent;

private:
    static void Warn();
};

/// The engine maker's analytics: nothing.
class EngineAnalyticsAdapter : public BaseAnalyticsAdapter {};

}  // namespace Tiverlund::Analytics::Adapter
