#pragma once
// The outside services of the start-up components as small interfaces, each with a local implementation that
// opens no socket. Completions always come later through the real-time queue, never inside the call.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Tiverlund::Services {

using Error = std::optional<std::string>;  ///< none on success
using DataMap = std::map<std::string, std::string>;

/// The service family's dependency check.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    /// Always completes, also when dependencies are missing.
    virtual void CheckAndFix(std::function<void()> done) = 0;
};

// ----------------------------------------------------------------------------------------------- consent

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void Update(const ConsentRequestParameters& parameters, std::function<void(Error)> done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(std::function<void(bool loaded, Error)> done) = 0;
    virtual ConsentStatus Status() const = 0;
    /// Shows the loaded form; `dismissed` runs once the player has answered or closed it.
    virtual void ShowForm(std::function<void(Error)> dismissed) = 0;
};

/// The game's own privacy panel is the consent form: its stored answer ends Required, and a form shown
/// before that answer is dismissed when the player gives it.
class LocalConsentService : public IConsentService {
public:
    void Update(const ConsentRequestParameters& parameters, std::function<void(Error)> done) override;
    bool IsFormAvailable() const override { return m_updated; }
    void LoadForm(std::function<void(bool, Error)> done) override;
    ConsentStatus Status() const override;
    void ShowForm(std::function<void(Error)> dismissed) override;
    /// The privacy panel's answer arrived; dismisses a shown form.
    void Answered();

private:
    bool m_updated = false;
    std::function<void(Error)> m_dismissed;
};

// ----------------------------------------------------------------------------------------------- push

/// Push messages: the handlers run on the service's own thread.
class IPushService {
public:
    using MessageHandler = std::function<void(const DataMap&)>;
    using TokenHandler = std::function<void(const std::string&)>;
    virtual ~IPushService() = default;
    virtual void EnableRegistration() = 0;
    virtual int Subscribe(MessageHandler onMessage, TokenHandler onToken) = 0;
    virtual void Unsubscribe(int subscription) = 0;
};

/// Messages come from an inbox folder in the player's data folder: each file is one message, a JSON object
/// of text members, delivered once and then removed. A worker thread watches the folder.
class LocalPushService : public IPushService {
public:
    static constexpr const char* InboxFolder = "inbox";
    static constexpr int PollMillis = 250;  ///< ms between looks into the inbox

    explicit LocalPushService(std::string inboxDir) : m_inbox(std::move(inboxDir)) {}
    ~LocalPushService() override;
    void EnableRegistration() override;
    int Subscribe(MessageHandler onMessage, TokenHandler onToken) override;
    void Unsubscribe(int subscription) override;
    /// Hands a message to every subscriber on the calling thread, as the worker does.
    void Deliver(const DataMap& message);
    /// Reads, removes and delivers every message in the inbox; a damaged one is logged and removed.
    void DrainInbox();
    /// A message file's members; none when it is not an object of plain members.
    static std::optional<DataMap> ParseMessage(const std::string& text);

private:
    void Watch();
    std::string m_inbox;
    std::mutex m_lock;
    std::mutex m_drainLock;
    std::map<int, std::pair<MessageHandler, TokenHandler>> m_subscribers;
    int m_nextId = 1;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
};

// ----------------------------------------------------------------------------------------------- analytics

struct AnalyticsParameter {
    std::string Name;
    std::string Text;  ///< used when `IsNumber` is false
    int64_t Number = 0;
    bool IsNumber = false;
};

struct AnalyticsEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(AnalyticsEvent event) = 0;
};

/// Keeps the events in memory, for no one but tests and a debugging eye on the log.
class LocalAnalyticsSink : public IAnalyticsService {
public:
    void SetCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void SetUserId(const std::string& id) override { UserId = id; }
    void LogEvent(AnalyticsEvent event) override;

    bool CollectionEnabled = false;
    std::string UserId;
    std::vector<AnalyticsEvent> Events;
};

// ----------------------------------------------------------------------------------------------- phone

/// The screen the device runs the game in, as its start-up plugin is handed it.
struct Activity {
    std::string Name = "Skywarden";
};

/// The device's start-up plugin: it hears the scenes loaded, the handler and wait time, and when the game may
/// be closed. This machine's plugin only records what it hears; it never ends the game.
class StartupInitializer {
public:
    /// The plugin of the device (made with the phone bridge).
    static StartupInitializer& getInstance(const Activity& activity);
    void CurrentLoadedScene(const Activity& activity, const std::string& scene, const std::string& loadedLevel,
                            const std::string& unlockedLevels);
    void SetHandler(const Activity& activity);
    void updateWaitTime(int64_t millis);
    void ReadyToClose(const Activity& activity, int64_t millis);
    void CancelToClose(const Activity& activity);

    // What it was told.
    std::vector<std::string> LoadedScenes;
    int SetHandlerCalls = 0;
    std::optional<int64_t> WaitTimeMillis;
    std::optional<int64_t> ReadyToCloseMillis;
    int CancelToCloseCalls = 0;
};

class IPhoneBridge {
public:
    static constexpr int PermissionGranted = 0;
    static constexpr int PermissionDenied = -1;
    virtual ~IPhoneBridge() = default;
    virtual std::string SimCountry() const = 0;      ///< may be empty
    virtual std::string NetworkCountry() const = 0;  ///< may be empty
    virtual std::string OperatingSystem() const = 0;
    virtual int CheckNotificationPermission() const = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual std::string DeviceId() = 0;
    /// Opens http and https addresses only; false for anything else.
    virtual bool OpenLink(const std::string& url) = 0;
    virtual Activity CurrentActivity() const { return {}; }
    virtual StartupInitializer& StartupPlugin() = 0;
};

class LocalPhoneBridge : public IPhoneBridge {
public:
    static constexpr const char* DeviceIdKey = "DeviceInstallId";

    /// A desktop has no SIM and no mobile network: both countries are the one of the user's locale.
    LocalPhoneBridge();

    std::string SimCountry() const override { return SimCountryCode; }
    std::string NetworkCountry() const override { return NetworkCountryCode; }
    std::string OperatingSystem() const override { return OperatingSystemText; }
    int CheckNotificationPermission() const override { return m_permission; }
    void RequestNotificationPermission() override;
    /// A random id made at the first ask and kept in the device preferences: never the machine's own.
    std::string DeviceId() override;
    bool OpenLink(const std::string& url) override;
    StartupInitializer& StartupPlugin() override { return m_plugin; }

    std::string SimCountryCode;
    std::string NetworkCountryCode;
    std::string OperatingSystemText = "Desktop OS";
    int PermissionRequests = 0;

private:
    int m_permission = PermissionGranted;  ///< a desktop asks nobody
    StartupInitializer m_plugin;
};

// ----------------------------------------------------------------------------------------------- registry

/// The services of this run: local ones made on first use, or those a test installs before.
class DeviceServices {
public:
    static IDependencyCheck& Dependencies();
    static IConsentService& Consent();
    static IPushService& Push();
    static IAnalyticsService& Analytics();
    static IPhoneBridge& Phone();
    /// The privacy panel has been answered: the local consent form closes.
    static void PrivacyAnswered();

    static void Use(std::unique_ptr<IDependencyCheck> service);
    static void Use(std::unique_ptr<IConsentService> service);
    static void Use(std::unique_ptr<IPushService> service);
    static void Use(std::unique_ptr<IAnalyticsService> service);
    static void Use(std::unique_ptr<IPhoneBridge> service);
};

}  // namespace Tiverlund::Services
