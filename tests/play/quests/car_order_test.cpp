// One of the dealer's orders, by keys: a Z Bird off the street, driven to his lot, taken, driven onto the drop-off
// and left there; the car is taken away and the job is paid.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/tasks.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_car.h"
#include "game/vehicles/vehicle_specific.h"
#include "quest_drive.h"
#include "quest_play.h"

using namespace quests;
using Game::Vehicle::DrivableCar;

namespace {

DrivableCar* NearestCar(Play& p, Game::Vehicle::VehicleList model, const Vec3& to) {
    DrivableCar* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* car : p.Engine().FindObjectsOfType<DrivableCar>()) {
        const auto* specific = car->SpecificPrefab();
        if (!specific || specific->Name != model) continue;
        const float d = glm::distance(car->Owner().Position(), to);
        if (d < bestDistance) best = car, bestDistance = d;
    }
    return best;
}

}  // namespace

TEST(QuestPlay, TheDealersOrderIsStolenDrivenToHisLotAndLeftThere) {
    Play p(Player({"Start", "Jumping testing", "Streetracing", "Car business", "Steal a car 2"}));
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    // The drive is about the job, not the traffic: the streets are kept clear of other cars.
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->AllowSpawnTraffic(false);
    auto& manager = Q::GameEventManager::Instance();
    Q::Qwest* order = Quest("Steal a car 2 (1)");
    ASSERT_TRUE(order && manager.IsAvailable(*order));
    const int money = Game::PlayerInfoManager::Money();

    // A Z Bird left in the street down from the start (the parked ones stand off the road).
    Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(Game::Vehicle::VehicleList::ZBird),
        {-250, Content::City::StreetY + 0.05f, -71.9f}, engine::Euler({0, 90, 0}));
    p.Seconds(1);
    Walker walk(p);
    DrivableCar* car = NearestCar(p, Game::Vehicle::VehicleList::ZBird, Hero(p).Owner().Position());
    ASSERT_NE(car, nullptr);
    // Down the avenue's pavement to the corner, then along the street's.
    ASSERT_TRUE(walk.To({-293, 0, -64.5f}, 10, 1.0f)) << walk.Where() << p.Describe();
    ASSERT_TRUE(walk.To({car->Owner().Position().x - 8, 0, -64.5f}, 20, 1.0f)) << walk.Where() << p.Describe();
    ASSERT_TRUE(GetIn(p, walk, *car)) << walk.Where() << p.Describe();

    // East along the street, left at the harbour road and up to the dealer's lot.
    Driver drive(p, *car);
    ASSERT_TRUE(drive.To({105, 0, -71.75f}, 45, 4, 50)) << drive.Where();
    ASSERT_TRUE(drive.To({119, 0, -66}, 15, 3, 20)) << drive.Where();
    ASSERT_TRUE(drive.To({121.0f, 0, -40}, 30, 4, 30)) << drive.Where();
    ASSERT_TRUE(drive.To({121.0f, 0, 60}, 45, 3, 30)) << drive.Where();
    ASSERT_TRUE(drive.Stop(8)) << drive.Where();
    ASSERT_TRUE(GetOut(p)) << p.Describe();

    // Doz's beacon takes the job; the Z Bird we came in is the one he wants, once we get in again.
    ASSERT_TRUE(walk.To(order->StartPosition, 20, 0.1f, [&] { return manager.IsActive(*order); }))
        << walk.Where() << p.Describe();
    p.Frames(10);
    p.Picture("quests_dealer_conversation");
    ASSERT_TRUE(TalkThrough(p)) << p.Describe();
    EXPECT_NE(dynamic_cast<Q::StealAVehicleTask*>(order->GetCurrentTask()), nullptr);
    // Round the car parked on the lot's pavement, back to the Z Bird.
    ASSERT_TRUE(walk.To({116.5f, 0, 90}, 8, 1.0f)) << walk.Where() << p.Describe();
    ASSERT_TRUE(GetIn(p, walk, *car)) << walk.Where() << p.Describe();
    ASSERT_TRUE(TalkThrough(p)) << p.Describe();
    ASSERT_NE(dynamic_cast<Q::DriveToPointTask*>(order->GetCurrentTask()), nullptr) << order->GetQwestStatus();
    // The quest's arrow floats over the car he drives, not where he stood when he got in.
    p.Frames(5);
    auto* arrow = manager.DirectionArrow.TryGet();
    ASSERT_TRUE(arrow && arrow->ActiveSelf());
    const Vec3 over = arrow->Position() - car->Owner().Position();
    EXPECT_LT(std::hypot(over.x, over.z), 1.0f) << over.x << ", " << over.z;
    EXPECT_GT(over.y, 2.0f);

    // Onto the lot's kerb, out of the car, and the car goes.
    const Vec3 lot = order->GetQwestTarget()->Position();
    // Up the road past the pavement's trees, then across the kerb onto the lot.
    const bool onTheLot = drive.To({118, 0, 81}, 15, 2.0f, 20) || drive.To(lot, 12, 1.5f, 20);
    p.Picture("quests_dealer_lot");
    ASSERT_TRUE(onTheLot || dynamic_cast<Q::LeaveACarAtPointTask*>(order->GetCurrentTask()) != nullptr)
        << drive.Where() << " " << order->GetQwestStatus();
    ASSERT_TRUE(p.Until(10, [&] { return dynamic_cast<Q::LeaveACarAtPointTask*>(order->GetCurrentTask()); }))
        << order->GetQwestStatus() << " " << drive.Where();
    ASSERT_TRUE(TalkThrough(p));
    ASSERT_TRUE(drive.Stop(6)) << drive.Where();
    engine::Ref<DrivableCar> delivered = *car;
    ASSERT_TRUE(GetOut(p)) << p.Describe();
    ASSERT_TRUE(p.Until(10, [&] { return !manager.IsActive(*order); }))
        << order->GetQwestStatus() << " controller " << (car->Controller() != nullptr) << " scale "
        << engine::Time::TimeScale() << " " << drive.Where() << " talk "
        << Game::DialogSystem::DialogManager::Instance().IsDialogVisible();
    ASSERT_TRUE(TalkThrough(p));
    EXPECT_TRUE(Q::QwestCompletePanel::Instance().Showing());
    EXPECT_EQ(Game::PlayerInfoManager::Money(), money + 2000);
    ASSERT_TRUE(p.Tap("Continue"));
    p.Seconds(1);
    EXPECT_TRUE(!delivered || !delivered->Owner().ActiveInHierarchy()) << "the delivered car is still about";
    EXPECT_TRUE(manager.IsAvailable(*Quest("Steal a car 3")));
}
