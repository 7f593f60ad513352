// A motorcycle rides in the city's traffic: its rider seated, upright, down the lanes like the cars round it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/quality_manager.h"
#include "game/player/player.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_type.h"
#include "play/harness/play.h"
#include "start_street.h"

using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using play::InGame;
using play::Play;

namespace {

TrafficDriver* RiderInTraffic(Play& p) {
    for (auto* d : p.Engine().FindObjectsOfType<TrafficDriver>())
        if (d->IsControlled() && d->Vehicle() && d->Vehicle()->Owner().ActiveInHierarchy() &&
            d->Vehicle()->GetVehicleType() == Game::Vehicle::VehicleType::Motorbike)
            return d;
    return nullptr;
}

}  // namespace

TEST(MotorcycleTrafficPlay, AMotorcycleRidesTheStreetsUprightWithItsRiderSeated) {
    constexpr double kRide = 75;        ///< s watched: it may meet two red lights, 28 s each at worst
    constexpr float kLeastTravel = 80;  ///< m in that time, stops at lights and all
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    // The mix sends one motorcycle in eight cars, so some draws bring none in two minutes: here only the
    // motorcycle rides, which is what the play watches.
    auto& civilians = TrafficManager::Instance().VehiclesPrefab;
    const std::string& motorcycle =
        Content::Vehicles::MotorcycleTemplate(Game::Vehicle::VehicleList::MotoCrosser).Name();
    std::erase_if(civilians, [&](const engine::Template& t) { return t.Name() != motorcycle; });
    ASSERT_FALSE(civilians.empty()) << "the traffic's mix has no motorcycle";
    play::Hero(p).Teleport(play::StartStreetCentre() + engine::Vec3{0, 0.3f, 8}, engine::kIdentity);

    TrafficDriver* rider = nullptr;
    ASSERT_TRUE(p.Until(120, [&] { return (rider = RiderInTraffic(p)) != nullptr; }))
        << "no motorcycle joined the traffic in two minutes";
    Game::Vehicle::DrivableVehicle& bike = *rider->Vehicle();
    const engine::SceneObject& body = bike.Owner();
    const engine::Vec3 from = body.Position();
    // The hero waits behind it in its lane, so that the streets it rides stay in the live part of the city.
    play::Hero(p).Teleport(from - body.Forward() * 6.0f + engine::Vec3{0, 0.3f, 0}, engine::kIdentity);
    float lowestUp = 1, travelled = 0;
    engine::Vec3 last = from;
    bool seated = true;
    p.Until(kRide, [&] {
        if (!rider->IsControlled() || !body.ActiveInHierarchy()) return true;  // taken, or gone
        lowestUp = std::min(lowestUp, body.Up().y);
        travelled += glm::length(engine::Flat(body.Position() - last));
        last = body.Position();
        seated = seated && bike.DummyDriver != nullptr;
        return false;
    });
    if (body.ActiveInHierarchy()) {
        play::Hero(p).Teleport(body.Position() - body.Forward() * 9.0f + engine::Vec3{0, 0.5f, 0},
                               engine::LookRotation(engine::Flat(body.Forward())));
        p.Seconds(1);
        p.Picture("motorcycle_in_traffic");
    }
    EXPECT_GT(travelled, kLeastTravel) << "from " << from.x << ", " << from.z << " to " << last.x << ", " << last.z;
    EXPECT_GT(lowestUp, 0.85f) << "it leaned over or fell";
    EXPECT_TRUE(seated) << "it rode without its rider";
}
