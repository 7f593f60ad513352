#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/characters/rider.h"
#include "content/kit/shapes.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicle_table.h"
#include "content/vehicles/wrecks.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/player/arm_ik.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/motorcycle_controller.h"
#include "game/vehicles/two_wheelers.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;
using Game::Vehicle::VehicleList;
using Kit::Hex;

/// One motorcycle's look and handling. Heights in metres above the ground, lengths along z (forward).
struct MotorcycleModel {
    VehicleList Name;
    Kit::Paint paint, accent;
    float wheelRadius = 0.34f;
    float axle = 0.72f;         ///< half the wheelbase
    float seat = 0.88f;         ///< seat height
    bool fairing = false;       ///< a sports bike's shell round the front
    float MaxSpeed = 150;       ///< km/h
    float EngineTorque = 1500;  ///< N m at the rear wheel
    float PitchOffset = 0.3f;
};

const MotorcycleModel kModels[] = {
    {VehicleList::MotoCrosser, Hex(0xeb9a22, 0.6f), Hex(Kit::Palette::White, 0.5f), 0.36f, 0.74f, 0.95f, false, 140,
     1500, 0.35f},
    {VehicleList::ShadowFighter, Hex(0x2b2d3a, 0.8f), Hex(0x8a4fd8, 0.7f), 0.32f, 0.7f, 0.84f, true, 190, 1800, 0.5f},
};

const MotorcycleModel& ModelOf(VehicleList name) {
    for (const auto& m : kModels)
        if (m.Name == name) return m;
    throw std::out_of_range("no motorcycle " + std::string(Game::Vehicle::VehicleListName(name)));
}

constexpr float kSuspension = 0.22f;  ///< m
constexpr float kMass = 500;          ///< kg, as the controller rides it
constexpr float kSpringPerKg = 32;    ///< N/m a kg, shared by two wheels
constexpr float kDamperPerKg = 3.5f;
constexpr float kTyreWidth = 0.13f;  ///< m
constexpr float kHeadRake = 20;      ///< degrees the steering column leans back
constexpr float kHealth = 500;

const Kit::Paint kRubber = Hex(Kit::Palette::Rubber);
const Kit::Paint kBlack = Hex(Kit::Palette::Black);
const Kit::Paint kSteel = Hex(Kit::Palette::Steel, 0.8f);
const Kit::Paint kGunmetal = Hex(Kit::Palette::Gunmetal, 0.5f);
const Kit::Paint kLamp = Hex(Kit::Palette::Lamp, 0.5f, 0.8f);
const Kit::Paint kTail = Hex(Kit::Palette::RedLamp, 0.5f, 0.6f);

/// Tyre, rim and hub about an axle along x.
Kit::Mesh Wheel(float r) {
    Kit::Mesh m;
    Kit::Rod(m, {-kTyreWidth / 2, 0, 0}, {kTyreWidth / 2, 0, 0}, r, r, kRubber, 18, {}, true);
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(m, {s * kTyreWidth * 0.45f, 0, 0}, {s * kTyreWidth * 0.52f, 0, 0}, r * 0.68f, r * 0.68f, kSteel, 12,
                 {}, true);
    Kit::Rod(m, {-kTyreWidth * 0.6f, 0, 0}, {kTyreWidth * 0.6f, 0, 0}, r * 0.16f, r * 0.16f, kGunmetal, 8, {}, true);
    return m;
}

/// Where the steering column's top sits, and how it is turned: its local z runs up the column.
Vec3 HeadPoint(const MotorcycleModel& m) { return {0, m.seat + 0.12f, m.axle - 0.22f}; }
engine::Quat HeadTurn() { return engine::Euler({-90 - kHeadRake, 0, 0}); }

