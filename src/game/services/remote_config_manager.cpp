/*
 * Keeps a typed table of remote parameters that starts from built-in defaults and is overwritten
 * by what the config service delivers. Setup registers the one live manager and starts the
 * adapter, which waits for FirebaseInitializer, sets the defaults, fetches, and reports after a
 * short delay; OnRemoteConfigLoaded then reads the texts into the table and raises the shared
 * Loaded event. A fallback timer sends the same notice when no report has come, and unsuccessful
 * fetches are retried. The event is static, so listeners may register before a manager exists.
 */
#include "game/services/remote_config_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/core/json_value.h"
#include "game/core/memory_advisor.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/services/firebase_initializer.h"
#include "game/services/remote_config_service.h"

namespace Tiverlund::RemoteData {

namespace {

engine::Ref<RemoteConfigManager> g_instance;

using N = RemoteConfigParameterName;
using T = RemoteConfigParameterType;

// The rows must stand in the order of RemoteConfigParameterName: GetParameter uses the name's
// number as the index, so an inserted or moved row would make other names read their neighbours'
// values.
std::vector<RemoteConfigParameter> DefaultParameters() {
    // The helpers fix the stored type and the tag together, so the two cannot disagree. The
    // literal 2600 given to l is stored as int64_t, not int, which is the type GetLongValue looks
    // for.
    auto s = [](const char* key, N n, std::string v) { return RemoteConfigParameter{key, v, n, T::String}; };
    auto l = [](const char* key, N n, int64_t v) { return RemoteConfigParameter{key, v, n, T::Long}; };
    auto d = [](const char* key, N n, double v) { return RemoteConfigParameter{key, v, n, T::Double}; };
    auto b = [](const char* key, N n, bool v) { return RemoteConfigParameter{key, v, n, T::Boolean}; };
    return {
        l("ANRListenWaitTime", N::ANRListenWaitTime, 2600),
        d("RewardAdsTime", N::RewardAdsTime, 2.0),
        s("IntAdTimes", N::InterstitialAdTimes, "10,45"),
        l("DecInterstImpAfter", N::DecInterstImpAfter, 7),
        d("AdsFailCheckTime", N::AdsFailCheckTime, 70.0),
        s("AdmobBannerId", N::AdmobBannerId, "sw-house/banner"),
        s("AdmobRewardId", N::AdmobRewardId, "sw-house/rewarded"),
        s("AdmobInterstitialId", N::AdmobInterstitialId, "sw-house/interstitial"),
        s("AdmobInterstitialSpecialId", N::AdmobInterstitialSpecialId, ""),
        s("AdmobInterstitialSpecialLoc", N::AdmobInterstitialSpecialLoc, "1,3"),
        s("AdmobBannerIdHf", N::AdmobBannerIdHf, "sw-house/banner-t1"),
        s("AdmobRewardIdHf", N::AdmobRewardIdHf, "sw-house/rewarded-t1"),
        s("AdmobInterstitialIdHf", N::AdmobInterstitialIdHf, "sw-house/interstitial-t1"),
        s("AdmobBannerIdMf", N::AdmobBannerIdMf, "sw-house/banner-t2"),
        s("AdmobRewardIdMf", N::AdmobRewardIdMf, "sw-house/rewarded-t2"),
        s("AdmobInterstitialIdMf", N::AdmobInterstitialIdMf, "sw-house/interstitial-t2"),
        b("ShowAdmobHfFirst", N::ShowAdmobHfFirst, true),
        s("adMobAppOpen", N::adMobAppOpen, "sw-house/app-open"),
        s("adMobRectBannerId", N::adMobRectBannerId, "sw-house/rectangle"),
        d("delayToShowFreq", N::delayToShowFreq, 120.0),
        l("incFreqTime", N::incFreqTime, 2),
        d("countDownTimeFreq", N::countDownTimeFreq, 3.0),
        s("LovinInterstId", N::LovinInterstId, ""),
        s("LovinBannerId", N::LovinBannerId, ""),
        s("LovinRewardId", N::LovinRewardId, ""),
        s("CrossPromoURL", N::CrossPromoURL, ""),
        s("CrossPromoJSON", N::CrossPromoJSON, ""),
        l("ExtraIntersti", N::ExtraIntersti, 1),
        l("ExtraBanners", N::ExtraBanners, 1),
        l("HideBannersOnFullScreenAd", N::HideBannersOnFullScreenAd, 1),
        l("FreqIntersti", N::FreqIntersti, 1),
        s("T1Countries", N::T1Countries, "us,au,ca,gb"),
        s("T2Countries", N::T2Countries, "nz,ch,kr,jp,de,tw,at,nl,sg,fr,be,it,ru,br,cr"),
        s("MemAdvisorMB", N::MemAdvisorMB, "0.1,100,0.12,150"),
        s("ImpIgnoreNetwork", N::ImpIgnoreNetwork, "House network"),
        l("InisialSettingIndx", N::InisialSettingIndx, 4),
        l("PlayerValue", N::PlayerValue, 0),
        b("ShowMiniGame", N::ShowMiniGame, false),
        l("BuyItemId", N::BuyItemId, -1),
        b("ShowSpinWheel", N::ShowSpinWheel, false),
    };
}

std::string TextOf(const RemoteConfigParameter::ValueType& v) {
    struct {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            std::string out;
            Game::GlobalComponent::WriteJsonDouble(out, d);
            return out;
        }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    } visit;
    return std::visit(visit, v);
}

// Text of blanks alone gives an empty string; without that check substr would be called with npos
// and throw. For " 12 " a is 1 and b is 2, so two characters are kept.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

RemoteConfigManager::RemoteConfigManager() : m_parameters(DefaultParameters()) {}
RemoteConfigManager::~RemoteConfigManager() = default;

RemoteConfigManager::RemoteConfigLoadedAction& RemoteConfigManager::Loaded() {
    static RemoteConfigLoadedAction loaded;
    return loaded;
}

RemoteConfigManager* RemoteConfigManager::TryInstance() { return g_instance.TryGet(); }

RemoteConfigManager& RemoteConfigManager::Instance() {
    if (auto* live = g_instance.TryGet()) return *live;
    auto& engine = engine::Engine::Current();
    auto* m = engine.FindObjectOfType<RemoteConfigManager>();
    if (!m) m = &engine.CreateObject("RemoteConfigManager").Add<RemoteConfigManager>();
    // Setup may have run already through OnCreate, or not yet for an object found in the scene;
    // m_isAwakeDone makes a second call do nothing.
    m->Setup();
    return *g_instance;
}

void RemoteConfigManager::Setup() {
    // The first manager stays, and a later one removes itself before it could start a second
    // fetch.
    if (g_instance && g_instance != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (m_isAwakeDone) return;
    m_isAwakeDone = true;
    // Static, so the reset is registered once per process and not once per manager. It clears the
    // listeners too, because the event outlives the manager.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::RegisterStaticReset([] {
            g_instance = nullptr;
            Loaded().Clear();
        });
    }
    engine::Engine::Current().DontDestroyOnLoad(Owner().Root());
    g_instance = this;
    const std::string dir = engine::Platform::TryCurrent() ? engine::Platform::Current().DataDir() : std::string(".");
    auto service = std::make_unique<LocalRemoteConfigService>(
        (std::filesystem::path(dir) / LocalRemoteConfigService::FileName).string());
    // It must be held by a shared_ptr: the adapter's delayed steps go through weak_from_this,
    // which is empty otherwise, and they would silently do nothing.
    m_configLoader = std::make_shared<Adapters::FirebaseRemoteAdapter>(std::move(service));
    engine::Ref<RemoteConfigManager> self(this);
    m_configLoader->StartLoadRemoteConfig(DefaultValues(), [self](bool updated, int tries) {
        if (auto* m = self.TryGet()) m->OnRemoteConfigLoaded(updated, tries);
    });
}

void RemoteConfigManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

std::map<std::string, std::string> RemoteConfigManager::DefaultValues() const {
    std::map<std::string, std::string> out;
    // Taken from the built-in rows and not from m_parameters, so values already read are not
    // passed on as defaults.
    for (const auto& p : DefaultParameters()) out[p.Key] = TextOf(p.Value);
    return out;
}

// Lets AddListener repeat the notice to a listener that comes late; false and 0 stand for no
// adapter.
std::pair<bool, int> RemoteConfigManager::AdapterState() const {
    if (!m_configLoader) return {false, 0};
    return {m_configLoader->IsUpdatedValues(), m_configLoader->TryCount()};
}

// The order matters: listeners run inside Raise and must find the table read and IsLoaded true. It
// may run several times, and isUpdatedValues false means that no fetch has succeeded yet.
void RemoteConfigManager::OnRemoteConfigLoaded(bool isUpdatedValues, int tryCount) {
    ReadConfig();
    m_isLoaded = true;
    Loaded().Raise(isUpdatedValues, tryCount);
}

void RemoteConfigManager::ReadConfig() {
    if (m_configLoader) m_configLoader->ReadConfig(m_parameters);
}

const RemoteConfigParameter* RemoteConfigManager::GetParameter(RemoteConfigParameterName name) const {
    auto i = static_cast<size_t>(name);
    // A name past the table, or a negative one turned huge by the cast, gives null.
    return i < m_parameters.size() ? &m_parameters[i] : nullptr;
}

