// Parked cars stand clear of the lanes, so the traffic on the narrow streets they were once left on keeps moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/quality_manager.h"
#include "game/player/player.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_respawner.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"

using engine::Vec2;
using engine::Vec3;
using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using play::InGame;
using play::Play;

namespace {

constexpr int kParkedVehicles = 34;     ///< 30 cars and bikes, and 4 big vehicles on their squares
constexpr float kLaneHalfWidth = 1.5f;  ///< m
constexpr float kCarHalfWidth = 1.1f;   ///< m, the widest parked car's, for a vehicle without a hull
constexpr float kCarHalfLength = 3.0f;  ///< m, the longest's
constexpr float kLightCycle = 44;       ///< s: red, yellow and green
constexpr float kStill = 0.5f;          ///< m/s

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Vec2 Flat2(const Vec3& v) { return {v.x, v.z}; }

/// Where a parked vehicle was left on the ground: the corners of its hull's box set on its spot, or of the biggest
/// parked car's when it has no hull (bikes) or none is placed yet. The spot, not the car's pose now: a parked car
/// that traffic bumps later was still parked clear.
std::vector<Vec2> Footprint(const engine::SceneObject& spot) {
    auto* respawner = spot.Get<Game::Vehicle::VehicleRespawner>();
    const engine::SceneObject* vehicle = respawner ? respawner->CurrentVehicle() : nullptr;
    auto* drivable = vehicle ? vehicle->Get<Game::Vehicle::DrivableVehicle>() : nullptr;
    auto* status = drivable ? drivable->GetVehicleStatus() : nullptr;
    const auto* hull = status ? status->Owner().Get<engine::BoxCollider>() : nullptr;
    std::vector<Vec2> corners;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            if (hull) {
                const Vec3 half = hull->Size() * 0.5f;
                const Vec3 onHull = hull->Owner().TransformPoint(hull->Center() + Vec3{x * half.x, 0, z * half.z});
                corners.push_back(Flat2(spot.TransformPoint(vehicle->InverseTransformPoint(onHull))));
            } else {
                corners.push_back(Flat2(spot.Position() + spot.Right() * (x * kCarHalfWidth) +
                                        spot.Forward() * (z * kCarHalfLength)));
            }
        }
    return corners;
}

/// The nearest any lane's middle line of the road graph comes to a corner of a parked vehicle, in m.
float NearestLane(const TrafficManager& traffic, const engine::SceneObject& spot) {
    const std::vector<Vec2> corners = Footprint(spot);
    float nearest = 1e9f;
    for (const auto* from : traffic.RoadPoints())
        for (const auto& link : from->RoadLinks) {
            if (!link.Link) continue;
            for (int lane = 1; lane <= link.Link->LineCount; ++lane) {
                const auto ends = traffic.CalcTargetPoint(*from, *link.Link, lane);
                for (const Vec2& corner : corners)
                    nearest = std::min(nearest, SegmentDistance(corner, Flat2(ends.Start), Flat2(ends.End)));
            }
        }
    return nearest;
}

/// On the one-lane street along x = -160, between the junctions south and north of the start block.
bool OnTheNarrowStreet(const Vec3& at) {
    constexpr float kStreetX = -160, kHalfWidth = 4, kSouth = -130, kNorth = -10;
    return std::fabs(at.x - kStreetX) < kHalfWidth && at.z > kSouth && at.z < kNorth;
}

void Awake(Play& p) {
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
}

}  // namespace

TEST(ParkedCarsPlay, EveryParkedCarStandsClearOfEveryLane) {
    Play p(InGame());
    Awake(p);
    const auto* holder = p.Engine().ActiveScene().Find("GameRoot/ParkedCars");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->ChildCount(), kParkedVehicles) << "a car found no place to park";
    const auto& traffic = TrafficManager::Instance();
    for (const engine::SceneObject* child : holder->Children()) {
        const engine::SceneObject& spot = *child;
        EXPECT_GT(NearestLane(traffic, spot), kLaneHalfWidth)
            << spot.Name() << " at " << spot.Position().x << ", " << spot.Position().z;
    }
}

// The Blacktown yard's tank stood in the middle of the gang's ring, a hand's breadth from two of them, and the car
// driven to the yard's place stuck fast against it.
TEST(ParkedCarsPlay, EveryQuestCrewStandsClearOfTheParkedVehicles) {
    constexpr float kRoom = 2.5f;  ///< m between a crew's post and a parked vehicle
    Play p(InGame());
    Awake(p);
    const auto* holder = p.Engine().ActiveScene().Find("GameRoot/ParkedCars");
    const auto* crews = p.Engine().ActiveScene().Find("QuestCrews");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(crews, nullptr);
    ASSERT_GT(crews->ChildCount(), 0);
    for (const engine::SceneObject* spot : holder->Children()) {
        // Corners in the order Footprint gives them: (-x, -z), (-x, +z), (+x, -z), (+x, +z).
        const std::vector<Vec2> c = Footprint(*spot);
        const Vec2 across = c[2] - c[0], along = c[1] - c[0];
        // Where each man comes to life: once up, a guard goes for whoever comes by.
        for (const engine::SceneObject* man : crews->Children()) {
            if (!man->Get<Game::GlobalComponent::ObjectRespawner>()) continue;
            const Vec2 d = Flat2(man->Position()) - c[0];
            const float s = glm::dot(d, across) / glm::length(across), t = glm::dot(d, along) / glm::length(along);
            const Vec2 out{std::max({0.0f, -s, s - glm::length(across)}), std::max({0.0f, -t, t - glm::length(along)})};
            EXPECT_GT(glm::length(out), kRoom)
                << man->Name() << " by " << spot->Name() << " at " << spot->Position().x << ", " << spot->Position().z;
        }
    }
}

