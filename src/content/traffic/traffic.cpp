#include "content/traffic/traffic.h"

#include <vector>

#include "content/characters/cast.h"
#include "content/city/city_layout.h"
#include "content/city/road_graph.h"
#include "content/people/brains.h"
#include "content/people/people.h"
#include "content/traffic/road_map_files.h"
#include "content/traffic/traffic_lights.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/robot/robot_car.h"
#include "content/vehicles/seated_drivers.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/prefab_distribution.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/traffic_manager.h"
#include "game/traffic/transformer_autopilot.h"
#include "game/vehicles/robot/car_transformer.h"

namespace Content::Traffic {

using engine::LayerMask;
using engine::SceneObject;
using engine::Vec3;
using Game::Vehicle::VehicleList;
namespace L = Game::GameLayers;
namespace T = Game::Traffic;

namespace {

constexpr Vec3 kLookAheadBox{2.0f, 1.4f, 2.0f};  ///< m: a car's width, from the seat up, the shortest reach
constexpr float kSensorWidth = 1;                ///< m, the police car's side blocking boxes
constexpr float kAgentRadius = 1.2f;             ///< m
constexpr float kRobotHealth = 600;              ///< the robot's, and so its car's
constexpr float kTransformerSpawnCooldown = 90;  ///< s between robots in traffic once the cap is reached

/// What blocks a road: the layers a look-ahead box feels, and nothing else it might touch.
LayerMask RoadBlockers() {
    return LayerMask::Of(L::BigDynamic) | LayerMask::Of(L::Character) | LayerMask::Of(L::Player) |
           LayerMask::Of(L::Ragdoll) | LayerMask::Of(L::TrafficPseudoObstacles);
}

LayerMask IgnoredForRoadBlock() { return LayerMask(~RoadBlockers().Bits()); }

void BuildTrafficDriver(SceneObject& root) {
    root.SetLayer(L::TrafficSensor);
    root.Add<engine::BoxCollider>(kLookAheadBox).SetTrigger(true);
    auto& driver = root.Add<T::TrafficDriver>();
    driver.ignore4RoadBlock = IgnoredForRoadBlock();
    driver.EngineAudioSource = root.Add<engine::AudioSource>();
}

template <class Driver>
Driver& BuildAutopilot(SceneObject& root) {
    auto& autopilot = root.Add<Driver>();
    auto& triggers = root.AddChild("Triggers");
    using Sensor = T::CollisionTrigger::Sensor;
    for (Sensor kind : {Sensor::Front, Sensor::Right, Sensor::Left, Sensor::RightBlocking, Sensor::LeftBlocking}) {
        auto& box = triggers.AddChild("Sensor");
        box.SetLayer(L::ChaseSensor);
        // Raised clear of the road; the autopilot lays out their widths and heights from the car's size.
        box.SetLocalPosition({0, 0.75f, 0});
        box.Add<engine::BoxCollider>(Vec3{kSensorWidth, 1, 1}).SetTrigger(true);
        box.Add<T::CollisionTrigger>().SensorType = kind;
    }
    autopilot.Triggers = triggers;
    auto& navigator = root.AddChild("Navigator");
    auto& agent = navigator.Add<engine::NavAgent>();
    agent.Radius = kAgentRadius;
    agent.Speed = 20;
    autopilot.Agent = agent;
    navigator.SetActive(false);
    autopilot.DropPassengersBlockingLayer =
        LayerMask::Of(L::SimpleStaticObject) | LayerMask::Of(L::ComplexStaticObject) | LayerMask::Of(L::BigDynamic);
    root.Add<engine::AudioSource>();
    return autopilot;
}

void BuildPoliceAutopilot(SceneObject& root) {
    BuildAutopilot<T::Autopilot>(root).OfficerPrefab = People::PoliceTemplate();
}

/// The robot that rides in traffic as a car: a heavy brawler of its own faction.
const engine::Template& TrafficRobotTemplate() {
    static const engine::Template t("TrafficRobot", [](SceneObject& root) {
        const People::PersonRole role{.Faction = Game::Faction::Transformer,
                                      .Action = Game::ActionType::Agressive,
                                      .Quiet = Game::BaseNPC::NPCControllerType::Simple,
                                      .Health = kRobotHealth,
                                      .Robot = true};
        People::PersonTemplate("TrafficRobotBody", Characters::Figure(Characters::CastMember::Robot), role,
                               People::FistsSetTemplate())
            .Build(root);
        Vehicles::AddTransformer(root, false);
    });
    return t;
}

/// The robot's car form as traffic: the robot car that names the robot riding in it.
const engine::Template& TrafficRobotCarTemplate() {
    static const engine::Template t("TrafficRobotCar", [](SceneObject& root) {
        Vehicles::RobotCarTemplate().Build(root);
        root.Add<Game::Vehicle::CarTransformer>().NPCRobotPrefab = TrafficRobotTemplate();
    });
    return t;
}

/// Four corners of the island, each with its own mix of passers-by; gangs in the two western ones.
void PlaceMixMarkers(SceneObject& parent) {
    struct Marker {
        Vec3 At;
        int FirstLook;  ///< the civilian looks that walk here most
        float Gangs;    ///< weight of the gang members
    };
    const Marker markers[] = {
        {{-300, 1.5f, -250}, 0, 6},
        {{250, 1.5f, -250}, 4, 0},
        {{-300, 1.5f, 100}, 8, 3},
        {{250, 1.5f, 100}, 10, 0},
    };
    constexpr float kCommon = 20, kRare = 5;  ///< weights of a marker's own looks and of the rest
    constexpr int kOwnLooks = 4;
    for (const Marker& m : markers) {
        auto& marker = parent.AddChild("Mix", m.At).Add<T::CivilianWeightObject>();
        auto& chances = marker.Distribution.Chances;
        for (int look = 0; look < People::kCivilianLooks; ++look) {
            const bool own = (look - m.FirstLook + People::kCivilianLooks) % People::kCivilianLooks < kOwnLooks;
            chances.push_back({People::CivilianTemplate(look), own ? kCommon : kRare});
        }
        chances.push_back({People::PoliceTemplate(), kRare});
        if (m.Gangs > 0)
            for (int variant = 0; variant < 2; ++variant) chances.push_back({People::GangTemplate(variant), m.Gangs});
        for (const auto& chance : chances) chance.Prefab.Prototype();
    }
}

/// Who sits at the wheel: an officer in a police car, a man or a woman in every other, a man in one with no mix.
T::VehicleDriversWeight& PlaceDriverMixes(SceneObject& root, const std::vector<engine::Template>& civilian,
                                          const std::vector<engine::Template>& police) {
    auto& drivers = root.Add<T::VehicleDriversWeight>();
    drivers.DefaultDriver = Vehicles::SeatedDriverTemplate(0);
    T::PrefabDistribution anyone;
    for (int look = 0; look < Vehicles::SeatedDriverLooks(); ++look)
        anyone.Chances.push_back({Vehicles::SeatedDriverTemplate(look), 1});
    for (const engine::Template& car : civilian) drivers.VehicleDistributions.push_back({car, anyone});
    for (const engine::Template& car : police)
        drivers.VehicleDistributions.push_back({car, {{{Vehicles::PoliceDriverTemplate(), 1}}}});
    return drivers;
}

}  // namespace

const engine::Template& TrafficDriverTemplate() {
    static const engine::Template t("TrafficDriver", BuildTrafficDriver);
    return t;
}

const engine::Template& PoliceAutopilotTemplate() {
    static const engine::Template t("PoliceAutopilot", BuildPoliceAutopilot);
    return t;
}

const engine::Template& TransformerAutopilotTemplate() {
    static const engine::Template t("TransformerAutopilot",
                                    [](SceneObject& root) { BuildAutopilot<T::TransformerAutopilot>(root); });
    return t;
}

SceneObject& BuildTraffic(engine::Scene& scene) {
    auto& root = scene.CreateRoot("Traffic");
    auto& markers = root.AddChild("CiviliansWeightPoints");
    PlaceMixMarkers(markers);

    auto& manager = root.Add<T::TrafficManager>();
    manager.SerializedMapForVehicle = CityRoadMapText();
    manager.SerializedMapForPedestrian = CitySidewalkMapText();
    manager.CollisionDetectionLayes = LayerMask::Of(L::BigDynamic) | LayerMask::Of(L::Character) |
                                      LayerMask::Of(L::Player) | LayerMask::Of(L::Ragdoll);
    manager.RoadLineSize = City::LaneWidth;
    manager.SideWalkLineSize = City::SidewalkSpacer;
    manager.TrafficDriverPrefab = TrafficDriverTemplate();
    manager.AutopilotPrefab = PoliceAutopilotTemplate();
    // The quests' cars to steal ride here, and a motorcycle among them.
    for (VehicleList car : {VehicleList::Cervo, VehicleList::Taxi, VehicleList::SteelSnake, VehicleList::Van,
                            VehicleList::Jeep, VehicleList::ZBird, VehicleList::Longcarr})
        manager.VehiclesPrefab.push_back(Vehicles::CarTemplate(car));
    manager.VehiclesPrefab.push_back(Vehicles::MotorcycleTemplate(VehicleList::MotoCrosser));
    manager.CopVehiclesPrefab.push_back(Vehicles::CarTemplate(VehicleList::Police));
    manager.TransformerAutopilotPrefab = TransformerAutopilotTemplate();
    manager.TransformerVehiclesPrefab.push_back(TrafficRobotCarTemplate());
    // Made with the city, as the passers-by above are, not in the middle of play when the traffic wakes.
    TrafficRobotCarTemplate().Prototype();
    manager.TransformerSpawnCooldown = kTransformerSpawnCooldown;
    manager.VehicleDriversWeight = PlaceDriverMixes(root, manager.VehiclesPrefab, manager.CopVehiclesPrefab);
    manager.CiviliansWeightPoints = markers;

    BuildTrafficLights(root);
    return root;
}

}  // namespace Content::Traffic
