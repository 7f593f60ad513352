// The offers of help that the hero's own trouble brings: a way back after death, whose refusal gives way to a
// full-screen ad, and a fresh stack for an empty gun.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/input/controls.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/helpful_ads.h"
#include "play/harness/play.h"
#include "play/services/house_ads.h"

using namespace house;
using play::Play;

namespace {

/// Into the city with a rewarded video and an interstitial loaded.
bool IntoTheCityWithAdsReady(Play& p) {
    // The city comes first, and only once it is reached do the ten seconds for the two ads begin.
    // Either step running out of time gives false, which callers assert on.
    return play::EnterCity(p) &&
           p.Until(10, [] { return Game::AdsManager::IsRewardReady() && Game::AdsManager::IsFullscreenReady(); });
}

}  // namespace

// Both ads must be loaded before the hero dies, since the test follows one death through the
// offer, its refusal and the interstitial. The default script of HouseAds leaves only the app-open
// ad unfilled.
TEST(HelpPlay, TheWayBackIsOfferedOnceTheDeathMessageIsGoneAndARefusalBringsAFullScreenAd) {
    Play p(HouseAds());
    ASSERT_TRUE(IntoTheCityWithAdsReady(p)) << p.Describe();
    Game::Player& hero = play::Hero(p);
    auto* screen = Game::PlayerDieManager::Instance();
    ASSERT_NE(screen, nullptr);

    hero.Die();
    ASSERT_TRUE(p.Until(3, [&] { return !screen->MessageText().empty(); })) << p.Describe();
    // Checked at the moment the message first has text: the hero already lives again, while the
    // offer is still to come.
    EXPECT_FALSE(hero.Dead) << "back behind the black screen";
    EXPECT_FALSE(Visible("Yes")) << "the question waits for the message";
    // The longer limit covers the message's own time on screen, as the question appears only after
    // it.
    ASSERT_TRUE(p.Until(8, [] { return Visible("Yes"); })) << p.Describe();
    EXPECT_TRUE(screen->MessageText().empty());
    ASSERT_TRUE(p.Tap("No"));
    ASSERT_TRUE(p.Until(2, [] { return Visible("HouseInterstitial"); })) << p.Describe();
    EXPECT_FALSE(hero.Dead);
}

TEST(HelpPlay, AnEmptyGunIsOfferedAStackAndAWatchedVideoPaysItOnce) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsRewardReady(); })) << p.Describe();
    Game::Player& hero = play::Hero(p);
    auto& weapons = *hero.Owner().Get<Game::WeaponController>();
    Game::RangedWeapon* gun = nullptr;
    // Each press is followed by two frames before the weapon is read, and the cast gives null for
    // anything that is not a RangedWeapon, so the loop goes on to the next slot. At least one
    // press is made even if a gun is already in hand; after four without a gun the assertion below
    // stops the test.
    for (int press = 0; press < 4 && !gun; ++press) {  // the weapon button steps through the slots
        p.Press(engine::Key::Z);
        p.Frames(2);
        gun = dynamic_cast<Game::RangedWeapon*>(weapons.CurrentWeapon());
    }
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->IsFiniteAmmo);
    ASSERT_EQ(gun->EnergyCost, 0) << "an energy gun asks for breath instead";
    // Both the container and the cartridge are emptied, since rounds left in either would mean the
    // gun is not out of ammunition.
    gun->AmmoContainer->ammoCount = 0;
    gun->SetAmmoInCartridgeCount(0);

    p.KeyDown(engine::Key::F);  // pulling the trigger on nothing
    ASSERT_TRUE(p.Until(3, [] { return Visible("Yes"); })) << p.Describe();
    // The key is held until the offer shows and let go before the payment, so that no shot can
    // lower the count compared below.
    p.KeyUp(engine::Key::F);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(8, [] { return Visible("AdCollect"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("AdCollect"));
    ASSERT_TRUE(p.Until(2, [&] { return gun->AmmoCount() > 0; })) << p.Describe();
    // The stack is read from the gun, not written here as a number, so any size will do. If it
    // were 30, a second payment within the next three seconds would make it 60 and fail the
    // comparison.
    const int stack = gun->AmmoCount();
    p.Seconds(3);
    EXPECT_EQ(gun->AmmoCount(), stack) << "paid once";
    EXPECT_FALSE(Visible("Yes")) << "the offers rest after an answer";
}

TEST(HelpPlay, AnOfferTakesEveryPressUntilItIsAnswered) {
    Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [] { return Game::AdsManager::IsRewardReady(); })) << p.Describe();
    auto* offers = Game::GlobalComponent::HelpfulAds::HelpfullAdsManager::Instance();
    ASSERT_NE(offers, nullptr);
    p.KeyDown(engine::Key::W);  // walking on when the offer comes
    p.Frames(3);
    // Proves that the held key really moves the axis; without this the zero expected under the
    // offer would show nothing.
    ASSERT_GT(Game::Controls::GetAxis("Vertical"), 0.5f);
    offers->OfferAssistance(Game::GlobalComponent::HelpfulAds::HelpfullAdsType::Ammo, nullptr);
    ASSERT_TRUE(p.Until(2, [] { return Visible("Yes"); })) << p.Describe();
    p.Frames(2);
    // W is still down here, so the zero comes from the offer and not from a released key.
    EXPECT_EQ(Game::Controls::GetAxis("Vertical"), 0.0f) << "the stick beneath is let go";
    std::vector<std::string> reachable;
    for (const auto& control : engine::ui::ReachableControls()) reachable.push_back(control.name);
    // The comparison covers order as well as content: Yes comes before No, and no control beneath
    // may appear in the list.
    EXPECT_EQ(reachable, (std::vector<std::string>{"Yes", "No"}));
    // The keys of the controls beneath press nothing through it.
    p.KeyDown(engine::Key::F);
    p.KeyDown(engine::Key::Space);
    p.Frames(3);
    EXPECT_FALSE(Game::Controls::GetButton("Fire"));
    EXPECT_FALSE(Game::Controls::GetButton("Jump"));
    // All held keys are released before the answer, so the Fire seen afterwards comes from a new
    // press.
    p.KeyUp(engine::Key::F);
    p.KeyUp(engine::Key::Space);
    p.KeyUp(engine::Key::W);
    ASSERT_TRUE(p.Tap("No"));
    p.Frames(2);
    p.KeyDown(engine::Key::F);
    p.Frames(3);
    EXPECT_TRUE(Game::Controls::GetButton("Fire")) << "the answer gives the controls back";
    p.KeyUp(engine::Key::F);
}
