// The ad network adapter over the local ads: the tier waterfall, and one answer per show.
#include "game/services/ads_network.h"
#include "core_fixture.h"
#include "engine/core/time.h"

using namespace Tiverlund::Ads::AdNetworks;
using Tiverlund::Services::LocalAdService;

namespace {

class Adapter : public test::EngineFixture {
protected:
    void Run(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frames(1);
    }
    // Each tier has its own unit name, so the service's LoadedUnits list spells out which tiers
    // were tried and in what order. Choose the failing units before the load they should affect.
    std::shared_ptr<AdmobAdsNetwork> Make(bool firstTierFirst, int group) {
        AdmobIds ids;
        ids.Interstitial = {"int", "int-t1", "int-t2"};
        ids.Reward = {"rew", "rew-t1", "rew-t2"};
        ids.Banner = {"ban", "ban-t1", "ban-t2"};
        ids.AppOpen = "open";
        ids.ShowAdmobHfFirst = firstTierFirst;
        auto network = std::make_shared<AdmobAdsNetwork>(ads, ids, group);
        network->Initialize(nullptr);
        Run(1);
        EXPECT_TRUE(network->IsInitialized());
        return network;
    }
    // Passed to each adapter. The tests hold their adapters as locals, so those are gone before
    // this service is.
    LocalAdService ads;
};

}  // namespace

TEST_F(Adapter, FailedLoadsStepDownTheTiersAndTheDefaultIsNotRetriedByItself) {
    ads.GetScript().FailingUnits = {"int-t1", "int-t2", "int"};
    auto network = Make(true, 2);
    network->LoadInterstitial();
    Run(1);
    // One request made three loads, each failure stepping down a tier. A full second passes
    // without a fourth entry, so the default's failure ends the chain.
    EXPECT_EQ(ads.LoadedUnits, (std::vector<std::string>{"int-t1", "int-t2", "int"}));
    network->LoadInterstitial();
    Run(0.5);
    EXPECT_EQ(ads.LoadedUnits.back(), "int") << "asked again: the default again";
    // Tiers that failed are emptied for good, which is why the second request went straight to
    // "int". The default stays, or nothing could be asked for any more.
    EXPECT_TRUE(network->Ids().Interstitial.FirstTier.empty());
    EXPECT_TRUE(network->Ids().Interstitial.SecondTier.empty());
    EXPECT_TRUE(network->IsInterstitialLoadable()) << "the default is kept";

    ads.LoadedUnits.clear();
    auto plain = Make(false, 0);
    plain->LoadReward();
    Run(0.5);
    EXPECT_EQ(ads.LoadedUnits, std::vector<std::string>{"rew"}) << "tier 0, tiers not first: default only";
}

TEST_F(Adapter, EveryShowGetsOneAnswer) {
    auto network = Make(true, 0);
    std::vector<AdsResult> answers;
    auto record = [&](AdsResult r) { answers.push_back(r); };

    network->ShowInterstitial(record, false);  // nothing loaded
    network->LoadInterstitial();
    network->LoadReward();
    Run(0.5);
    network->ShowInterstitial(record, true);
    Run(5.1);
    ads.CloseShownAd();
    Run(0.2);
    // The first show had nothing loaded and fails; the second ad ran its time before the close and
    // finishes.
    EXPECT_EQ(answers, (std::vector<AdsResult>{AdsResult::Failed, AdsResult::Finished}));

    answers.clear();
    network->ShowReward(record);
    Run(1);
    ads.CloseShownAd();  // early
    Run(0.2);
    // The ad shown above is spent, so the second show needs a load of its own.
    network->LoadReward();
    Run(0.5);
    network->ShowReward(record);
    Run(5.1);
    ads.CloseShownAd();
    Run(0.2);
    EXPECT_EQ(answers, (std::vector<AdsResult>{AdsResult::Skipped, AdsResult::Finished}));
}

TEST_F(Adapter, TheAppOpenAdAnswersOnOpeningAndAgainOnClosing) {
    ads.GetScript().CloseByItself = true;
    auto network = Make(true, 0);
    network->InitializeAppOpen();
    Run(0.5);
    ASSERT_TRUE(network->IsAppOpenLoaded());
    std::vector<AdsResult> answers;
    // The callback runs twice for a single show, so a caller must not take the first answer,
    // Skipped, as the end of the ad.
    network->ShowAppOpen([&](AdsResult r) { answers.push_back(r); });
    Run(5.5);
    EXPECT_EQ(answers, (std::vector<AdsResult>{AdsResult::Skipped, AdsResult::Finished}));
    EXPECT_FALSE(network->IsAppOpenLoaded());
}
