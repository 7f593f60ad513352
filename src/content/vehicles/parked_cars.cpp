#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"
#include "content/city/road_graph.h"
#include "content/screens/vehicle_button_sprites.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/vehicle_respawner.h"

namespace Content::Vehicles {
namespace {

using Game::Vehicle::VehicleList;

constexpr const char* kGetInButtonPath = "Canvas/Game/Controls/Character/OnGroundControls/GetInButton";
// The streets have no room beside their lanes, so a car parks off the carriageway and the sidewalks' walking lines,
// on level ground clear of every solid, as near as that allows to where it was wished.
constexpr float kCarRadius = 1.35f;        ///< m: each of the three circles a car's footprint is tested as
constexpr float kCarHalfLength = 1.9f;     ///< m from the middle to the front and rear circles
constexpr float kCarHeight = 2.9f;         ///< m of clear air the circles test
constexpr float kDoorRoom = 1.2f;          ///< m kept clear of solids round a car, so the driver can get out
constexpr float kWalkersClearance = 1.2f;  ///< m from a sidewalk's walking line to the car's side
constexpr float kRoadClearance = 0.6f;     ///< m from the road's edge to the car's side
constexpr float kLevelTolerance = 0.06f;   ///< m the ground may differ under a car
constexpr float kCarsApart = 7.0f;         ///< m between two parked cars' middles
constexpr float kSearchRadius = 90.0f;     ///< m round the wished spot
constexpr float kSearchStep = 1.0f;        ///< m

/// A car at the kerb of a street line, `along` metres down it, on the given side, facing with the traffic there.
struct ParkingSpot {
    VehicleList Model;
    bool OnXLine;  ///< true: a north-south street (x line); false: an east-west one (z line)
    int Line;
    float Along;
    float Side;  ///< -1 or +1 of the centre line
};

// Near the hero's start first, then by the places people go; every model of the table stands somewhere.
constexpr std::array kSpots{
    ParkingSpot{VehicleList::Cervo, true, 3, -60, 1},          ParkingSpot{VehicleList::Taxi, false, 4, -350, 1},
    ParkingSpot{VehicleList::SteelSnake, true, 7, 38, -1},     ParkingSpot{VehicleList::Van, false, 3, 215, -1},
    ParkingSpot{VehicleList::Police, true, 10, -48, 1},        ParkingSpot{VehicleList::Jeep, false, 3, -262, -1},
    ParkingSpot{VehicleList::Cervo, true, 9, 88, -1},          ParkingSpot{VehicleList::Taxi, true, 9, -56, -1},
    ParkingSpot{VehicleList::Arancione, false, 4, -322, -1},   ParkingSpot{VehicleList::Pregunta, false, 4, -280, 1},
    ParkingSpot{VehicleList::ZBird, false, 4, -250, -1},       ParkingSpot{VehicleList::Hammster, false, 4, -205, 1},
    ParkingSpot{VehicleList::Ambulance, true, 2, -50, 1},      ParkingSpot{VehicleList::Avalanche, true, 2, -25, -1},
    ParkingSpot{VehicleList::Longcarr, true, 2, -110, -1},     ParkingSpot{VehicleList::MisterSmall, true, 3, -35, -1},
    ParkingSpot{VehicleList::NimbusOver9K, true, 3, -112, 1},  ParkingSpot{VehicleList::Alpine, true, 4, -40, 1},
    ParkingSpot{VehicleList::Skull, true, 4, -100, -1},        ParkingSpot{VehicleList::Universal, false, 3, -340, 1},
    ParkingSpot{VehicleList::SkyRay, false, 3, -265, -1},      ParkingSpot{VehicleList::F80Guard, false, 5, -335, 1},
    ParkingSpot{VehicleList::MamasCar, false, 5, -262, -1},    ParkingSpot{VehicleList::RateSpacer, true, 5, -40, 1},
    ParkingSpot{VehicleList::Steam, true, 5, -100, -1},        ParkingSpot{VehicleList::Ombrix, false, 3, -190, 1},
    ParkingSpot{VehicleList::MotoCrosser, false, 4, -362, -1}, ParkingSpot{VehicleList::ShadowFighter, true, 2, -85, 1},
    ParkingSpot{VehicleList::Bike, true, 3, -88, -1},
};

/// Vehicles that need room of their own stand at the plan's places.
struct PlacedVehicle {
    VehicleList Model;
    const char* Place;
    float Yaw;  ///< degrees
};

constexpr std::array kPlaced{
    PlacedVehicle{VehicleList::Helicopter, "LandingSquare", 90},
    PlacedVehicle{VehicleList::Helicopter, "Helipad", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "TankPark", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "BlacktownYard", 90},
};

/// Where the car was wished: at the kerb of its street, facing with the traffic there.
engine::Vec3 WishedPosition(const ParkingSpot& s, float& yawDegrees) {
    const City::Plan& plan = City::CityPlan();
    const City::StreetKind kind = s.OnXLine ? plan.KindX[s.Line] : plan.KindZ[s.Line];
    const float offset = s.Side * City::Profile(kind).RoadHalfWidth();
    if (s.OnXLine) {
        // Right-hand traffic: east of a north-south centre line runs north (+z).
        yawDegrees = s.Side > 0 ? 0 : 180;
        return {plan.LinesX[s.Line] + offset, City::StreetY, s.Along};
    }
    // North of an east-west centre line (larger z) runs west.
    yawDegrees = s.Side > 0 ? -90 : 90;
    return {s.Along, City::StreetY, plan.LinesZ[s.Line] + offset};
}

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

engine::Vec2 Ground(const engine::Vec3& v) { return {v.x, v.z}; }

/// The footprint's three circle centres on the ground, for a car at `at` facing `yawDegrees`.
std::array<engine::Vec2, 3> Footprint(engine::Vec2 at, float yawDegrees) {
    const float yaw = yawDegrees * engine::kDeg2Rad;
    const engine::Vec2 forward{std::sin(yaw), std::cos(yaw)};
    return {at - forward * kCarHalfLength, at, at + forward * kCarHalfLength};
}

bool ClearOfRoads(engine::Vec2 p) {
    for (const City::StreetPiece& street : City::CityLayout().Streets) {
        const float half = City::Profile(street.Kind).RoadHalfWidth();
        if (SegmentDistance(p, Ground(street.A), Ground(street.B)) < half + kRoadClearance + kCarRadius) return false;
    }
    // The traffic's own graph too: it also runs over the decks above the ground.
    const City::Graph& roads = City::CityRoads();
    for (const City::GraphNode& node : roads.Nodes)
        for (const City::GraphLink& link : node.Links) {
            const City::GraphNode& to = roads.Nodes[size_t(link.To)];
            const int lanes = std::max(node.LineCount, to.LineCount);
            const float half = float(lanes) * City::LaneWidth + link.SpacerLineWidth + City::Gutter;
            if (SegmentDistance(p, Ground(node.Point), Ground(to.Point)) < half + kRoadClearance + kCarRadius)
                return false;
        }
    return true;
}

bool ClearOfWalkers(engine::Vec2 p) {
    const City::Graph& walks = City::CitySidewalks();
    for (const City::GraphNode& node : walks.Nodes)
        for (const City::GraphLink& link : node.Links)
            if (SegmentDistance(p, Ground(node.Point), Ground(walks.Nodes[size_t(link.To)].Point)) <
                kWalkersClearance + kCarRadius)
                return false;
    return true;
}

/// The ground's height under the whole footprint, when it is level, dry land and clear of every solid.
std::optional<float> ParkingHeight(engine::Vec2 at, float yawDegrees, float room) {
    const City::Layout& layout = City::CityLayout();
    const float height = layout.TerrainAt(at);
    if (!std::isfinite(height) || height < City::StreetY - kLevelTolerance) return std::nullopt;
    for (const engine::Vec2 c : Footprint(at, yawDegrees)) {
        for (const engine::Vec2 edge : {c, c + engine::Vec2{kCarRadius, 0}, c - engine::Vec2{kCarRadius, 0},
                                        c + engine::Vec2{0, kCarRadius}, c - engine::Vec2{0, kCarRadius}})
            if (std::fabs(layout.TerrainAt(edge) - height) > kLevelTolerance) return std::nullopt;
        if (!ClearOfRoads(c) || !ClearOfWalkers(c) ||
            layout.Obstructed({c.x, height, c.y}, kCarRadius + room, kCarHeight))
            return std::nullopt;
    }
    return height;
}

/// The nearest place to the wish that a parked car blocks nothing from, in rings of growing size.
std::optional<engine::Vec3> ClearPlaceNear(const engine::Vec3& wish, float yawDegrees,
                                           const std::vector<engine::Vec3>& taken, float room) {
    const engine::Vec2 centre = Ground(wish);
    for (float r = 0; r <= kSearchRadius; r += kSearchStep) {
        const int steps = std::max(1, int(std::ceil(2 * engine::kPi * r / kSearchStep)));
        for (int i = 0; i < steps; ++i) {
            const float a = 2 * engine::kPi * float(i) / float(steps);
            const engine::Vec2 at = centre + engine::Vec2{std::cos(a), std::sin(a)} * r;
            const bool crowded = std::any_of(taken.begin(), taken.end(), [&](const engine::Vec3& t) {
                return glm::length(Ground(t) - at) < kCarsApart;
            });
            if (crowded) continue;
            if (const auto height = ParkingHeight(at, yawDegrees, room)) return engine::Vec3{at.x, *height, at.y};
        }
    }
    return std::nullopt;
}

}  // namespace

engine::SceneObject& PlaceParkedCars(engine::SceneObject& root, engine::SceneObject& hud) {
    engine::SceneObject& holder = root.AddChild("ParkedCars");
    std::vector<engine::Vec3> taken;
    for (const PlacedVehicle& placed : kPlaced) taken.push_back(City::Place(placed.Place).Point);
    for (const ParkingSpot& spot : kSpots) {
        float yaw = 0;
        const engine::Vec3 wish = WishedPosition(spot, yaw);
        const bool twoWheels = spot.Model == VehicleList::Bike || spot.Model == VehicleList::MotoCrosser ||
                               spot.Model == VehicleList::ShadowFighter;
        const auto at = ClearPlaceNear(wish, yaw, taken, twoWheels ? 0.0f : kDoorRoom);
        if (!at) {
            engine::Log::Warning("No room to park a {} near its spot", Game::Vehicle::VehicleListName(spot.Model));
            continue;
        }
        taken.push_back(*at);
        engine::SceneObject& place = holder.AddChild(std::string(Game::Vehicle::VehicleListName(spot.Model)) + "Spot");
        place.SetPose(*at, engine::Euler({0, yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = VehicleTemplate(spot.Model);
    }
    for (const PlacedVehicle& placed : kPlaced) {
        engine::SceneObject& place = holder.AddChild(std::string(placed.Place) + "Vehicle");
        place.SetPose(City::Place(placed.Place).Point, engine::Euler({0, placed.Yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = VehicleTemplate(placed.Model);
    }
    engine::SceneObject* manager = root.OwnerScene().Find("PlayerInteractionsManager");
    if (auto* interactions = manager ? manager->Get<Game::PlayerInteractionsManager>() : nullptr) {
        interactions->GetInVehicleButton = hud.Find(kGetInButtonPath);
        interactions->GetInSprites = Screens::GetInButtonSprites();
        interactions->BlockedLayerMask = engine::LayerMask::Of(Game::GameLayers::SimpleStaticObject) |
                                         engine::LayerMask::Of(Game::GameLayers::ComplexStaticObject) |
                                         engine::LayerMask::Of(Game::GameLayers::BigDynamic);
    }
    return holder;
}

}  // namespace Content::Vehicles
