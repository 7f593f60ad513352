// The local ad network: late answers, one show per ad, the reward before the close, and scripted failures.
#include "game/services/ad_service.h"
#include "core_fixture.h"
#include "engine/core/time.h"

using namespace Tiverlund::Services;

namespace {

class LocalAds : public test::EngineFixture {
protected:
    // Steps whole frames until the unscaled clock reaches the target, so it still ends when a test
    // sets the time scale to 0. It can overshoot by part of a frame.
    void Run(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frames(1);
    }
    // Returns null when the load was answered with an error. The callback writes to locals of this
    // function, so the answer has to come within the half second run here.
    std::shared_ptr<IFullScreenAd> Loaded(AdFormat format, const std::string& unit = "sw-house/test") {
        std::shared_ptr<IFullScreenAd> ad;
        bool answered = false;
        ads.Load(format, unit, [&](std::shared_ptr<IFullScreenAd> a, std::optional<AdError>) {
            ad = std::move(a);
            answered = true;
        });
        EXPECT_FALSE(answered) << "never inside the call";
        Run(0.5);
        EXPECT_TRUE(answered);
        if (ad) Record(*ad);
        return ad;
    }
    // Handlers of several ads append to the same string, so one comparison checks the order of
    // events across ads as well as within one.
    void Record(IFullScreenAd& ad) {
        ad.OnOpened = [this] { events += "opened "; };
        ad.OnImpression = [this] { events += "impression "; };
        ad.OnPaid = [this](const AdValue&) { events += "paid "; };
        ad.OnReward = [this](const AdReward& r) { events += "reward:" + r.Type + " "; };
        ad.OnClosed = [this] { events += "closed "; };
        ad.OnFailedToShow = [this](const AdError&) { events += "failed "; };
    }
    LocalAdService ads;
    std::string events;
};

}  // namespace

TEST_F(LocalAds, ARewardedAdPaysBeforeItClosesOnlyWhenItRanItsTime) {
    auto ad = Loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    engine::Time::SetTimeScale(0);  // ads run on real time
    Run(5.1);
    EXPECT_TRUE(ads.CloseShownAd());
    EXPECT_EQ(events, "opened impression paid reward:coins closed ");

    events.clear();
    auto early = Loaded(AdFormat::Rewarded);
    early->Show();
    Run(2);
    EXPECT_TRUE(ads.CloseShownAd());
    EXPECT_EQ(events, "opened impression paid closed ") << "closed early: no reward";
}

// The first ad can't be closed after 1 s but can after 5.1 s. The second show adds only "failed "
// and leaves the first ad up.
TEST_F(LocalAds, AnInterstitialClosesAfterItsWaitAndASecondShowFailsWhileItIsUp) {
    auto first = Loaded(AdFormat::Interstitial);
    auto second = Loaded(AdFormat::Interstitial);
    first->Show();
    second->Show();
    Run(1);
    EXPECT_FALSE(ads.CloseShownAd()) << "too early to close";
    EXPECT_EQ(events, "opened impression paid failed ");
    Run(4.1);
    EXPECT_TRUE(ads.CloseShownAd());
    EXPECT_FALSE(ads.AdIsUp());
    // No ad is up any more, so this failure comes from the ad itself: once shown, it is spent.
    first->Show();
    Run(0.2);
    EXPECT_EQ(events, "opened impression paid failed closed failed ") << "shown once only";
}

TEST_F(LocalAds, ScriptedFailuresAndBanners) {
    EXPECT_FALSE(Loaded(AdFormat::Interstitial, "")) << "no unit id";
    // Stays set for the loads that follow, the first banner's included, until it is reset.
    ads.GetScript().LoadError = AdError{3, "No fill", "local"};
    EXPECT_FALSE(Loaded(AdFormat::AppOpen));

    std::string banner;
    auto failing = ads.CreateBanner("sw-house/banner", BannerSize::Standard, BannerPosition::TopRight);
    failing->OnFailed = [&](const AdError& e) { banner += "failed:" + e.Message + " "; };
    failing->Load();
    // Reset before any frame runs, yet the first banner still reports "No fill": a load's outcome
    // is settled when it is asked for, and only the answer comes late.
    ads.GetScript().LoadError.reset();
    auto view = ads.CreateBanner("sw-house/banner", BannerSize::MediumRectangle, BannerPosition::Center);
    view->OnLoaded = [&] { banner += "loaded "; };
    view->Load();
    Run(0.5);
    EXPECT_EQ(banner, "failed:No fill loaded ");

    ads.GetScript().CloseByItself = true;
    auto ad = Loaded(AdFormat::Interstitial);
    ad->Show();
    Run(5.2);
    EXPECT_EQ(events, "opened impression paid closed ");
}
