// The ads controller over the house network: cool-downs in real time, the answers of each kind, the banner's
// rhythm and the switches that stop ads; the frequent interstitial's rhythm.
#include <fstream>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/services/ad_service.h"
#include "game/services/admob_banner_ad.h"
#include "game/services/ads_controller.h"
#include "game/services/frequent_interstitial.h"
#include "game/services/ids_and_constants.h"

using Game::AdsResult;
using Tiverlund::Ads::AdsController;
using Tiverlund::Services::AdNetwork;
using Tiverlund::Services::LocalAdService;

namespace {

constexpr int kAll = AdsController::ShowAllAvailableNetworks;

class Controller : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before Start creates the controller, so start-up finds this service. A test
        // that wants another network, or none, replaces it before calling Start.
        AdNetwork::Use(std::make_unique<LocalAdService>());
    }
    /// Writes the remote parameters the fetch will find.
    void Parameters(const std::string& json) { std::ofstream(platform->DataDir() + "/remote_parameters.json") << json; }
    // Remote parameters, stored switches and the network have to be in place before this call,
    // because the fetch and the first loads happen in the two seconds it runs.
    AdsController& Start() {
        auto& c = AdsController::Instance();
        Run(2);  // fetch, network ready, first loads
        EXPECT_TRUE(c.Initialised());
        return c;
    }
    void Run(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frames(1);
    }
    // Usable only while a local service is installed, so the test that runs without a network
    // stays away from it.
    LocalAdService& House() { return *AdNetwork::Local(); }
    /// Waits until the player may close the ad that is up, and closes it.
    void CloseWhenAllowed() {
        // CloseShownAd returns false until closing is allowed, so this retries once a frame. The
        // limit of 400 ends the loop when no ad ever comes up; the two frames after it let the
        // answer reach the controller.
        for (int i = 0; i < 400 && !House().CloseShownAd(); ++i) Frames(1);
        Frames(2);
    }
    std::vector<AdsResult> answers;
    std::function<void(AdsResult)> Record() {
        return [this](AdsResult r) { answers.push_back(r); };
    }
};

}  // namespace

TEST_F(Controller, AnInterstitialShowsAtOnceThenWaitsItsCoolDownFromTheClose) {
    auto& c = Start();
    EXPECT_EQ(c.InterstitialCoolDown(), 10) << "a new install takes the first of \"10,45\"";
    c.ShowInterstitial(Record(), true, kAll, kAll);
    Run(0.5);
    ASSERT_TRUE(House().AdIsUp());
    EXPECT_TRUE(c.WasDisplayingAd());
    c.ShowInterstitial(Record(), true, kAll, kAll);  // inside the cool-down
    // The refusal is answered inside the call, while the first request gets its answer only when
    // its ad closes. That is why Failed stands alone here.
    EXPECT_EQ(answers, std::vector<AdsResult>{AdsResult::Failed});
    EXPECT_EQ(c.TotalImpressions(), 1);
    // The count is also written to the settings, so it carries over to the next start of the same
    // install.
    EXPECT_EQ(engine::Platform::Current().Settings().GetInt(AdsController::TotalImpressionsKey, 0), 1);

    CloseWhenAllowed();
    EXPECT_EQ(answers.back(), AdsResult::Finished);
    // The cool-down counts from the close: 10 s after it, not after the opening.
    Run(1);
    // With true the cool-down counts, with false only whether an ad is loaded. The pair shows that
    // the time, not a missing ad, holds the next one back.
    EXPECT_FALSE(c.IsInterstitialReady(true));
    EXPECT_TRUE(c.IsInterstitialReady(false)) << "reloaded on close";
    Run(9.2);
    EXPECT_TRUE(c.IsInterstitialReady(true));
    Run(3);
    EXPECT_FALSE(c.WasDisplayingAd()) << "released 3 s after the answer";
}

TEST_F(Controller, TheCoolDownFollowsTheImpressionsOfTheInstall) {
    // The values sit on both sides of the change: 7 stored impressions still give 10 s, 8 give 45
    // s.
    for (auto [impressions, coolDown] : {std::pair{0, 10.0f}, {7, 10.0f}, {8, 45.0f}}) {
        engine::Platform::Current().Settings().SetInt(AdsController::TotalImpressionsKey, impressions);
        auto& object = engine->CreateObject("Probe");
        // A new controller for each row, added after the count is stored, because one made earlier
        // would have chosen its cool-down from the old count. It is destroyed at once so that two
        // never run side by side.
        auto& c = object.Add<AdsController>();
        Run(1.5);
        EXPECT_EQ(c.InterstitialCoolDown(), coolDown) << impressions << " impressions";
        engine->DestroyImmediate(object);
    }
}

TEST_F(Controller, ACoolDownThatIsNoWholeNumberKeepsTheOneReadBefore) {
    // A new install picks the first entry, here "ten", so the bad value is the one that would have
    // been used.
    Parameters(R"({"IntAdTimes": "ten,45"})");
    EXPECT_EQ(Start().InterstitialCoolDown(), 10) << "the built-in value read at creation stands";
}

