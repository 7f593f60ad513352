// The rounds counter on the sidewalk: the hero walks up from the start, the counter offers itself, its screen
// turns the camera to one gun at a time, sells a pack of that gun's rounds for the shop's price, and lets him go.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/camera/camera_manager.h"
#include "game/items/item_kinds.h"
#include "game/player/player_info_manager.h"
#include "game/shop/ammo_counter.h"
#include "game/shop/shop_manager.h"
#include "play/harness/walker.h"
#include "shop_play.h"

using namespace shop_play;

namespace {
Game::Shop::AmmoCounter& Counter(Play& p) { return *p.Engine().FindObjectOfType<Game::Shop::AmmoCounter>(true); }
Game::Character::Modes::Type CameraMode() {
    auto* mode = Game::Character::CameraManager::Instance()->GetCurrentCameraMode();
    return mode ? mode->GetType() : Game::Character::Modes::Type::None;
}
/// From the start, up to the zone in front of the counter.
void WalkUp(Play& p) {
    const engine::Vec3 zone = Counter(p).Owner().Position();
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(zone, 30, 0.5f, [&] { return Counter(p).HeroHere(); })) << walk.Where();
    walk.Release();
    p.Seconds(0.5);
}
}  // namespace

TEST(AmmoCounter, TheHeroWalksUpBuysRoundsForTheShopsPriceAndWalksOn) {
    Play p(With(5000));
    IntoCity(p);
    EXPECT_FALSE(Visible("CounterButton")) << "offered only at the counter";
    WalkUp(p);
    ASSERT_TRUE(Visible("CounterButton"));
    p.Picture("ammo_counter_offer");
    ASSERT_TRUE(p.Tap("CounterButton"));
    p.Seconds(2);
    EXPECT_EQ(CameraMode(), Game::Character::Modes::Type::Shop);
    EXPECT_FALSE(Visible("Jump")) << "the hero's controls are put away";
    p.Picture("ammo_counter_open");

    // Each press shows the next gun; a pack of its rounds costs what the shop asks, and is carried at once.
    ASSERT_TRUE(p.Tap("CounterNext"));
    p.Seconds(2);
    Game::Items::GameItemAmmo* rounds = Counter(p).RoundsOnShow();
    ASSERT_NE(rounds, nullptr);
    const int price = Game::ShopManager::ChargedPrice(*rounds);
    const int carried = Game::ShopManager::GetBIValue(rounds->ID, false);
    const int money = Game::PlayerInfoManager::Money();
    ASSERT_TRUE(p.Tap("CounterBuy"));
    p.Frames(2);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), money - price);
    EXPECT_EQ(Game::ShopManager::GetBIValue(rounds->ID, false), carried + rounds->ShopVariables.PerStackAmount);
    p.Picture("ammo_counter_bought");

    ASSERT_TRUE(p.Tap("CounterLeave"));
    p.Seconds(1);
    EXPECT_NE(CameraMode(), Game::Character::Modes::Type::Shop);
    EXPECT_TRUE(Visible("Jump"));
    EXPECT_TRUE(Visible("CounterButton")) << "still standing at it";
}

TEST(AmmoCounter, WithoutTheMoneyTheBuyButtonCannotBePressedAndNothingIsLost) {
    Play p(With(10));
    IntoCity(p);
    WalkUp(p);
    ASSERT_TRUE(p.Tap("CounterButton"));
    p.Seconds(1);
    Game::Items::GameItemAmmo* rounds = Counter(p).RoundsOnShow();
    ASSERT_NE(rounds, nullptr);
    const int carried = Game::ShopManager::GetBIValue(rounds->ID, false);
    EXPECT_FALSE(Counter(p).BuyButton->Interactable());
    Counter(p).BuyRounds();  // a key held through the disabled button changes nothing either
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 10);
    EXPECT_EQ(Game::ShopManager::GetBIValue(rounds->ID, false), carried);
}