/// The frame, engine, tank, seat, lamps and fenders: everything that does not steer.
Kit::Mesh Body(const MotorcycleModel& m) {
    Kit::Mesh b;
    const float r = m.wheelRadius, a = m.axle;
    const Vec3 head = HeadPoint(m);
    const Vec3 engineAt{0, r + 0.1f, 0.05f};
    Kit::Rod(b, head, engineAt + Vec3(0, 0.05f, 0.18f), 0.035f, 0.035f, kGunmetal, 6);
    Kit::Rod(b, head - Vec3(0, 0.05f, 0), {0, m.seat - 0.08f, -0.35f}, 0.03f, 0.03f, kGunmetal, 6);
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(b, {s * 0.09f, r, -a}, {s * 0.09f, r + 0.08f, 0}, 0.03f, 0.035f, kGunmetal, 6);  // swing arm
    Kit::Rod(b, {0, r + 0.08f, -0.05f}, {0, m.seat - 0.12f, -0.45f}, 0.03f, 0.03f, kBlack, 6);    // rear shock
    Kit::BevelBox(b, engineAt, {0.13f, 0.15f, 0.2f}, 0.04f, kGunmetal);
    Kit::BevelBox(b, engineAt + Vec3(0, 0.02f, 0), {0.15f, 0.04f, 0.16f}, 0.02f, kSteel);  // cooling fins
    Kit::Rod(b, engineAt + Vec3(0.1f, -0.05f, -0.1f), {0.17f, r + 0.12f, -a - 0.1f}, 0.04f, 0.05f, kSteel, 8);
    // Tank and seat.
    Kit::Hull(b,
              {{{0, m.seat + 0.02f, 0.35f}, 0.0f, 0.0f, m.paint},
               {{0, m.seat + 0.02f, 0.33f}, 0.1f, 0.08f, m.paint},
               {{0, m.seat + 0.05f, 0.15f}, 0.16f, 0.11f, m.paint},
               {{0, m.seat + 0.0f, -0.1f}, 0.13f, 0.08f, m.accent},
               {{0, m.seat - 0.02f, -0.12f}, 0.0f, 0.0f, m.accent}},
              10);
    Kit::BevelBox(b, {0, m.seat - 0.04f, -0.35f}, {0.12f, 0.05f, 0.25f}, 0.03f, kBlack);
    // Tail with its lamp, and the rear fender.
    Kit::Block(b, {0, m.seat - 0.02f, -0.68f}, {0.09f, 0.05f, 0.12f}, m.paint, {}, {-8, 0, 0}, 0.8f);
    Kit::Block(b, {0, m.seat - 0.02f, -0.81f}, {0.05f, 0.025f, 0.01f}, kTail);
    Kit::Block(b, {0, r + 0.2f, -a + 0.05f}, {0.08f, 0.01f, 0.28f}, m.accent, {}, {-25, 0, 0});
    if (m.fairing) {
        // The shell round the front and down the flanks.
        Kit::Hull(b,
                  {{{0, m.seat + 0.05f, a + 0.05f}, 0.0f, 0.0f, m.accent},
                   {{0, m.seat + 0.02f, a - 0.05f}, 0.12f, 0.1f, m.accent},
                   {{0, m.seat - 0.1f, a - 0.25f}, 0.2f, 0.22f, m.paint},
                   {{0, m.seat - 0.2f, 0.05f}, 0.2f, 0.2f, m.paint},
                   {{0, m.seat - 0.22f, -0.05f}, 0.0f, 0.0f, m.paint}},
                  10);
        Kit::Block(b, {0, m.seat + 0.14f, a - 0.14f}, {0.12f, 0.09f, 0.01f}, Hex(Kit::Palette::Glass, 1), {},
                   {-35, 0, 0});
        Kit::Block(b, {0, m.seat - 0.02f, a + 0.0f}, {0.07f, 0.035f, 0.01f}, kLamp);
    } else {
        // A number board where the lamp sits, and a tall front fender.
        Kit::Block(b, {0, head.y - 0.08f, head.z + 0.12f}, {0.13f, 0.12f, 0.015f}, m.accent, {}, {-kHeadRake, 0, 0});
        Kit::Rod(b, {0, head.y - 0.1f, head.z + 0.14f}, {0, head.y - 0.1f, head.z + 0.17f}, 0.05f, 0.05f, kLamp, 8);
        Kit::Block(b, {0, r + 0.2f, a + 0.1f}, {0.07f, 0.01f, 0.25f}, m.paint, {}, {15, 0, 0});
    }
    return b;
}

/// The steering: fork legs down to the front hub and the bar with its grips, in the head's own frame.
Kit::Mesh Helm(const MotorcycleModel& m) {
    Kit::Mesh h;
    const Vec3 head = HeadPoint(m);
    const Vec3 hub{0, m.wheelRadius, m.axle};
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(h, head + Vec3(s * 0.09f, 0.02f, 0), hub + Vec3(s * 0.09f, 0, 0), 0.03f, 0.025f, kSteel, 6);
    Kit::Block(h, head + Vec3(0, 0.03f, 0), {0.12f, 0.025f, 0.04f}, kGunmetal);
    const float bar = m.fairing ? 0.26f : 0.36f, rise = m.fairing ? 0.0f : 0.1f;
    Kit::Rod(h, head + Vec3(-bar, rise + 0.04f, -0.1f), head + Vec3(bar, rise + 0.04f, -0.1f), 0.018f, 0.018f, kBlack,
             6);
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(h, head + Vec3(s * bar, rise + 0.04f, -0.1f), head + Vec3(s * (bar - 0.1f), rise + 0.04f, -0.1f),
                 0.026f, 0.026f, kRubber, 6);
    // Into the head's frame, whose z runs up the column.
    Kit::Transform(h, -head);
    Kit::Transform(h, Vec3{0}, glm::inverse(HeadTurn()));
    return h;
}