TEST_F(Controller, ARewardedVideoPaysOnlyWhenWatchedAndItsCoolDownGivesNoAnswer) {
    auto& c = Start();
    ASSERT_TRUE(c.IsRewardReady(true));
    c.ShowRewardAd(Record(), true);
    Frames(6);
    c.ShowRewardAd(Record(), true);  // inside the rewarded cool-down: no answer at all
    Frames(2);
    EXPECT_TRUE(answers.empty());
    CloseWhenAllowed();  // a rewarded ad may close at once: early, and unpaid
    EXPECT_EQ(answers, std::vector<AdsResult>{AdsResult::Skipped});

    // Long enough for the rewarded cool-down to end and for the preload to replace the ad that was
    // spent.
    Run(71);  // the preload check brings the next one
    ASSERT_TRUE(c.IsRewardReady(true));
    c.ShowRewardAd(Record(), true);
    Run(5.2);
    CloseWhenAllowed();
    EXPECT_EQ(answers.back(), AdsResult::Finished);
    // Three requests but two answers: the one refused inside the cool-down isn't answered later
    // either.
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(Controller, TheBannerWaitsFiveSecondsAndThePrivacyAnswer) {
    auto& c = Start();
    auto* banner = static_cast<Tiverlund::Ads::AdNetworks::AdmobAdsNetwork&>(c.Network()).Banner();
    ASSERT_NE(banner, nullptr);
    c.ShowBanner(true);
    // The five seconds are over by now, so only the privacy answer holds the banner back. That is
    // why two frames are enough once it is given.
    Run(6);
    EXPECT_FALSE(c.BannerToggled()) << "the privacy terms are not accepted yet";
    Game::IdsAndConstants::SetPrivacyAccepted(true);
    Frames(2);
    EXPECT_TRUE(c.BannerToggled());
    EXPECT_TRUE(banner->IsVisible());

    c.ShowBanner(false);
    Frames(2);
    EXPECT_FALSE(banner->IsVisible());
    c.ShowBanner(true);
    Run(4.5);
    EXPECT_FALSE(banner->IsVisible()) << "a new request waits its 5 s again";
    Run(1);
    EXPECT_TRUE(banner->IsVisible());
    // Up for 50 s, hidden for about 10 s, then back.
    Run(50);
    // Counted from the new request, the banner comes up at about 5 s and this check is at 55.5 s,
    // just past its 50 s. The next one, at 66 s, is just past the hidden 10 s.
    EXPECT_FALSE(banner->IsVisible());
    Run(10.5);
    EXPECT_TRUE(banner->IsVisible());
}

TEST_F(Controller, StoredSwitchOffStopsEveryAdAndTheBannerHeight) {
    // Stored before Start, since loads made at start-up would already have filled the list that is
    // checked at the end.
    Game::AdsProfiler::SetAdsEnabled(false);
    auto& c = Start();
    EXPECT_EQ(c.BannerHeight(), 0);
    c.ShowInterstitial(Record(), true, kAll, kAll);
    c.ShowRewardAd(Record(), true);
    c.ShowExtraInterstitial(Record());  // switched off: no answer
    Frames(2);
    EXPECT_EQ(answers, (std::vector<AdsResult>{AdsResult::Failed, AdsResult::Failed}));
    EXPECT_TRUE(House().LoadedUnits.empty()) << "no network adapter is made";
}

TEST_F(Controller, WithoutANetworkEveryRequestFallsBack) {
    AdNetwork::Use(nullptr);
    auto& c = Start();
    EXPECT_FALSE(c.IsRewardReady(false));
    EXPECT_FALSE(c.IsAppOpenReady());
    c.ShowInterstitial(Record(), false, kAll, kAll);
    c.ShowRewardAd(Record(), false);
    // No frame runs between the requests and this check, so both failures are delivered inside the
    // calls.
    EXPECT_EQ(answers, (std::vector<AdsResult>{AdsResult::Failed, AdsResult::Failed}));
}

TEST_F(Controller, ExtraInterstitialsFollowTheirSwitch) {
    Parameters(R"({"ExtraIntersti": 2})");
    auto& c = Start();
    // Taken after Start, so that the preloads of start-up aren't mistaken for a load by the
    // refused request. Unlike with ads switched off, this refusal does give an answer.
    const size_t loads = House().LoadedUnits.size();
    c.ShowExtraInterstitial(Record());
    Frames(3);
    EXPECT_EQ(answers, std::vector<AdsResult>{AdsResult::Failed});
    EXPECT_FALSE(House().AdIsUp());
    EXPECT_EQ(House().LoadedUnits.size(), loads) << "a refused extra interstitial of value 2 never loads";
}

TEST_F(Controller, FrequentInterstitialAnnouncesEveryTwoMinutesAndDoublesAfterTheSecond) {
    Start();
    auto& panel = engine->CreateObject("Announcement");
    auto& label = panel.AddChild("Text").Add<engine::ui::Text>();
    Tiverlund::Ads::FrequentInterstitial* made = nullptr;
    {
        engine::Engine::Hold authored(*engine);  // as a scene's builder does: set up before it is created
        made = &engine->CreateObject("Frequent").Add<Tiverlund::Ads::FrequentInterstitial>();
        made->panelToShow = panel;
        made->text = label;
    }
    auto& frequent = *made;
    Frames(2);
    EXPECT_FALSE(panel.ActiveSelf());
    Run(119);
    EXPECT_FALSE(panel.ActiveSelf());
    Run(1.2);
    // The announcement comes 120 s in: it is hidden after 119 s and up at 120.2 s. The countdown
    // then runs 3 s, so 3.1 s later the panel is gone and the ad is up.
    ASSERT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(label.GetText(), "Showing Ad! in 3 seconds");
    Run(1.1);
    EXPECT_EQ(label.GetText(), "Showing Ad! in 2 seconds");
    Run(2);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(House().AdIsUp());
    EXPECT_EQ(frequent.ShownInCurrentSession(), 1);
    CloseWhenAllowed();

    Run(121);
    // Keeps stepping frames until the second ad is up and may be closed, so the run before it
    // needn't cover the countdown exactly.
    CloseWhenAllowed();
    EXPECT_EQ(frequent.ShownInCurrentSession(), 2);
    EXPECT_EQ(frequent.delayToShowFreq, 240) << "after the second, the rhythm doubles";
}
