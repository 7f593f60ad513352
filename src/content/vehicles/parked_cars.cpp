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
// Cars park in the bays the city cuts into its sidewalks. Two-wheelers stand off the carriageway and the sidewalks'
// walking lines, on level ground clear of every solid, as near as that allows to where they were wished.
constexpr float kCarRadius = 1.35f;        ///< m: each of the three circles a vehicle's footprint is tested as
constexpr float kCarHalfLength = 1.9f;     ///< m from the middle to the front and rear circles
constexpr float kCarHeight = 2.9f;         ///< m of clear air the circles test
constexpr float kWalkersClearance = 1.2f;  ///< m from a sidewalk's walking line to the vehicle's side
constexpr float kRoadClearance = 0.6f;     ///< m from the road's edge to the vehicle's side
constexpr float kLevelTolerance = 0.06f;   ///< m the ground may differ under a vehicle
constexpr float kCarsApart = 7.0f;         ///< m between two parked vehicles' middles
constexpr float kSearchRadius = 90.0f;     ///< m round the wished spot
constexpr float kSearchStep = 1.0f;        ///< m

/// A two-wheeler at the kerb of a street line, `along` metres down it, on the given side.
struct ParkingSpot {
    VehicleList Model;
    bool OnXLine;  ///< true: a north-south street (x line); false: an east-west one (z line)
    int Line;
    float Along;
    float Side;  ///< -1 or +1 of the centre line
};

constexpr std::array kTwoWheelers{
    ParkingSpot{VehicleList::MotoCrosser, false, 4, -362, -1},
    ParkingSpot{VehicleList::ShadowFighter, true, 2, -85, 1},
    ParkingSpot{VehicleList::Bike, true, 3, -88, -1},
};

// One car for each of the city's bays, in the plan's order; every model of the table stands somewhere.
constexpr std::array kBayCars{
    VehicleList::Cervo,        VehicleList::Taxi,      VehicleList::SteelSnake, VehicleList::Van,
    VehicleList::Police,       VehicleList::Jeep,      VehicleList::Cervo,      VehicleList::Taxi,
    VehicleList::Arancione,    VehicleList::Pregunta,  VehicleList::ZBird,      VehicleList::Hammster,
    VehicleList::Ambulance,    VehicleList::Avalanche, VehicleList::Longcarr,   VehicleList::MisterSmall,
    VehicleList::NimbusOver9K, VehicleList::Alpine,    VehicleList::Skull,      VehicleList::Universal,
    VehicleList::SkyRay,       VehicleList::F80Guard,  VehicleList::MamasCar,   VehicleList::RateSpacer,
    VehicleList::Steam,        VehicleList::Ombrix,
};

/// Vehicles that need room of their own stand at the plan's places.
struct PlacedVehicle {
    VehicleList Model;
    const char* Place;
    float Yaw;               ///< degrees
    engine::Vec2 Offset{0};  ///< m east and north of the place
    engine::Vec3 At() const { return City::Place(Place).Point + engine::Vec3{Offset.x, 0, Offset.y}; }
};

// The Blacktown yard's gang stands in a ring round the place the job sends the player to: the yard's tank stands
// by its west side, out of their ring and of the way in.
constexpr std::array kPlaced{
    PlacedVehicle{VehicleList::Helicopter, "LandingSquare", 90},
    PlacedVehicle{VehicleList::Helicopter, "Helipad", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "TankPark", 0},
    PlacedVehicle{VehicleList::HoneyBadger, "BlacktownYard", 0, {-8, 0}},
};

/// A car parked on open ground by a place the quests send the player to on foot, where no street has a bay.
struct YardCar {
    VehicleList Model;
    const char* Place;
    engine::Vec2 Offset;  ///< m east and north of the place, where it is wished
    float Yaw;            ///< degrees
};

// The docks have no bays, and Doruv's jumps start there with "Get a car": a light car faces the dock street's way
// west to the bridge.
constexpr std::array kYardCars{
    YardCar{VehicleList::Cervo, "JumpStart", {10, 4}, -90},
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
    for (const PlacedVehicle& placed : kPlaced) taken.push_back(placed.At());
    auto park = [&](VehicleList model, const engine::Vec3& at, float yaw) {
        taken.push_back(at);
        engine::SceneObject& place = holder.AddChild(std::string(Game::Vehicle::VehicleListName(model)) + "Spot");
        place.SetPose(at, engine::Euler({0, yaw, 0}));
        place.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = VehicleTemplate(model);
    };
    for (const City::LayBySpot& bay : City::CityLayout().LayBys)
        if (bay.Wish < kBayCars.size()) park(kBayCars[bay.Wish], bay.Park, bay.Yaw);
    for (const YardCar& car : kYardCars) {
        const engine::Vec3 place = City::Place(car.Place).Point;
        const auto at = ClearPlaceNear(place + engine::Vec3{car.Offset.x, 0, car.Offset.y}, car.Yaw, taken, 0.0f);
        if (!at) {
            engine::Log::Warning("No room to park a {} by {}", Game::Vehicle::VehicleListName(car.Model), car.Place);
            continue;
        }
        park(car.Model, *at, car.Yaw);
    }
    for (const ParkingSpot& spot : kTwoWheelers) {
        float yaw = 0;
        const engine::Vec3 wish = WishedPosition(spot, yaw);
        const auto at = ClearPlaceNear(wish, yaw, taken, 0.0f);
        if (!at) {
            engine::Log::Warning("No room to park a {} near its spot", Game::Vehicle::VehicleListName(spot.Model));
            continue;
        }
        park(spot.Model, *at, yaw);
    }
    // Named for the model, as every other spot is, so the pads are where a helicopter is looked for.
    for (const PlacedVehicle& placed : kPlaced) {
        engine::SceneObject& place =
            holder.AddChild(std::string(Game::Vehicle::VehicleListName(placed.Model)) + "Spot");
        place.SetPose(placed.At(), engine::Euler({0, placed.Yaw, 0}));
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