struct MotorcycleParts {
    Kit::Model body, helm, wheel;
    engine::Template wreck;  ///< charred once; the shape's own meshes are not kept
};

const MotorcycleParts& PartsOf(const MotorcycleModel& m) {
    static std::map<VehicleList, MotorcycleParts> cache;
    if (auto it = cache.find(m.Name); it != cache.end()) return it->second;
    const std::string name(Game::Vehicle::VehicleListName(m.Name));
    const Kit::Mesh body = Body(m), helm = Helm(m), wheel = Wheel(m.wheelRadius);
    MotorcycleParts parts{Kit::BuildModel(body, name + "Body"),
                          Kit::BuildModel(helm, name + "Helm"),
                          Kit::BuildModel(wheel, name + "Wheel"),
                          {}};
    WreckShape wreck;
    wreck.body = body;
    wreck.wheels = {{wheel, {-0.01f, m.wheelRadius, m.axle}, m.wheelRadius},
                    {wheel, {0.01f, m.wheelRadius, -m.axle}, m.wheelRadius}};
    wreck.boxCentre = {0, m.seat * 0.6f, 0};
    wreck.boxSize = {0.4f, m.seat * 0.7f, m.axle * 2};
    wreck.smoulder = {0, m.seat * 0.6f, 0};
    wreck.mass = 200;
    parts.wreck = WreckTemplate(name, wreck);
    return cache.emplace(m.Name, std::move(parts)).first->second;
}

/// Where the rider sits, in the motorcycle's space.
Vec3 Seat(const MotorcycleModel& m) { return {0, m.seat - 0.49f, -0.14f}; }

/// Body and handlebar; the handlebar object turns about its own z.
SceneObject& BuildLook(SceneObject& holder, const MotorcycleModel& m, const MotorcycleParts& parts) {
    Draw(holder, parts.body);
    SceneObject& helm = holder.AddChild("Helm", HeadPoint(m));
    helm.SetLocalRotation(HeadTurn());
    Draw(helm, parts.helm);
    return helm;
}

constexpr float kRiderChest = 0.35f;  ///< m above the saddle: what a shot at the rider finds

/// Half the handlebar's span to where a hand closes on the grip, and its height over the column's top.
float GripReach(const MotorcycleModel& m) { return (m.fairing ? 0.26f : 0.36f) - 0.05f; }
float GripRise(const MotorcycleModel& m) { return (m.fairing ? 0.0f : 0.1f) + 0.04f; }

/// The rider's hands held on the grips, which turn with the bar; the elbows bend out and back.
Game::MyCustomIK& AddHandsOnGrips(SceneObject& root, SceneObject& helm, const MotorcycleModel& m) {
    auto& ik = root.Add<Game::MyCustomIK>();
    for (float side : {1.0f, -1.0f}) {
        const char* name = side > 0 ? "RightArm" : "LeftArm";
        // The grips in the column's frame, as the handlebar mesh is laid out.
        const Vec3 grip = glm::inverse(HeadTurn()) * Vec3(side * GripReach(m), GripRise(m), -0.1f);
        Game::MyCustomIK::Limb limb;
        limb.LimbName = name;
        limb.target = helm.AddChild(std::string(name) + "Grip", grip);
        limb.elbowTarget = root.AddChild(std::string(name) + "Elbow", Vec3(side * 0.55f, m.seat + 0.35f, -0.1f));
        limb.IsEnabled = false;
        ik.Limbs.push_back(std::move(limb));
    }
    return ik;
}

engine::Template SpecificTemplate(const MotorcycleModel& m) {
    return engine::Template(std::string(Game::Vehicle::VehicleListName(m.Name)) + "Model", [&m](SceneObject& root) {
        const MotorcycleParts& parts = PartsOf(m);
        auto& specific = root.Add<Game::Vehicle::MotorcycleSpecific>();
        specific.Name = m.Name;
        specific.MaxLength = m.axle * 2 + m.wheelRadius * 2;
        specific.MaxWidth = 0.8f;
        specific.MaxHeight = m.seat + 0.3f;
        specific.PitchOffset = m.PitchOffset;
        specific.EngineSounds = EngineLoops();
        specific.Helm = BuildLook(root, m, parts);
        specific.FrontWheelPoint = root.AddChild("FrontWheelPoint", Vec3(0, m.wheelRadius, m.axle));
        specific.BodyRenderers = {root.Get<engine::MeshRenderer>()};
        specific.Skeleton = Characters::BuildRiderSkeleton(root, Characters::RiderSeat::Saddle, Seat(m));
        specific.HandsIKController = AddHandsOnGrips(root, *specific.Helm, m);
        specific.PlayerDriverStatusPosition = Seat(m) + Vec3(0, kRiderChest, 0);
    });
}

