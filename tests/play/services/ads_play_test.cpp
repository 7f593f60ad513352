// The ads as a player meets them on the house network: the banner, the steady interstitial and its timing from a
// parameter file, the offers of help watched, skipped and refused, and the privacy answer that ads wait for.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"

using play::Play;

namespace {

bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }

constexpr const char* kAccepted = R"({"$content":true,"$type":"System.Boolean"})";

/// A data folder of the play's own, so a parameter file can lie there before the start.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skywarden-ads-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(path);
    }
    std::string path;
};

using Tiverlund::Services::AdFormat;
using Tiverlund::Services::LocalAdService;

/// The house network without the app-open ad, which would greet a returning player at the first scene.
LocalAdService::Script NoAppOpen() {
    LocalAdService::Script script;
    script.Unfilled = {AdFormat::AppOpen};
    return script;
}

/// A returning player on the house network; `parameters` become the remote parameter file of `folder`.
play::PlayOptions HouseAds(LocalAdService::Script script = NoAppOpen(), const Folder* folder = nullptr,
                           const std::string& parameters = "") {
    play::PlayOptions o = play::NewPlayer();
    o.ads = script;
    if (folder) {
        o.dataDir = folder->path;
        std::ofstream(folder->path + "/remote_parameters.json") << parameters;
    }
    auto accept = o.arrange;
    o.arrange = [accept](engine::Store& prefs, engine::Store& settings) {
        if (accept) accept(prefs, settings);
        prefs.SetString("v1_3_PPConfirmed", kAccepted);
        prefs.SetString("v1_3_PerformanceDetected", kAccepted);
    };
    return o;
}

int Money() { return Game::PlayerInfoManager::Money(); }
int Gems() { return Game::PlayerInfoManager::Gems(); }

/// Into the city, with a rewarded video ready behind the free-money buttons.
bool IntoTheCityWithOffers(Play& p) {
    return play::EnterCity(p) && p.Until(10, [] { return Visible("FreeMoneyButton"); });
}

/// Every visible button of the game whose screen rectangle meets `area`.
std::vector<std::string> ButtonsUnder(Play& p, const engine::ui::Rect& area) {
    std::vector<std::string> hit;
    for (auto* button : p.Engine().FindObjectsOfType<engine::ui::Button>()) {
        auto* rect = button->Owner().Get<engine::ui::RectTransform>();
        if (!rect || !Visible(button->Owner().Name())) continue;
        auto r = rect->ScreenRect();
        const bool meets =
            r.min.x < area.Max().x && area.min.x < r.Max().x && r.min.y < area.Max().y && area.min.y < r.Max().y;
        if (meets) hit.push_back(button->Owner().Name());
    }
    return hit;
}

}  // namespace

TEST(AdsPlay, TheBannerComesFiveSecondsIntoTheCityCoversNoControlAndLeavesWithTheShop) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    EXPECT_FALSE(Visible("HouseBanner"));
    ASSERT_TRUE(p.Until(8, [] { return Visible("HouseBanner"); })) << p.Describe();
    p.Picture("ads_banner");
    auto* banner = p.Engine().PersistentScene().Find("AdsCanvas/HouseBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(ButtonsUnder(p, banner->Get<engine::ui::RectTransform>()->ScreenRect()), std::vector<std::string>{});

    ASSERT_TRUE(p.Tap("ShopButton"));
    ASSERT_TRUE(p.Until(2, [] { return !Visible("HouseBanner"); })) << "the shop drops the banner";
}

