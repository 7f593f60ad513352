// The start-up services on their local back-ends: push gifts, consent, the idle quit, analytics and the
// remote parameters' fall-back when the service gate never opens.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/player/player_info_manager.h"
#include "game/services/ads_utilties.h"
#include "game/services/analytics_manager.h"
#include "game/services/close_on_idle.h"
#include "game/services/device_services.h"
#include "game/services/firebase_initializer.h"
#include "game/services/ids_and_constants.h"
#include "game/services/remote_config_manager.h"
#include "game/services/start_up_services.h"

using namespace Tiverlund::Services;
using Game::PlayerInfoManager;

namespace {

class Services : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Gifts are paid into this manager, so it has to exist before a message is handled.
        engine->CreateObject("PlayerInfoManager").Add<PlayerInfoManager>();
    }
    void Run(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frames(1);
    }
    // The cast holds only while the local push service is the one in use; no test here replaces
    // it.
    LocalPushService& Push() { return static_cast<LocalPushService&>(DeviceServices::Push()); }
    // Messages should be delivered after this returns, once the handler has subscribed. The
    // component is returned so that a test can destroy its owner.
    Game::FirebaseMessaging& StartMessaging() {
        auto& m = engine->CreateObject("Messaging").Add<Game::FirebaseMessaging>();
        Frames(3);  // the gate opens, the handler subscribes
        EXPECT_TRUE(m.Inited());
        return m;
    }
};

/// Puts a variable of the environment back as it was.
struct Environment {
    // Copies the value, since the pointer from getenv may not survive a later setenv. A variable
    // that was not set leaves the optional empty, which is different from one set to an empty
    // string.
    explicit Environment(const char* name) : name(name) {
        const char* value = std::getenv(name);
        if (value) kept = value;
    }
    ~Environment() {
        if (kept)
            setenv(name, kept->c_str(), 1);
        else
            unsetenv(name);
    }
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name;
    std::optional<std::string> kept;
};

class NeverReady : public IDependencyCheck {
public:
    // Drops the callback without calling it, so whatever waits for the check waits for ever.
    void CheckAndFix(std::function<void()>) override {}
};

}  // namespace

TEST_F(Services, APushGiftFromAnotherThreadIsPaidOnceOnTheMainThread) {
    StartMessaging();
    std::thread sender([this] { Push().Deliver({{"money", "100"}, {"link", "https://example.org/news"}}); });
    // Joined before any check, so the test reads the balance without racing the sender. The
    // balance is still 0 here because the gift waits for a frame.
    sender.join();
    EXPECT_EQ(PlayerInfoManager::Money(), 0);  // not inside the sender's call
    Frames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_EQ(engine::Platform::Current().openedUrls, std::vector<std::string>{"https://example.org/news"});
    // More frames with no new message show that a paid gift leaves the queue.
    Frames(5);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(Services, DelayedGiftsWaitInGameTimeAndBadMembersLeaveTheOthers) {
    StartMessaging();
    // "25_10" means 25 gems after 10 s. "lots" is no number and the link is no web address, so
    // those two are dropped while the gems still arrive.
    Push().Deliver({{"gems", "25_10"}, {"money", "lots"}, {"link", "file:///etc/passwd"}});
    Frames(2);
    engine::Time::SetTimeScale(0);
    Run(20);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0) << "not while paused";
    engine::Time::SetTimeScale(1);
    Run(9);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    // The 20 s at time scale 0 count for nothing: after 9 s of game time the gift is still
    // waiting, and at 10.5 s it has been paid.
    Run(1.5);
    EXPECT_EQ(PlayerInfoManager::Gems(), 25);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_TRUE(engine::Platform::Current().openedUrls.empty()) << "only web addresses open";

    Push().Deliver({});
    // Still fits in a signed 64-bit number, whose maximum ends in 5807, and the balance is 0
    // before it, so the sum doesn't overflow before it is clamped.
    Push().Deliver({{"money", "9223372036854775000"}});
    Frames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), PlayerInfoManager::MoneyMaxValue) << "added in 64 bits and clamped";
}

