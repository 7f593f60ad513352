// Where the game asks for interstitials, and the cool-downs that keep them to their rhythm: a quest's start and
// end, the menu's back buttons, the way to the menu once it is confirmed and the development panel's ad buttons;
// not the pause panel or the shop.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_screens.h"
#include "game/player/player.h"
#include "game/services/ads_manager.h"
#include "play/harness/play.h"
#include "play/services/house_ads.h"

using namespace house;
using play::Play;
namespace Q = Game::GlobalComponent::Qwest;

namespace {

// Waits add a second to it, giving 11 s, so that they end clearly after the cool-down does.
constexpr double kFirstCoolDown = 10;  ///< s: the built-in cool-down of an install's first interstitials

// Tests call this before they expect an ad or its absence: with one loaded, a screen without an
// interstitial cannot be put down to an ad that was still loading.
bool InterstitialReady(Play& p) {
    return p.Until(10, [] { return Game::AdsManager::IsFullscreenReady(); });
}

/// Waits out the close button and closes the interstitial that is up.
bool CloseInterstitial(Play& p) {
    // The steps run in order and stop at the first failure: up to seven seconds for the close
    // button, the tap, then up to one second for the ad to leave the screen.
    return p.Until(7, [] { return Visible("AdClose"); }) && p.Tap("AdClose") &&
           p.Until(1, [] { return !Visible("HouseInterstitial"); });
}

// The condition itself does the work: each time it is polled with a dialog still up, it presses
// Return and asks to be called again. With no dialog showing it succeeds at once, so it may be
// called whether or not a talk has begun.
bool TalkThrough(Play& p) {
    return p.Until(30, [&] {
        if (!Game::DialogSystem::DialogManager::Instance().IsDialogVisible()) return true;
        p.Press(engine::Key::Return);
        return false;
    });
}

}  // namespace

TEST(RhythmPlay, ThePausePanelAndTheShopOpenWithoutAnAd) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p) && InterstitialReady(p)) << p.Describe();
    // The second round catches an ad that would spare the first opening and come with the next.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(p.Tap("PauseButton"));
        // Expecting Until to fail means watching the whole 1.5 seconds, so an ad that comes a
        // little late is caught too.
        EXPECT_FALSE(p.Until(1.5, [] { return Visible("HouseInterstitial"); })) << "pause, opening " << opening;
        ASSERT_TRUE(p.Tap("Resume"));
        ASSERT_TRUE(p.Tap("ShopButton"));
        EXPECT_FALSE(p.Until(1.5, [] { return Visible("HouseInterstitial"); })) << "shop, opening " << opening;
        ASSERT_TRUE(p.Tap("ShopExit"));
        p.Frames(3);
    }
    EXPECT_TRUE(Game::AdsManager::IsFullscreenReady()) << "nothing asked for one";
}

TEST(RhythmPlay, TheWayToTheMenuAsksFirstAndBringsItsInterstitialOnlyAfterYes) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p) && InterstitialReady(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("PauseButton"));
    ASSERT_TRUE(p.Tap("MainMenu"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("MessageText"); })) << p.Describe();
    EXPECT_FALSE(p.Until(1.5, [] { return Visible("HouseInterstitial"); })) << "over the question";
    ASSERT_TRUE(p.Tap("No"));
    EXPECT_FALSE(p.Until(1.5, [] { return Visible("HouseInterstitial"); })) << "after no";
    // The ad is still ready after the refusal, so the second attempt can show it without another
    // wait for loading.
    EXPECT_TRUE(Game::AdsManager::IsFullscreenReady());

    // The button is tapped again without reopening the pause panel: answering No leads back to
    // where the question was asked.
    ASSERT_TRUE(p.Tap("MainMenu"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("MessageText"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(3, [] { return Visible("HouseInterstitial"); })) << "after yes";
    // The ad has to be closed before the menu scene is waited for.
    ASSERT_TRUE(CloseInterstitial(p));
    EXPECT_TRUE(p.Until(5, [&] { return p.SceneIs("Menu"); })) << p.Describe();
}

TEST(RhythmPlay, AQuestsEndBringsAnInterstitialOverTheRewardPanel) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p) && InterstitialReady(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    // A plain pointer into the manager's list, which keeps ownership; the quest is used through it
    // until the end of the test.
    Q::Qwest* start = nullptr;
    for (auto& q : manager.allQwests)
        if (q->Name == "Start") start = q.get();
    ASSERT_NE(start, nullptr);
    manager.StartQwest(*start);
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << "one when it starts";
    ASSERT_TRUE(CloseInterstitial(p));
    // The quest's opening talk is finished before the hero is moved to the target.
    ASSERT_TRUE(TalkThrough(p)) << p.Describe();
    // The interstitial at the start set the cool-down going, and without this wait the one
    // expected at the quest's end would be held back.
    p.Seconds(kFirstCoolDown + 1);

    Game::Player& hero = play::Hero(p);
    // Being at the target is what ends the quest, so the hero is put there directly and keeps his
    // rotation.
    hero.Teleport(start->GetQwestTarget()->Position(), hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(5, [&] { return !manager.IsActive(*start); })) << p.Describe();
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << "and one when it ends";
    // The reward panel is already up beneath the ad and must still be there once the ad is closed.
    EXPECT_TRUE(Q::QwestCompletePanel::Instance().Showing());
    ASSERT_TRUE(CloseInterstitial(p));
    // The Return presses that carry the talk along must not dismiss the reward panel, which is
    // left for the tap on Continue.
    ASSERT_TRUE(TalkThrough(p));
    EXPECT_TRUE(Q::QwestCompletePanel::Instance().Showing()) << "the reward waits for the player";
    ASSERT_TRUE(p.Tap("Continue"));
}