TEST(AdsPlay, TheSteadyInterstitialWaitsItsIntervalFromTheParameterFileAnnouncesItselfAndCloses) {
    Folder folder;
    Play p(HouseAds(NoAppOpen(), &folder, R"({"delayToShowFreq": 24, "countDownTimeFreq": 3})"));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    // Not before its interval: nothing for the first 16 s in the city.
    EXPECT_FALSE(p.Until(16, [] { return Visible("FrequentAdPanel") || Visible("HouseInterstitial"); }));
    ASSERT_TRUE(p.Until(12, [] { return Visible("FrequentAdPanel"); })) << p.Describe();
    EXPECT_EQ(engine::ui::LocateControl("FrequentAdPanel").found, true);
    p.Picture("ads_announcement");
    ASSERT_TRUE(p.Until(4, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    EXPECT_FALSE(Visible("FrequentAdPanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "an ad does not touch the time scale";
    EXPECT_FALSE(Visible("AdClose")) << "the close button waits five seconds";
    p.Picture("ads_interstitial");
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
    ASSERT_TRUE(p.Tap("AdClose"));
    p.Frames(2);
    EXPECT_FALSE(Visible("HouseInterstitial"));
    // The next one keeps its distance: not within the next 16 s.
    EXPECT_FALSE(p.Until(16, [] { return Visible("HouseInterstitial"); }));
}

TEST(AdsPlay, AWatchedOfferOfFreeCoinsPaysOnceAndTheButtonRestsForItsCoolDown) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(IntoTheCityWithOffers(p)) << p.Describe();
    const int before = Money();
    ASSERT_TRUE(p.Tap("FreeMoneyButton"));
    p.Frames(2);
    ASSERT_TRUE(Visible("Yes"));
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the question pauses the game";
    p.Picture("ads_offer");
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRewarded"); }));
    EXPECT_FALSE(Visible("AdCollect"));
    p.Picture("ads_rewarded");
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdCollect"); }));
    ASSERT_TRUE(p.Tap("AdCollect"));
    ASSERT_TRUE(p.Until(2, [&] { return Money() == before + 300; })) << p.Describe();
    EXPECT_FALSE(Visible("HouseRewarded"));
    p.Seconds(3);
    EXPECT_EQ(Money(), before + 300) << "paid once";
    EXPECT_FALSE(Visible("FreeMoneyButton")) << "hidden while the offers rest";
    EXPECT_FALSE(engine::ui::LocateControl("FreeGemsButton").covered);
}

TEST(AdsPlay, ARefusedOfferAndASkippedVideoPayNothing) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(IntoTheCityWithOffers(p)) << p.Describe();
    const int money = Money();
    ASSERT_TRUE(p.Tap("FreeMoneyButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("No"));
    ASSERT_TRUE(p.Until(2, [] { return !Visible("FreeMoneyButton"); }));
    EXPECT_FALSE(Visible("HouseRewarded"));
    EXPECT_EQ(Money(), money);

    // Another run: the gems' video skipped at once.
    p.Restart();
    ASSERT_TRUE(IntoTheCityWithOffers(p)) << p.Describe();
    const int gems = Gems();
    ASSERT_TRUE(p.Tap("FreeGemsButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("AdSkip"); }));
    ASSERT_TRUE(p.Tap("AdSkip"));
    p.Seconds(2);
    EXPECT_FALSE(Visible("HouseRewarded"));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Money(), money);
}

TEST(AdsPlay, WithoutThePrivacyAnswerNoAdShowsAndTheAnswerBringsTheWelcomeAd) {
    play::PlayOptions o;  // a first run: the privacy panel waits for the answer
    o.ads = LocalAdService::Script{};
    Play p(o);
    ASSERT_TRUE(p.Until(5, [] { return Visible("AcceptButton"); })) << p.Describe();
    EXPECT_FALSE(p.Until(8, [] { return Visible("HouseAppOpen") || Visible("HouseBanner"); }));
    ASSERT_TRUE(p.Tap("AcceptButton"));
    ASSERT_TRUE(p.Until(2, [] { return Visible("HouseAppOpen"); })) << p.Describe();
    p.Picture("ads_app_open");
    ASSERT_TRUE(p.Until(6, [] { return Visible("AppOpenClose"); }));
    ASSERT_TRUE(p.Tap("AppOpenClose"));
    p.Frames(2);
    EXPECT_FALSE(Visible("HouseAppOpen"));
}