// The docks have no bays, and Doruv's jumps start there with "Get a car": without one parked by him the player
// waited on the dock street's traffic, which drove off as he came up to each car.
TEST(ParkedCarsPlay, ACarStandsParkedByTheJumpsStart) {
    constexpr float kWalk = 25;  ///< m: a short walk from Doruv
    Play p(InGame());
    Awake(p);
    const auto* holder = p.Engine().ActiveScene().Find("GameRoot/ParkedCars");
    ASSERT_NE(holder, nullptr);
    const Vec2 start = Flat2(Content::City::Place("JumpStart").Point);
    // The spot, as its car is set down only when the player comes near.
    const engine::SceneObject* nearest = nullptr;
    for (const engine::SceneObject* spot : holder->Children())
        if (!nearest || glm::length(Flat2(spot->Position()) - start) < glm::length(Flat2(nearest->Position()) - start))
            nearest = spot;
    ASSERT_NE(nearest, nullptr);
    EXPECT_LT(glm::length(Flat2(nearest->Position()) - start), kWalk) << nearest->Name();
    EXPECT_EQ(nearest->Name(), "CervoSpot");
}

// The narrow street where two parked cars once stood in the lane and held the traffic behind them for good.
TEST(ParkedCarsPlay, TrafficThroughTheNarrowStreetKeepsMoving) {
    Play p(InGame());
    Awake(p);
    Game::QualityManager::SetCountVehicles(Game::QualityManager::MaxCountVehicles);
    play::Hero(p).Teleport({-166, 1.8f, -70}, engine::LookRotation({0, 0, -1}));

    // A car queued at a light moves up at each green: none stands still for a whole cycle.
    std::map<TrafficDriver*, float> stillFor;  // s each car has stood still
    float worst = 0;
    std::string worstAt;
    constexpr float kStep = 0.5f;
    for (float t = 0; t < 150; t += kStep) {
        p.Seconds(kStep);
        for (auto* d : p.Engine().FindObjectsOfType<TrafficDriver>()) {
            auto* car = d->IsControlled() ? d->Vehicle() : nullptr;
            auto* body = car ? car->MainRigidbody() : nullptr;
            if (!body || glm::length(body->Velocity()) > kStill || !OnTheNarrowStreet(car->Owner().Position())) {
                stillFor.erase(d);
                continue;
            }
            float& still = stillFor[d];
            still += kStep;
            if (still > worst) {
                worst = still;
                const Vec3 at = car->Owner().Position();
                worstAt = std::to_string(int(at.x)) + ", " + std::to_string(int(at.z)) +
                          (d->RoadBlocked() ? ", blocked by " : ", not blocked") +
                          (d->Blocker() ? d->Blocker()->Name() : std::string());
            }
        }
    }
    EXPECT_LT(worst, kLightCycle) << "a car stood still for " << worst << " s at " << worstAt;
    p.Picture("parked_cars_street");
}

// A spot's car goes back to its pool while its quarter sleeps, and the pool hands the same copy out again: the
// Steel Snake off Main Street once held on to the garage's car, so none stood there when a quest sent the player
// for it, and the jumps' Cervo by the docks held the one parked across town.
TEST(ParkedCarsPlay, EverySpotGetsItsOwnCarBackWhenItsQuarterWakes) {
    constexpr float kOffTheSpot = 60;  ///< m: in its quarter, beyond the distance nothing appears within
    constexpr double kChecks = 5;      ///< s: two of the spots' checks
    constexpr float kStandsThere = 2;  ///< m
    Play p(InGame());
    Awake(p);
    const auto* holder = p.Engine().ActiveScene().Find("GameRoot/ParkedCars");
    ASSERT_NE(holder, nullptr);
    for (const char* place : {"MainStreet", "JumpStart"}) {
        const Vec3 at = Content::City::Place(place).Point;
        const engine::SceneObject* spot = nullptr;
        for (const engine::SceneObject* s : holder->Children())
            if (!spot || glm::length(Flat2(s->Position() - at)) < glm::length(Flat2(spot->Position() - at))) spot = s;
        ASSERT_NE(spot, nullptr);
        // On a road of the spot's quarter, out beyond the distance within which nothing appears.
        const Game::Traffic::RoadPoint* off = nullptr;
        auto fromTheSpot = [&](const Vec3& v) {
            return std::fabs(glm::length(Flat2(v - spot->Position())) - kOffTheSpot);
        };
        for (const auto* point : TrafficManager::Instance().RoadPoints())
            if (!off || fromTheSpot(point->Point) < fromTheSpot(off->Point)) off = point;
        ASSERT_NE(off, nullptr);
        play::Hero(p).Teleport(off->Point + Vec3{0, 0.5f, 0}, engine::kIdentity);
        const auto* respawner = spot->Get<Game::Vehicle::VehicleRespawner>();
        ASSERT_NE(respawner, nullptr) << spot->Name();
        EXPECT_TRUE(p.Until(kChecks,
                            [&] {
                                const engine::SceneObject* car = respawner->CurrentVehicle();
                                return car && car->ActiveInHierarchy() &&
                                       glm::length(Flat2(car->Position() - spot->Position())) < kStandsThere;
                            }))
            << "no car stands at " << spot->Name() << " by " << place;
    }
}