TEST(RhythmPlay, AMenuBackButtonCoversTheMenuAndBringsAnInterstitialHalfASecondLater) {
    Play p(HouseAds());
    // This test stays in the menu where the game starts, so it waits for the scene and its play
    // button instead of entering the city.
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Visible("PlayButton"); })) << p.Describe();
    ASSERT_TRUE(InterstitialReady(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("SettingsButton"));
    p.Seconds(0.5);
    ASSERT_TRUE(p.Tap("SettingsBack"));
    // Two frames are enough for the cover to show but far short of the half second, so the cover
    // and the missing ad can be checked together.
    p.Frames(2);
    EXPECT_TRUE(engine::ui::LocateControl("BackCover").visible);
    EXPECT_FALSE(Visible("HouseInterstitial"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    p.Picture("ads_menu_back");
    ASSERT_TRUE(CloseInterstitial(p));
    // The cover's time is game time, which stood still behind the ad: it goes a moment later.
    EXPECT_TRUE(p.Until(1.5, [] { return !engine::ui::LocateControl("BackCover").visible; }));
    EXPECT_TRUE(Visible("PlayButton"));
}

TEST(RhythmPlay, TheDevelopmentPanelsAdButtonsTellReadinessAndShowTheAds) {
    play::PlayOptions o = HouseAds();
    o.development = true;
    Play p(o);
    ASSERT_TRUE(play::EnterCity(p) && InterstitialReady(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("DevButton"));
    p.Frames(2);
    // Looks the label up afresh at each call, so it gives the present text. A button that is not
    // found reads as "missing", which makes the comparison fail with a clear message instead of
    // following a null pointer.
    auto label = [&p](const char* button) {
        auto* object =
            p.Engine().ActiveScene().Find(std::string("DevCanvas/DevPanel/AdsDevPanel/") + button + "/Label");
        return object ? object->Get<engine::ui::Text>()->GetText() : std::string("missing");
    };
    // The two labels join name and state differently, the first with nothing between them and the
    // second with a comma and a space; the comparisons are exact.
    EXPECT_EQ(label("AdsShowInterstitial"), "ShowInterstitialTrue");
    EXPECT_EQ(label("AdsShowReward"), "ShowReward, True");
    p.Picture("ads_dev_buttons");
    ASSERT_TRUE(p.Tap("AdsShowInterstitial"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    ASSERT_TRUE(CloseInterstitial(p));
    EXPECT_EQ(label("AdsShowInterstitial"), "ShowInterstitialFalse") << "the cool-down runs";
    // The button can still be tapped while its label says False, but the tap must bring no ad.
    ASSERT_TRUE(p.Tap("AdsShowInterstitial"));
    EXPECT_FALSE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << "asked again within the cool-down";
    // The label is polled until it turns back to True; the limit of 11 s outlasts the ten-second
    // cool-down.
    ASSERT_TRUE(p.Until(kFirstCoolDown + 1, [&] { return label("AdsShowInterstitial") == "ShowInterstitialTrue"; }));
    ASSERT_TRUE(p.Tap("AdsShowInterstitial"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << "the cool-down is over";
    ASSERT_TRUE(CloseInterstitial(p));
    // Tapped straight after an interstitial was closed: the rewarded video does not wait for the
    // interstitials' cool-down.
    ASSERT_TRUE(p.Tap("AdsShowReward"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRewarded"); })) << p.Describe();
}
