// The ads as a player meets them on the house network: the banner, the steady interstitial and its timing from a
// parameter file, the offers of help watched, skipped and refused, and the privacy answer that ads wait for.
#include <gtest/gtest.h>

#include <string>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/hud/player_info_displays.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/input/controls.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/services/ads_manager.h"
#include "play/harness/play.h"
#include "play/services/house_ads.h"

using namespace house;
using play::Play;

namespace {

/// Into the city, with a rewarded video ready behind the free-money buttons.
bool IntoTheCityWithOffers(Play& p) {
    return play::EnterCity(p) && p.Until(10, [] { return Visible("FreeMoneyButton"); });
}

bool Meets(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// Every visible button of the game whose screen rectangle meets `area`.
std::vector<std::string> ButtonsUnder(Play& p, const engine::ui::Rect& area) {
    std::vector<std::string> hit;
    for (auto* button : p.Engine().FindObjectsOfType<engine::ui::Button>()) {
        auto* rect = button->Owner().Get<engine::ui::RectTransform>();
        if (!rect || !Visible(button->Owner().Name())) continue;
        if (Meets(rect->ScreenRect(), area)) hit.push_back(button->Owner().Name());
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
    const engine::ui::Rect area = banner->Get<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_EQ(ButtonsUnder(p, area), std::vector<std::string>{});
    const engine::ui::RectTransform* stars = nullptr;
    for (auto* rect : p.Engine().FindObjectsOfType<engine::ui::RectTransform>())
        if (rect->Owner().Name() == "WantedStars") stars = rect;
    ASSERT_NE(stars, nullptr);
    EXPECT_FALSE(Meets(stars->ScreenRect(), area)) << "nor the wanted stars";

    ASSERT_TRUE(p.Tap("ShopButton"));
    ASSERT_TRUE(p.Until(2, [] { return !Visible("HouseBanner"); })) << "the shop drops the banner";
}

// The banner's corner is clear in the city, but a conversation keeps its skip button there, the runner its score and
// the upgrades their back button: the banner steps aside for each and comes back once the city's own screen is back.
TEST(AdsPlay, TheBannerStepsAsideForAConversationTheArcadeAndTheUpgradesAndComesBackAfter) {
    Play p(HouseAds(play::RewardedAdsOnly()));  // no interstitial as the quest starts
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(8, [] { return Visible("HouseBanner"); })) << p.Describe();
    namespace Q = Game::GlobalComponent::Qwest;
    auto& quests = Q::GameEventManager::Instance();
    for (auto& q : quests.allQwests)
        if (q->Name == "Start") quests.StartQwest(*q);
    auto& dialogs = Game::DialogSystem::DialogManager::Instance();
    ASSERT_TRUE(p.Until(2, [&] { return dialogs.IsDialogVisible(); })) << p.Describe();
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseBanner"); })) << "over the conversation's skip button";
    EXPECT_FALSE(engine::ui::LocateControl("Leave").covered);
    ASSERT_TRUE(p.Until(5, [&] {  // the quest's conversations, one after another
        if (Visible("Leave")) p.Tap("Leave");
        return !dialogs.IsDialogVisible();
    })) << p.Describe();
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back after the conversation";

    Game::Player& hero = play::Hero(p);
    const engine::Vec3 machine = Content::City::Place("Arcade").Point;
    hero.Teleport(machine + engine::Vec3{0, 0.05f, -7}, engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1);
    ASSERT_TRUE(p.HoldUntil(engine::Key::W, 6, [] { return Visible("RunnerPlay"); })) << p.Describe();
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseBanner"); })) << "over the runner's screen";
    ASSERT_TRUE(p.Tap("RunnerPlay"));
    p.Frames(6 * 30);  // a run, and its game over, which stops game time
    EXPECT_FALSE(Visible("HouseBanner")) << "over the runner's score";
    ASSERT_TRUE(p.Tap("RunnerBack"));
    ASSERT_TRUE(p.Tap("ArcadeExit"));
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back in the city";

    // The upgrades fill the screen, with their points and back button along the top.
    ASSERT_TRUE(p.Tap("PauseButton"));
    ASSERT_TRUE(p.Tap("Upgrades"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseBanner"); })) << "over the upgrades' back button";
    p.Frames(6 * 30);
    EXPECT_FALSE(Visible("HouseBanner"));
    ASSERT_TRUE(p.Tap("BackButton"));
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back after the upgrades";
}

TEST(AdsPlay, ThePausePanelsRectangleShowsFromItsSecondOpeningAndStepsAsideForThePanelsOpenedOverIt) {
    Play p(HouseAds(play::RewardedAdsOnly()));  // no interstitial as the pause panel opens
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Seconds(1);
    ASSERT_TRUE(p.Tap("PauseButton"));  // the first opening makes the rectangle
    p.Seconds(1);
    EXPECT_FALSE(Visible("HouseRectangle"));
    ASSERT_TRUE(p.Tap("Resume"));
    ASSERT_TRUE(p.Tap("PauseButton"));
    ASSERT_TRUE(p.Until(2, [] { return Visible("HouseRectangle"); })) << p.Describe();
    auto* rectangle = p.Engine().PersistentScene().Find("AdsCanvas/HouseRectangle");
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(ButtonsUnder(p, rectangle->Get<engine::ui::RectTransform>()->ScreenRect()), std::vector<std::string>{})
        << "the pause panel leaves room for it";

    ASSERT_TRUE(p.Tap("AchievementsButton"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseRectangle"); })) << "hidden while the list covers it";
    EXPECT_TRUE(engine::ui::LocateControl("Resume").covered) << "the pause panel stays open beneath the list";
    ASSERT_TRUE(p.Tap("Close"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRectangle"); })) << "back with the pause panel";
    EXPECT_TRUE(Visible("Resume"));
    // So do the settings, which open over the pause panel too.
    ASSERT_TRUE(p.Tap("SettingsButton"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseRectangle"); })) << "drawn over the settings";
    ASSERT_TRUE(p.Tap("SettingsBack"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRectangle"); })) << "back with the pause panel";
    // The leaving question's box is wider than the room beside the rectangle, which covered its No.
    ASSERT_TRUE(p.Tap("MainMenu"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseRectangle"); })) << "drawn over the question";
    EXPECT_FALSE(engine::ui::LocateControl("No").covered);
    ASSERT_TRUE(p.Tap("No"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRectangle"); })) << "back with the pause panel";
    ASSERT_TRUE(p.Tap("Resume"));
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseRectangle"); })) << "gone with the pause panel";
    // A question over the city does not bring it up there.
    Game::UI::UniversalYesNoPanel::Instance()->DisplayOffer("Watch a video for a second breath?", nullptr);
    p.Frames(2);
    ASSERT_TRUE(p.Tap("No"));
    EXPECT_FALSE(p.Until(1, [] { return Visible("HouseRectangle"); }));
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
    // Between its numbers the countdown's text blinks off, and the plate still shows what it is counting down to.
    ASSERT_TRUE(p.Until(1.5, [] { return !Visible("FrequentAdPanel/Text"); })) << p.Describe();
    EXPECT_TRUE(Visible("FrequentAdPanel")) << "the plate stays while its text blinks";
    EXPECT_TRUE(Visible("FrequentAdHourglass")) << "an empty plate between the numbers";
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

// The arcade hides the city's screen; the announcement stays in sight, so the ad does not break into a run unasked.
TEST(AdsPlay, TheSteadyInterstitialIsAnnouncedOverTheArcadeGamesToo) {
    Folder folder;
    Play p(HouseAds(NoAppOpen(), &folder, R"({"delayToShowFreq": 30, "countDownTimeFreq": 3})"));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    Game::Player& hero = play::Hero(p);
    const engine::Vec3 machine = Content::City::Place("Arcade").Point;
    // Set down in front of the flyer's screen: a walk there would finish the first hint and start a quest, whose
    // own interstitial would come first.
    hero.Teleport(machine + engine::Vec3{-2.7f, 0.05f, -1.6f}, engine::LookRotation(engine::Vec3{0, 0, 1}));
    ASSERT_TRUE(p.Until(2, [] { return Visible("FlyerPlay"); })) << p.Describe();
    ASSERT_FALSE(Visible("HouseInterstitial") || Visible("FrequentAdPanel")) << "not due yet";
    ASSERT_TRUE(p.Tap("FlyerPlay"));
    ASSERT_TRUE(p.Until(35, [] { return Visible("HouseInterstitial") || Visible("FrequentAdPanel"); }));
    ASSERT_TRUE(Visible("FrequentAdPanel")) << "the countdown comes first";
    EXPECT_FALSE(engine::ui::LocateControl("FrequentAdPanel").covered);
    p.Picture("ads_announcement_arcade");
    ASSERT_TRUE(p.Until(4, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
    ASSERT_TRUE(p.Tap("AdClose"));
    p.Frames(2);
    EXPECT_TRUE(Visible("FlyerHint")) << "back at the flyer";
}

// Back from the background with the pause panel open: the cover over the coming ad goes with the ad, though game
// time stands still until the player resumes.
TEST(AdsPlay, TheCoverBeforeTheAdOnTheWayBackLeavesThePausePanelClear) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsFullscreenReady(); })) << p.Describe();
    p.Seconds(40);  // past the spacing of the ads on the way back
    ASSERT_TRUE(p.Tap("PauseButton"));
    if (p.Until(1, [] { return Visible("HouseInterstitial"); })) {  // the pause panel's own ad
        ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
        ASSERT_TRUE(p.Tap("AdClose"));
    }
    ASSERT_TRUE(p.Until(1, [] { return Visible("Resume"); }));
    p.Frames(4 * 30);  // past the displaying flag's release
    p.Minimize(true);
    p.Frames(2);
    p.Minimize(false);
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
    ASSERT_TRUE(p.Tap("AdClose"));
    p.Frames(2);
    EXPECT_FALSE(Visible("Overlay")) << "gone with the ad";
    EXPECT_FALSE(engine::ui::LocateControl("Resume").covered);
    ASSERT_TRUE(p.Tap("Resume"));
}

TEST(AdsPlay, AnInterstitialHoldsTheGameAndTheHerosKeysUntilItCloses) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsFullscreenReady(); })) << p.Describe();
    auto where = [&p] { return play::Hero(p).Owner().Position(); };
    const engine::Vec3 start = where();
    p.KeyDown(engine::Key::W);
    p.Seconds(1);
    ASSERT_GT(glm::length(where() - start), 1.0f) << "he walks before the ad";

    Game::AdsManager::ShowFullscreenAd();
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    p.Frames(2);
    const engine::Vec3 held = where();
    const double game = engine::Time::GameTime();
    p.Press(engine::Key::Space);
    p.Seconds(3);
    EXPECT_LT(glm::length(where() - held), 0.01f) << "the hero stands still behind the ad";
    EXPECT_EQ(engine::Time::GameTime(), game) << "game time waits";
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "without touching the time scale";
    EXPECT_EQ(Game::Controls::GetAxis("Vertical"), 0.0f) << "the held key does not reach the stick";

    ASSERT_TRUE(p.Until(3, [] { return Visible("AdClose"); }));
    ASSERT_TRUE(p.Tap("AdClose"));
    p.Seconds(1);
    EXPECT_FALSE(Visible("HouseInterstitial"));
    EXPECT_GT(glm::length(where() - held), 1.0f) << "the key still held walks him on";
    p.KeyUp(engine::Key::W);
}

TEST(AdsPlay, AWatchedOfferOfFreeCoinsPaysOnceAndTheButtonRestsForItsCoolDown) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(IntoTheCityWithOffers(p)) << p.Describe();
    auto* badge = p.Engine().FindObjectOfType<Game::UI::PlayerVipLevelDisplay>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(ButtonsUnder(p, badge->Owner().Get<engine::ui::RectTransform>()->ScreenRect()),
              std::vector<std::string>{})
        << "the VIP badge shows beside the free coins, not under them";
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
    // The game has no web page: a tap on the picture opens nothing.
    ASSERT_TRUE(p.Tap("HouseAppOpen"));
    EXPECT_TRUE(p.Game().Platform().openedUrls.empty());
    ASSERT_TRUE(p.Until(6, [] { return Visible("AppOpenClose"); }));
    ASSERT_TRUE(p.Tap("AppOpenClose"));
    p.Frames(2);
    EXPECT_FALSE(Visible("HouseAppOpen"));
}

// A panel that dims the city takes the banner with it: a bright strip left over the dimmed screen reads as part of the
// panel and covers the full map's corner. A request that comes while the panel is open waits for it, and a question
// answered over the pause panel gives the banner back to the pause panel, which wants it.
TEST(AdsPlay, TheBannerWaitsForThePanelsThatDimTheCity) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_FALSE(Visible("HouseBanner"));
    p.Press(engine::Key::J);  // before the city's first banner comes
    ASSERT_TRUE(p.Until(1, [] { return Visible("QuestPanel"); })) << p.Describe();
    p.Frames(9 * 30);
    EXPECT_FALSE(Visible("HouseBanner")) << "over the quest list";
    p.Press(engine::Key::Escape);
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back in the city";

    ASSERT_TRUE(p.Tap("PauseButton"));
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "the pause panel wants it";
    ASSERT_TRUE(p.Tap("MainMenu"));
    ASSERT_TRUE(p.Until(1, [] { return Visible("MessageText"); })) << p.Describe();
    ASSERT_TRUE(p.Until(1, [] { return !Visible("HouseBanner"); })) << "over the question";
    p.Picture("ads_banner_question");
    ASSERT_TRUE(p.Tap("No"));
    ASSERT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back over the pause panel";
}

TEST(AdsPlay, TheMenusQuestionDropsTheBannerTillItIsAnswered) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Visible("PlayButton"); })) << p.Describe();
    ASSERT_TRUE(p.Until(8, [] { return Visible("HouseBanner"); })) << "the menu wants it";
    for (const char* asks : {"QuitButton", "NewGameButton"}) {
        ASSERT_TRUE(p.Tap(asks));
        ASSERT_TRUE(p.Until(1, [] { return Visible("MessageText"); })) << asks;
        EXPECT_TRUE(p.Until(1, [] { return !Visible("HouseBanner"); })) << "over the question of " << asks;
        ASSERT_TRUE(p.Tap("No"));
        EXPECT_TRUE(p.Until(7, [] { return Visible("HouseBanner"); })) << "back after " << asks;
    }
}
