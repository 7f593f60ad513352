#pragma once
// The typed remote parameters with built-in defaults, and the notice that they have been read. The loading
// screen waits for that notice before it opens the menu.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/services/remote_config_parameter.h"

namespace Tiverlund::RemoteData {

class IRemoteConfigService;
namespace Adapters {
class FirebaseRemoteAdapter;
}

class RemoteConfigManager : public engine::Component {
public:
    using RemoteConfigLoadedAction = engine::Event<bool, int>;
    static constexpr int64_t DefaultLongParameter = 1;
    static constexpr double DefaultDoubleParameter = 1.0;
    static constexpr const char* DefaultStringParameter = "";

    RemoteConfigManager();
    ~RemoteConfigManager() override;

    /// The manager; made on first use as a persistent object that starts the fetch at once.
    static RemoteConfigManager& Instance();
    static RemoteConfigManager* TryInstance();

    int64_t GetLongValue(RemoteConfigParameterName name) const;
    double GetDoubleValue(RemoteConfigParameterName name) const;
    std::string GetStringValue(RemoteConfigParameterName name) const;
    bool GetBoolValue(RemoteConfigParameterName name) const;
    const RemoteConfigParameter* GetParameter(RemoteConfigParameterName name) const;
    bool IsLoaded() const { return m_isLoaded; }

    /// Called at once when the values are loaded already, and after every later read.
    template <class C>
    static void AddListener(C& owner, void (C::*member)(bool, int)) {
        Loaded().Add(owner, member);
        if (auto* m = TryInstance(); m && m->IsLoaded()) {
            auto [updated, tries] = m->AdapterState();
            (owner.*member)(updated, tries);
        }
    }
    template <class C>
    static void RemoveListener(C& owner, void (C::*member)(bool, int)) {
        Loaded().Remove(owner, member);
    }
    /// The table's defaults as texts, keyed by the service's keys.
    std::map<std::string, std::string> DefaultValues() const;

protected:
    void OnCreate() override { Setup(); }
    void OnDestroy() override;

private:
    friend class Adapters::FirebaseRemoteAdapter;
    static RemoteConfigLoadedAction& Loaded();
    void Setup();
    void OnRemoteConfigLoaded(bool isUpdatedValues, int tryCount);
    void ReadConfig();
    std::pair<bool, int> AdapterState() const;

    std::vector<RemoteConfigParameter> m_parameters;
    std::shared_ptr<Adapters::FirebaseRemoteAdapter> m_configLoader;
    bool m_isLoaded = false;
    bool m_isAwakeDone = false;
};

namespace Adapters {

/// Sets the defaults, fetches, reports 0.5 s after each fetch and retries every 40 s until one succeeds.
class FirebaseRemoteAdapter : public std::enable_shared_from_this<FirebaseRemoteAdapter> {
public:
    static constexpr float kFallbackDelay = 35;          ///< s of real time before the loaded notice comes anyway
    static constexpr float kCriticalFallbackDelay = 10;  ///< s, the same at critical memory
    static constexpr float kReportDelay = 0.5f;          ///< s after a fetch report
    static constexpr float kRetryDelay = 40;             ///< s before a failed fetch is tried again

    using Callback = std::function<void(bool, int)>;
    explicit FirebaseRemoteAdapter(std::unique_ptr<IRemoteConfigService> service);
    ~FirebaseRemoteAdapter();

    void StartLoadRemoteConfig(std::map<std::string, std::string> defaults, Callback callback);
    void InitializeFirebase();
    void FetchData();
    void FetchComplete();
    void TryAgainToLoad();
    void ReadConfig(std::vector<RemoteConfigParameter>& table);
    static bool InvariantParseDouble(std::string text, double& out);
    bool IsUpdatedValues() const { return m_isUpdatedValues; }
    int TryCount() const { return m_tryCount; }
    bool IsInitialized() const { return m_isInisialized; }

private:
    static void log(const std::string& text);
    void Report();

    std::unique_ptr<IRemoteConfigService> m_service;
    std::map<std::string, std::string> m_defaultValues;
    Callback m_onRemoteConfigLoaded;
    bool m_isInisialized = false;
    bool m_onceActionFired = false;
    bool m_isUpdatedValues = false;
    int m_tryCount = 0;
};

}  // namespace Adapters
}  // namespace Tiverlund::RemoteData