TEST_F(Services, TheInboxDeliversEachMessageOnceAndDropsDamagedOnes) {
    auto& messaging = StartMessaging();
    auto inbox = std::filesystem::path(dataDir) / LocalPushService::InboxFolder;
    std::filesystem::create_directories(inbox);
    std::ofstream(inbox / "a.json") << R"({"money":"40"})";
    // Cut off after the colon, so it doesn't parse. It has to be removed all the same, or it would
    // be read again at each drain.
    std::ofstream(inbox / "b.json") << R"({"money":)";
    Push().DrainInbox();
    // The first drain has removed both files, so this one finds nothing and the money is 40, not
    // 80.
    Push().DrainInbox();
    Frames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 40);
    EXPECT_TRUE(std::filesystem::is_empty(inbox));

    // The frame after this carries out the destruction; from then on a delivery must not reach the
    // dead component.
    engine->Destroy(messaging.Owner());
    Frames(1);
    Push().Deliver({{"money", "5"}});
    Frames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 40) << "no handler after destruction";
}

TEST(PushGift, AmountsAndDelays) {
    struct {
        const char* text;
        bool parses;
        int64_t amount;
        // Without an underscore the delay is 0. With one, both sides must be valid: an empty
        // delay, a negative one or an amount that is no number refuses the whole text.
        float delay;
    } cases[] = {{"500", true, 500, 0}, {"500_60", true, 500, 60}, {"500_", false, 0, 0},
                 {"x_60", false, 0, 0}, {"", false, 0, 0},         {"12_-3", false, 0, 0}};
    for (auto c : cases) {
        auto gift = Game::FirebaseMessaging::ParseGift(c.text);
        ASSERT_EQ(gift.has_value(), c.parses) << c.text;
        if (!gift) continue;
        EXPECT_EQ(gift->amount, c.amount) << c.text;
        EXPECT_EQ(gift->delaySeconds, c.delay) << c.text;
    }
}

TEST_F(Services, ConsentIsAskedUntilThePrivacyPanelIsAnswered) {
    auto& gdpr = engine->CreateObject("Consent").Add<Game::GDPRScript>();
    Frames(5);
    EXPECT_EQ(gdpr.FormsShown(), 1);
    Frames(30);
    EXPECT_EQ(gdpr.FormsShown(), 1) << "the form waits for an answer";
    // Accepting the privacy terms counts as the answer to the open form, which moves the consent
    // status to Obtained.
    Game::IdsAndConstants::SetPrivacyAccepted(true);
    Frames(5);
    EXPECT_EQ(gdpr.FormsShown(), 1) << "answered: not shown again";
    EXPECT_EQ(DeviceServices::Consent().Status(), ConsentStatus::Obtained);

    // The counter belongs to the component, so this new one starts at 0 and stays there because
    // the answer is kept outside it.
    auto& again = engine->CreateObject("ConsentAgain").Add<Game::GDPRScript>();
    Frames(5);
    EXPECT_EQ(again.FormsShown(), 0) << "asked once per install";
}

TEST_F(Services, TheIdleWatchQuitsAfterSixMinutesAndHandsThePluginItsDelay) {
    auto& idle = engine->CreateObject("Idle").Add<Game::CloseOnIdle>();
    Run(100);
    // Six minutes are 360 s; with 100 s gone, 260 s are left, handed over in milliseconds.
    EXPECT_EQ(idle.CloseDelayMillis(), 260000);
    engine::Time::SetTimeScale(0);  // paused: real time runs on
    Run(250);
    EXPECT_FALSE(idle.QuitAsked());
    // Brings the total from 350 s to 365 s, past the limit. The delay then reads 1000 and doesn't
    // go below zero.
    Run(15);
    EXPECT_TRUE(idle.QuitAsked());
    EXPECT_EQ(idle.CloseDelayMillis(), 1000);
}

// Text after the version number doesn't matter, and the rule is no lower bound: 13, 14 and 15
// pass, while 12 and 16 don't.
TEST(NotificationPermissionRule, OnlyTheVersionsThatRequireIt) {
    for (const char* os : {"Android OS 13 / API-33", "Android OS 14", "Android OS 15 x"})
        EXPECT_TRUE(Game::NotificationPermission::AndroidVersionCheck(os)) << os;
    for (const char* os : {"Android OS 12", "Android OS 16", "Desktop OS", ""})
        EXPECT_FALSE(Game::NotificationPermission::AndroidVersionCheck(os)) << os;
}