int64_t RemoteConfigManager::GetLongValue(RemoteConfigParameterName name) const {
    auto* p = GetParameter(name);
    // A parameter of another type is not converted: get_if gives null and the fixed default comes
    // back. RewardAdsTime holds the double 2.0, so asking for it here returns 1.
    auto* v = p ? std::get_if<int64_t>(&p->Value) : nullptr;
    return v ? *v : DefaultLongParameter;
}
double RemoteConfigManager::GetDoubleValue(RemoteConfigParameterName name) const {
    auto* p = GetParameter(name);
    auto* v = p ? std::get_if<double>(&p->Value) : nullptr;
    return v ? *v : DefaultDoubleParameter;
}
std::string RemoteConfigManager::GetStringValue(RemoteConfigParameterName name) const {
    auto* p = GetParameter(name);
    auto* v = p ? std::get_if<std::string>(&p->Value) : nullptr;
    return v ? *v : std::string(DefaultStringParameter);
}
bool RemoteConfigManager::GetBoolValue(RemoteConfigParameterName name) const {
    auto* p = GetParameter(name);
    auto* v = p ? std::get_if<bool>(&p->Value) : nullptr;
    return v ? *v : false;
}

// ---------------------------------------------------------------------------------------------------- adapter

namespace Adapters {

using Tiverlund::Quality::On0TimeScaleHandler;

FirebaseRemoteAdapter::FirebaseRemoteAdapter(std::unique_ptr<IRemoteConfigService> service)
    : m_service(std::move(service)) {}
// Defined here because the header only forward-declares IRemoteConfigService, and unique_ptr needs
// the full type to delete it.
FirebaseRemoteAdapter::~FirebaseRemoteAdapter() = default;

void FirebaseRemoteAdapter::log(const std::string& text) {
    On0TimeScaleHandler::Instance().Run([text] { engine::Log::Error("aaa FBRemote {}", text); });
}

void FirebaseRemoteAdapter::StartLoadRemoteConfig(std::map<std::string, std::string> defaults, Callback callback) {
    // Stored before the gate is asked, as InitializeFirebase may run within this call and passes
    // the defaults on.
    m_defaultValues = std::move(defaults);
    m_onRemoteConfigLoaded = std::move(callback);
    std::weak_ptr<FirebaseRemoteAdapter> weak = weak_from_this();
    auto& gate = FirebaseInitializer::Instance();
    if (gate.isInitialized()) {
        InitializeFirebase();
    } else {
        FirebaseInitializer::OnFirebaseInitialize([weak] {
            if (auto self = weak.lock()) self->InitializeFirebase();
        });
    }
    using State = Tiverlund::Quality::MemoryAdvisor::MemoryState;
    bool critical = Tiverlund::Quality::MemoryAdvisor::Instance().GetMemoryState(true) == State::Critical;
    // Armed beside the fetch: if no report has come after 35 s, or 10 s at critical memory, the
    // notice goes out with what is known. With the gate still shut that is false and 0, and the
    // table keeps its defaults.
    On0TimeScaleHandler::Instance().Run(critical ? kCriticalFallbackDelay : kFallbackDelay, [weak] {
        auto self = weak.lock();
        // Not tied to the service's readiness: a gate that never opens must not hold the loading screen.
        if (!self || self->m_onceActionFired || !self->m_onRemoteConfigLoaded) return;
        self->m_onceActionFired = true;
        log("tempory action fired.");
        self->m_onRemoteConfigLoaded(self->m_isUpdatedValues, self->m_tryCount);
    });
}

// Retries enter at FetchData and do not repeat this step. The flag also opens ReadConfig, which
// leaves the table alone until then.
void FirebaseRemoteAdapter::InitializeFirebase() {
    m_isInisialized = true;
    m_service->SetDefaults(m_defaultValues);
    FetchData();
}

void FirebaseRemoteAdapter::FetchData() {
    ++m_tryCount;
    std::weak_ptr<FirebaseRemoteAdapter> weak = weak_from_this();
    m_service->FetchAndActivate([weak] {
        if (auto self = weak.lock()) self->FetchComplete();
    });
}

// Pending and failed fetches go on to Report as well; Success alone sets m_isUpdatedValues, and no
// later failure clears it.
void FirebaseRemoteAdapter::FetchComplete() {
    switch (m_service->LastFetchStatus()) {
        case FetchStatus::Success:
            m_isUpdatedValues = true;
            log("Remote data loaded and ready.");
            for (const auto& [key, value] : m_service->AllValues()) log("key= " + key + " ,Value= " + value);
            break;
        case FetchStatus::Pending:
            log("Latest Fetch call still pending.");
            break;
        case FetchStatus::Failure:
            switch (m_service->LastFailure()) {
                case FetchFailure::Throttled:
                    log("Fetch throttled until " + m_service->ThrottledEndTime());
                    break;
                case FetchFailure::Error:
                    log("Fetch failed for unknown reason");
                    break;
                default:
                    log("Fetch failed for unknown reason 2");
                    break;
            }
            break;
    }
    std::weak_ptr<FirebaseRemoteAdapter> weak = weak_from_this();
    On0TimeScaleHandler::Instance().Run(kReportDelay, [weak] {
        if (auto self = weak.lock()) self->Report();
    });
}

// Unlike the fallback this does not look at m_onceActionFired, so fetch results still arrive after
// a fallback notice. Two failures and then a success give (false, 1), (false, 2) and (true, 3).
void FirebaseRemoteAdapter::Report() {
    if (m_onRemoteConfigLoaded) {
        m_onceActionFired = true;
        m_onRemoteConfigLoaded(m_isUpdatedValues, m_tryCount);
    }
    // The callback is kept for the next try and dropped once a success has been reported, which
    // ends the notices.
    if (!m_isUpdatedValues)
        TryAgainToLoad();
    else
        m_onRemoteConfigLoaded = nullptr;
}

void FirebaseRemoteAdapter::TryAgainToLoad() {
    std::weak_ptr<FirebaseRemoteAdapter> weak = weak_from_this();
    On0TimeScaleHandler::Instance().Run(kRetryDelay, [weak] {
        if (auto self = weak.lock()) self->FetchData();
    });
}

// Takes a decimal comma and a leading plus, which from_chars refuses: "+0,5" gives 0.5. The whole
// text must be used up, so "2.5s" and "1,234.5" return false; out may then hold the part that was
// read and must not be used.
bool FirebaseRemoteAdapter::InvariantParseDouble(std::string text, double& out) {
    std::replace(text.begin(), text.end(), ',', '.');
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

void FirebaseRemoteAdapter::ReadConfig(std::vector<RemoteConfigParameter>& table) {
    if (!m_isInisialized) return;
    for (auto& p : table) {
        auto text = m_service->Text(p.Key);
        // A key the service has no text for keeps its present value, be it the default or an
        // earlier read.
        if (!text) continue;
        // Each case stores the type its row began with, which the getters depend on. Numbers are
        // parsed into a local first, so text that fails leaves the row as it was.
        switch (p.ParameterType) {
            case T::String:
                p.Value = *text;
                break;
            case T::Double: {
                double d;
                if (InvariantParseDouble(*text, d))
                    p.Value = d;
                else
                    log("Fail parse " + p.Key);
                break;
            }
            case T::Long: {
                int64_t i;
                std::string t = Trim(*text);
                // No plus sign, fraction or trailing text is accepted, and a number beyond int64_t
                // fails too: "12.0" stops at the point and the old value stays.
                auto r = std::from_chars(t.data(), t.data() + t.size(), i);
                if (!t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size())
                    p.Value = i;
                else
                    log("Remote config error while parsing " + p.Key + ", with value: " + *text + " to type Long");
                break;
            }
            case T::Boolean: {
                std::string t = Trim(*text);
                // tolower is undefined for negative values other than EOF, so each char passes
                // through unsigned char. " TRUE " ends as true, while "yes" is logged and changes
                // nothing.
                for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (t == "true" || t == "1")
                    p.Value = true;
                else if (t == "false" || t == "0")
                    p.Value = false;
                else
                    log("Remote config error while parsing " + p.Key + ", with value: " + *text + " to type Boolean");
                break;
            }
        }
    }
}

}  // namespace Adapters
}  // namespace Tiverlund::RemoteData
