// The rounds counter on the sidewalk: the hero walks up from the start, the counter offers itself, its screen
// turns the camera to one gun at a time, sells a pack of that gun's rounds for the shop's price, and lets him go.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/camera/camera_manager.h"
#include "game/combat/ammo_manager.h"
#include "game/core/pool_manager.h"
#include "game/items/item_kinds.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/shop/ammo_counter.h"
#include "game/shop/shop_manager.h"
#include "game/vehicles/drivable_vehicle.h"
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

    // Each gun's line tells the rounds he carries for it: the reserve he fires from, the starting 9 mm included.
    const size_t guns = Counter(p).Shop->Weapons.size();
    for (size_t i = 0; i < guns; ++i) {
        if (Game::Items::GameItemAmmo* shown = Counter(p).RoundsOnShow()) {
            const auto* reserve = Game::AmmoManager::Instance()->GetContainer(Game::AmmoTypes(shown->AmmoType));
            ASSERT_NE(reserve, nullptr);
            EXPECT_EQ(Counter(p).RoundsOwned->GetText(), "You carry " + std::to_string(reserve->AmmoCount()))
                << shown->ShopVariables.Name;
        }
        ASSERT_TRUE(p.Tap("CounterNext"));
        p.Frames(2);
    }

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

// The counter's key gets him into a car and out of it as well: at a door in front of the counter, one press once
// seated him and opened the counter, which put his controls away, the get-out button with them, and the next press
// closed the counter while he stayed in.
TEST(AmmoCounter, ACarParkedAtTheCounterTakesItsKeyAndTheHeroGetsInAndOut) {
    using Game::Vehicle::DrivableVehicle;
    Play p(With(5000));
    IntoCity(p);
    auto& interactions = *Game::PlayerInteractionsManager::Instance.TryGet();
    const engine::Vec3 zone = Counter(p).Owner().Position();
    const engine::Vec3 kiosk = Counter(p).Owner().Parent()->Position();
    const engine::Vec3 out = engine::Normalized(engine::Flat(zone - kiosk));
    // Parked along the counter's front with its driver's door in the zone.
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::Cervo), zone + out * 5.0f, engine::kIdentity);
    auto& car = *body.Get<DrivableVehicle>();
    const engine::Vec3 door = engine::Flat(car.GetExitPosition(true) - body.Position());
    const float yaw = glm::degrees(std::atan2(-out.x, -out.z) - std::atan2(door.x, door.z));
    body.SetRotation(engine::Euler({0, yaw, 0}));
    body.SetPosition(engine::Vec3{zone.x, kiosk.y + 0.1f, zone.z} -
                     engine::Flat(car.GetExitPosition(true) - body.Position()));
    p.Seconds(1);

    const auto offered = [&] {
        return Visible("GetInButton") && interactions.LastDrivableVehicle == &car && Counter(p).HeroHere();
    };
    // Up the counter's front to the door, between the two.
    const engine::Vec3 along = glm::cross(out, engine::Vec3{0, 1, 0});
    play::Hero(p).Teleport(car.GetExitPosition(true) + along * 2.5f + engine::Vec3{0, 0.3f, 0},
                           engine::LookRotation(-along));
    p.Seconds(1);
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(car.GetExitPosition(true), 10, 0.6f, offered)) << walk.Where();
    walk.Release();
    ASSERT_TRUE(p.Until(Game::PlayerInteractionsManager::waitingTimeForVehicleButtons + 1, offered)) << p.Describe();
    EXPECT_FALSE(Visible("CounterButton")) << "two offers on one key";

    p.Press(engine::Key::E);
    ASSERT_TRUE(p.Until(12, [&] { return interactions.inVehicle; })) << p.Describe();
    EXPECT_FALSE(Counter(p).IsOpen()) << "the press that seated him opened the counter";
    ASSERT_TRUE(p.Until(3, [&] { return interactions.IsPossibleGetOut(); })) << "never seated";
    EXPECT_TRUE(Visible("GetOutButton"));
    EXPECT_FALSE(Visible("CounterButton")) << "offered to a hero at the wheel";
    p.Press(engine::Key::E);
    EXPECT_TRUE(p.Until(8, [&] { return !interactions.inVehicle; })) << "he cannot get out";
    EXPECT_FALSE(Counter(p).IsOpen());
}