const engine::Template& ControllerTemplate() {
    static const engine::Template controller("MotorcycleController", [](SceneObject& root) {
        auto& c = root.Add<Game::Vehicle::MotorcycleController>();
        c.EngineAudioSource = AddLoopingSound(root);
        c.VehicleType = Game::Vehicle::VehicleType::Motorbike;
        c.ConfigName = "Bike";
    });
    return controller;
}

void BuildMotorcycle(SceneObject& root, const MotorcycleModel& m, const engine::Template& specific) {
    const MotorcycleParts& parts = PartsOf(m);
    root.SetLayer(Game::GameLayers::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(1.0f);
    body.SetDrag(0.02f);
    const float length = m.axle * 2 + m.wheelRadius * 2, bottom = m.wheelRadius * 0.9f;
    AddHull(root, {.size = Vec3(0.36f, m.seat - bottom, length * 0.8f),
                   .centre = Vec3(0, (m.seat + bottom) / 2, 0),
                   .health = kHealth,
                   .armored = false,
                   .smokePoint = Vec3(0, m.wheelRadius + 0.2f, 0.05f),
                   .wreck = parts.wreck});
    AddSource(root, Vec3(0.7f, m.seat + 0.3f, length), Vec3(0, (m.seat + 0.3f) / 2, 0));
    // Parked it stands on a wide foot, as if on its stand.
    SceneObject& substrate = AddSubstrate(root, Vec3(0.9f, 0.2f, m.axle * 1.6f), Vec3(0, 0.1f, 0));

    SceneObject& wheels = root.AddChild("Wheels");
    SceneObject& wheelModels = root.AddChild("WheelModels");
    const WheelLayout layout{.name = "Front",
                             .hub = Vec3(0, m.wheelRadius, m.axle),
                             .radius = m.wheelRadius,
                             .suspension = kSuspension,
                             .restCompression = kSuspension * 0.4f,
                             .spring = kMass * kSpringPerKg,
                             .damper = kMass * kDamperPerKg,
                             .grip = 1.2f,
                             .model = &parts.wheel};
    auto& front = AddWheelsInLine(wheels, wheelModels, layout);
    front.Owner().Get<Game::Vehicle::SimpleWheelController>()->IsBikeWheel = true;
    wheels.SetActive(false);

    SceneObject& look = root.AddChild("Look");
    BuildLook(look, m, parts);
    auto& sensor = AddWaterSensor(root, Vec3(0, 0.4f, 0));

    // The rider's trigger reaches ahead of the front wheel, clear of the ground.
    SceneObject& ahead = root.AddChild("BikeTrigger", Vec3(0, m.seat * 0.75f, m.axle + m.wheelRadius + 0.15f));
    ahead.Add<engine::BoxCollider>(Vec3(0.5f, m.seat * 0.6f, 0.3f)).SetTrigger(true);
    auto& trigger = ahead.Add<Game::Vehicle::BikeTrigger>();
    ahead.SetActive(false);

    auto& bike = root.Add<Game::Vehicle::DrivableMotorcycle>();
    bike.VehicleSubstrateColider = substrate;
    bike.Wheels = wheels;
    bike.VehicleControllerPrefab = ControllerTemplate();
    bike.VehicleSpecificPrefab = specific;
    bike.SimpleModel = look;
    bike.MaxSpeed = m.MaxSpeed;
    bike.WaterSensor = sensor;
    bike.BikeTrigger = trigger;
    bike.ExitLeftMinDistance = bike.ExitRightMinDistance = 1.0f;
    AddLayoutPoints(bike, Vec3(0, m.wheelRadius + 0.05f, 0), Seat(m), 0.8f);
    // A motorcycle names its sides the other way round from a car: point 0 is the one on its right axis.
    std::swap(bike.VehiclePoints.EnterFromPositions[0], bike.VehiclePoints.EnterFromPositions[1]);
    bike.DriverStatPoint = bike.VehiclePoints.DriverPosition;

    root.Add<Game::Vehicle::SteeringWheels>().Wheels = {front};
    auto& sound = root.Add<Game::Vehicle::VehicleSound>();
    sound.EngineSounds = EngineLoops();
    bike.SoundsPrefab = sound;
}

}  // namespace

const engine::Template& MotorcycleTemplate(VehicleList name) {
    static std::map<VehicleList, engine::Template> templates;
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    const MotorcycleModel& m = ModelOf(name);
    engine::Template specific = SpecificTemplate(m);
    engine::Template bike(std::string(Game::Vehicle::VehicleListName(name)),
                          [&m, specific](SceneObject& root) { BuildMotorcycle(root, m, specific); });
    return templates.emplace(name, std::move(bike)).first->second;
}

}  // namespace Content::Vehicles