TEST_F(Services, AnalyticsEventsBeforeTheGateAreLostAndAfterReachTheSink) {
    // Keeps the gate shut, so that only the explicit InitializeFirebase call below opens the
    // adapter.
    DeviceServices::Use(std::make_unique<NeverReady>());
    auto sink = std::make_unique<LocalAnalyticsSink>();
    // Taken before the sink is moved into DeviceServices, which owns it from then on. The pointer
    // is good only while that sink stays installed.
    auto* events = sink.get();
    DeviceServices::Use(std::move(sink));
    auto& object = engine->CreateObject("Analytics");
    auto& adapter = object.Add<Tiverlund::Analytics::Adapter::FirebaseAnalyticsAdapter>();
    object.Add<Tiverlund::Analytics::Adapter::EngineAnalyticsAdapter>();
    auto& manager = object.Add<Tiverlund::Analytics::AnalyticsManager>();
    Frames(3);
    EXPECT_EQ(manager.AdapterCount(), 2u);
    int errors = engine::Log::ErrorCount();
    manager.SendEvent("early");
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    adapter.InitializeFirebase();
    manager.SendEvent("level", "index", 3);
    // Just "level" is there: the early event was logged as an error and not queued for later.
    ASSERT_EQ(events->Events.size(), 1u);
    EXPECT_EQ(events->Events[0].Name, "level");
    EXPECT_EQ(events->Events[0].Parameters[0].Number, 3);
    EXPECT_TRUE(events->CollectionEnabled);
    EXPECT_FALSE(events->UserId.empty());
    EXPECT_EQ(events->UserId, DeviceServices::Phone().DeviceId()) << "one id per install";
}

TEST_F(Services, ARemoteConfigWhoseGateNeverOpensStillReportsTheDefaults) {
    // Installed before Instance() creates the manager, so its start-up meets the gate that stays
    // shut.
    DeviceServices::Use(std::make_unique<NeverReady>());
    using Tiverlund::RemoteData::RemoteConfigManager;
    auto& remote = RemoteConfigManager::Instance();
    // The manager stops waiting between 34 s and 36 s. Until then IsLoaded is false, and
    // afterwards the built-in defaults are served.
    Run(34);
    EXPECT_FALSE(remote.IsLoaded());
    Run(2);
    EXPECT_TRUE(remote.IsLoaded());
    EXPECT_EQ(remote.GetLongValue(Tiverlund::RemoteData::RemoteConfigParameterName::InisialSettingIndx), 4);
}

TEST_F(Services, TheCountryTierComesFromTheSimElseTheNetworkAndHereFromTheLocale) {
    using Tiverlund::Ads::AdNetworks::AdsUtilties;
    struct {
        const char* sim;
        const char* network;
        // The network counts only when the SIM gives no country: "zz" with "us" stays in group 0,
        // and "GB" with "de" takes group 1 from the SIM. Letter case makes no difference.
        int group;
    } cases[] = {{"US", "", 1}, {"", "jp", 2}, {"", "", 0}, {"zz", "us", 0}, {"GB", "de", 1}};
    for (auto c : cases) {
        auto phone = std::make_unique<LocalPhoneBridge>();
        phone->SimCountryCode = c.sim;
        phone->NetworkCountryCode = c.network;
        DeviceServices::Use(std::move(phone));
        EXPECT_EQ(AdsUtilties().GetContryGroup(), c.group) << c.sim << "/" << c.network;
    }
    // This machine's phone has neither: both are the country of the user's locale.
    Environment lang("LANG"), language("LANGUAGE");
    // Cleared so that a value from the shell running the tests can't sway the locale cases; both
    // variables are put back at the end of the test.
    unsetenv("LANGUAGE");
    for (auto [locale, group] : {std::pair{"de_DE.UTF-8", 2}, std::pair{"en_GB", 1}, std::pair{"C", 0}}) {
        setenv("LANG", locale, 1);
        // A new bridge for each locale, made after LANG is set, so no country found for an earlier
        // one is carried over.
        DeviceServices::Use(std::make_unique<LocalPhoneBridge>());
        EXPECT_EQ(AdsUtilties().GetContryGroup(), group) << locale;
    }
    EXPECT_TRUE(AdsUtilties::doesHaveCountrie("us", "us,au"));
    // Entries are split at the commas and compared whole: " au" with its blank isn't "au", and "u"
    // doesn't match inside "us".
    EXPECT_FALSE(AdsUtilties::doesHaveCountrie("au", "us, au")) << "blanks count";
    EXPECT_FALSE(AdsUtilties::doesHaveCountrie("u", "us,au"));
}
