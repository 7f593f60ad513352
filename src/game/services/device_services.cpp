#include "game/services/device_services.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/core/json_value.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/ids_and_constants.h"

namespace Tiverlund::Services {

namespace {

using Tiverlund::Quality::On0TimeScaleHandler;

/// Completions of the local services: later, on the main thread.
void Later(std::function<void()> action) { On0TimeScaleHandler::Instance().Run(std::move(action)); }

// Has nothing to check: it reports done, but deferred like the other local completions.
class LocalDependencyCheck : public IDependencyCheck {
public:
    void CheckAndFix(std::function<void()> done) override { Later(std::move(done)); }
};

std::string DataDir() {
    auto* platform = engine::Platform::TryCurrent();
    // Without a platform the working directory serves as the data folder.
    return platform ? platform->DataDir() : std::string(".");
}

struct Registry {
    std::unique_ptr<IDependencyCheck> dependencies;
    std::unique_ptr<LocalConsentService> localConsent;  // the privacy panel answers it
    std::unique_ptr<IConsentService> consent;
    std::unique_ptr<IPushService> push;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IPhoneBridge> phone;
};

Registry& Services() {
    static Registry registry = [] {
        // Registered once, when the registry is first built. Assigning an empty registry destroys
        // the services, which also stops a running push worker; the next request makes new ones.
        engine::Engine::RegisterStaticReset([] { Services() = Registry{}; });
        return Registry{};
    }();
    return registry;
}

}  // namespace

// ----------------------------------------------------------------------------------------------- consent

void LocalConsentService::Update(const ConsentRequestParameters&, std::function<void(Error)> done) {
    m_updated = true;
    Later([done = std::move(done)] { done(std::nullopt); });
}

void LocalConsentService::LoadForm(std::function<void(bool, Error)> done) {
    Later([done = std::move(done)] { done(true, std::nullopt); });
}

ConsentStatus LocalConsentService::Status() const {
    // Read from the stored privacy answer at each call, so it follows the panel without any state
    // here.
    return Game::IdsAndConstants::IsPrivacyAccepted() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsentService::ShowForm(std::function<void(Error)> dismissed) {
    // The privacy panel is on screen until answered; the form is its answer.
    m_dismissed = std::move(dismissed);
    // If privacy was answered earlier, no panel will report again, so the dismissal is sent now;
    // otherwise it waits for PrivacyAnswered.
    if (Status() != ConsentStatus::Required) Answered();
}

void LocalConsentService::Answered() {
    // Each ShowForm gets at most one dismissal: a second answer, or one with no form waiting, does
    // nothing.
    if (!m_dismissed) return;
    Later([done = std::move(m_dismissed)] { done(std::nullopt); });
    // A moved-from std::function has an unspecified state, so it is cleared by hand for the check
    // above to work.
    m_dismissed = nullptr;
}

// ----------------------------------------------------------------------------------------------- push

LocalPushService::~LocalPushService() {
    // The flag must be set before the join, or the worker would never leave its loop. The join can
    // last for a drain under way plus one poll pause.
    m_stop = true;
    if (m_worker.joinable()) m_worker.join();
}

void LocalPushService::EnableRegistration() {
    // A joinable worker is already watching, so repeated calls start no second thread.
    if (m_worker.joinable()) return;
    m_worker = std::thread([this] { Watch(); });
}

int LocalPushService::Subscribe(MessageHandler onMessage, TokenHandler onToken) {
    std::lock_guard guard(m_lock);
    int id = m_nextId++;
    m_subscribers[id] = {std::move(onMessage), std::move(onToken)};
    // The token handler runs on the caller's thread before Subscribe returns, so it cannot know
    // its subscription id yet.
    if (auto& token = m_subscribers[id].second) token("local-install");
    return id;
}

void LocalPushService::Unsubscribe(int subscription) {
    // Deliver holds the same lock while it calls handlers, so unsubscribing from another thread
    // waits for a delivery under way, and the handler is not called afterwards.
    std::lock_guard guard(m_lock);
    m_subscribers.erase(subscription);
}

// Handlers run on the draining thread, which is the worker when Watch calls; those that touch the
// scene must hand the work to the main thread.
void LocalPushService::Deliver(const DataMap& message) {
    std::lock_guard guard(m_lock);
    for (auto& [id, handlers] : m_subscribers)
        if (handlers.first) handlers.first(message);
}

// Accepts a flat object of strings and integers: {"a":"x","n":5} gives a = "x" and n = "5". One
// value of another kind, such as a nested object, rejects the whole message.
std::optional<DataMap> LocalPushService::ParseMessage(const std::string& text) {
    auto parsed = Game::GlobalComponent::ParseJson(text);
    if (!parsed || !parsed->IsObject()) return std::nullopt;
    DataMap data;
    for (const auto& [key, value] : parsed->Members()) {
        using Kind = Game::GlobalComponent::JsonValue::Kind;
        if (value.GetKind() == Kind::String)
            data[key] = value.AsString();
        else if (value.GetKind() == Kind::Integer)
            data[key] = std::to_string(value.AsInteger());
        else
            return std::nullopt;
    }
    return data;
}

void LocalPushService::DrainInbox() {
    namespace fs = std::filesystem;
    std::lock_guard drain(m_drainLock);  // one reader at a time, so no message is read twice
    std::error_code ec;
    // A missing inbox simply means no messages.
    if (!fs::is_directory(m_inbox, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(m_inbox, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so names decide the delivery order. They compare as text:
    // "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::stringstream text;
        // The temporary stream closes at the end of this statement, so the file is no longer open
        // when it is removed.
        text << std::ifstream(file, std::ios::binary).rdbuf();
        fs::remove(file, ec);  // once, whatever it holds
        if (auto message = ParseMessage(text.str()))
            Deliver(*message);
        else
            engine::Log::Warning("Push message {} is damaged; ignored", file.filename().string());
    }
}

void LocalPushService::Watch() {
    while (!m_stop) {
        DrainInbox();
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMillis));
    }
}

// ----------------------------------------------------------------------------------------------- analytics

void LocalAnalyticsSink::LogEvent(AnalyticsEvent event) {
    // Events sent before collection is enabled are dropped, not kept.
    if (!CollectionEnabled) return;
    engine::Log::Info("Analytics event {}", event.Name);
    Events.push_back(std::move(event));
}

// ----------------------------------------------------------------------------------------------- phone

StartupInitializer& StartupInitializer::getInstance(const Activity&) { return DeviceServices::Phone().StartupPlugin(); }

void StartupInitializer::CurrentLoadedScene(const Activity&, const std::string& scene, const std::string&,
                                            const std::string&) {
    // The local plugin just records its calls; the two level texts are ignored.
    LoadedScenes.push_back(scene);
}
void StartupInitializer::SetHandler(const Activity&) { ++SetHandlerCalls; }
void StartupInitializer::updateWaitTime(int64_t millis) { WaitTimeMillis = millis; }
void StartupInitializer::ReadyToClose(const Activity&, int64_t millis) { ReadyToCloseMillis = millis; }
void StartupInitializer::CancelToClose(const Activity&) { ++CancelToCloseCalls; }

LocalPhoneBridge::LocalPhoneBridge() {
    // Both codes come from the platform's locale, so the SIM and the network agree here unless
    // they are set afterwards.
    if (auto* platform = engine::Platform::TryCurrent())
        SimCountryCode = NetworkCountryCode = platform->LocaleCountry();
}

void LocalPhoneBridge::RequestNotificationPermission() {
    ++PermissionRequests;
    m_permission = PermissionGranted;
}

// The id is made on the first request and stored, so later runs get the same one. Without a
// platform it is empty and nothing is saved.
std::string LocalPhoneBridge::DeviceId() {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return {};
    auto& prefs = platform->Preferences();
    auto id = prefs.GetString(DeviceIdKey);
    if (!id.empty()) return id;
    std::random_device device;
    // Two draws fill the high and low halves of the seed; the cast is needed because shifting a
    // 32-bit value by 32 is undefined.
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    std::ostringstream out;
    // The two numbers are written without leading zeros, so the length varies up to 32 digits.
    out << std::hex << bits() << bits();
    prefs.SetString(DeviceIdKey, out.str());
    prefs.Commit();
    return out.str();
}

bool LocalPhoneBridge::OpenLink(const std::string& url) {
    auto* platform = engine::Platform::TryCurrent();
    // The address is checked before the platform sees it, so other schemes are refused with false.
    if (!platform || !engine::Platform::IsWebAddress(url)) {
        engine::Log::Warning("Refused to open a link that is no web address");
        return false;
    }
    return platform->OpenUrl(url);
}

// ----------------------------------------------------------------------------------------------- registry

IDependencyCheck& DeviceServices::Dependencies() {
    auto& s = Services().dependencies;
    if (!s) s = std::make_unique<LocalDependencyCheck>();
    return *s;
}

IConsentService& DeviceServices::Consent() {
    auto& r = Services();
    // A service given through Use takes precedence, and the local one is then not created.
    if (r.consent) return *r.consent;
    if (!r.localConsent) r.localConsent = std::make_unique<LocalConsentService>();
    return *r.localConsent;
}

void DeviceServices::PrivacyAnswered() {
    // Does nothing if the local service was never requested.
    if (auto& local = Services().localConsent) local->Answered();
}

IPushService& DeviceServices::Push() {
    auto& s = Services().push;
    if (!s)
        s = std::make_unique<LocalPushService>(
            (std::filesystem::path(DataDir()) / LocalPushService::InboxFolder).string());
    return *s;
}

IAnalyticsService& DeviceServices::Analytics() {
    auto& s = Services().analytics;
    if (!s) s = std::make_unique<LocalAnalyticsSink>();
    return *s;
}

IPhoneBridge& DeviceServices::Phone() {
    auto& s = Services().phone;
    if (!s) s = std::make_unique<LocalPhoneBridge>();
    return *s;
}

// Replacing a service destroys the old one, so references from the getters must not be kept across
// a Use. Passing null empties the slot, and the next request falls back to the local service.
void DeviceServices::Use(std::unique_ptr<IDependencyCheck> service) { Services().dependencies = std::move(service); }
void DeviceServices::Use(std::unique_ptr<IConsentService> service) { Services().consent = std::move(service); }
void DeviceServices::Use(std::unique_ptr<IPushService> service) { Services().push = std::move(service); }
void DeviceServices::Use(std::unique_ptr<IAnalyticsService> service) { Services().analytics = std::move(service); }
void DeviceServices::Use(std::unique_ptr<IPhoneBridge> service) { Services().phone = std::move(service); }

}  // namespace Tiverlund::Services
