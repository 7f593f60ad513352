#include <cmath>
#include <memory>
#include <string>

#include "content/characters/cast.h"
#include "content/characters/rider.h"
#include "content/kit/body/clips.h"
#include "content/kit/shapes.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicle_table.h"
#include "content/vehicles/wrecks.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/two_wheelers.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;
using Kit::Hex;

constexpr float kWheelRadius = 0.34f;  ///< m
constexpr float kAxle = 0.52f;         ///< half the wheelbase, m
constexpr float kSeat = 0.95f;         ///< saddle height, m
constexpr float kMass = 500;           ///< kg, as the controller rides it
constexpr float kSuspension = 0.12f;   ///< m: tyres only
/// N/m a kg for each of the two wheels: half the weight settles them halfway.
constexpr float kSpringPerKg = 9.81f / 2 / (kSuspension * 0.5f);
constexpr float kDamperPerKg = 6;
constexpr float kTyreWidth = 0.05f;
constexpr float kSteerDegrees = 35;  ///< the bar's turn at full steering
constexpr float kHealth = 200;
const Vec3 kHead{0, 0.98f, 0.38f};
const Vec3 kSaddle{0, kSeat - 0.05f, -0.12f};
// The rider rig's origin: the saddle pose stands the hips 0.62 above it, a hand above the saddle's top.
const Vec3 kRiderRig{0, kSeat - 0.52f, -0.12f};
const Vec3 kCranks{0, 0.32f, 0};  ///< the bottom bracket

const Kit::Paint kFrame = Hex(0x168c8c, 0.6f);
const Kit::Paint kRubber = Hex(Kit::Palette::Rubber);
const Kit::Paint kBlack = Hex(Kit::Palette::Black);
const Kit::Paint kSteel = Hex(Kit::Palette::Steel, 0.8f);

Kit::Mesh Wheel() {
    Kit::Mesh m;
    Kit::Rod(m, {-kTyreWidth / 2, 0, 0}, {kTyreWidth / 2, 0, 0}, kWheelRadius, kWheelRadius, kRubber, 20, {}, true);
    Kit::Rod(m, {-kTyreWidth * 0.6f, 0, 0}, {kTyreWidth * 0.6f, 0, 0}, kWheelRadius * 0.86f, kWheelRadius * 0.86f,
             kSteel, 20, {}, true);
    for (int i = 0; i < 6; i++) {  // spokes, seen through the rim
        const float a = glm::radians(30.0f * i);
        const Vec3 d{0, std::cos(a) * kWheelRadius * 0.86f, std::sin(a) * kWheelRadius * 0.86f};
        Kit::Rod(m, {kTyreWidth * 0.65f, 0, 0}, d + Vec3(kTyreWidth * 0.65f, 0, 0), 0.006f, 0.006f, kBlack, 3);
        Kit::Rod(m, {kTyreWidth * 0.65f, 0, 0}, -d + Vec3(kTyreWidth * 0.65f, 0, 0), 0.006f, 0.006f, kBlack, 3);
    }
    return m;
}

/// The diamond frame, saddle, cranks and rear stays: everything that does not steer.
Kit::Mesh Frame() {
    Kit::Mesh b;
    const Vec3 bottom{0, 0.32f, 0.0f}, seatTop{0, kSeat - 0.08f, -0.14f}, rear{0, kWheelRadius, -kAxle};
    for (auto [a, c] : {std::pair{kHead, bottom}, {kHead - Vec3(0, 0.08f, 0), seatTop}, {bottom, seatTop}})
        Kit::Rod(b, a, c, 0.024f, 0.024f, kFrame, 6);
    for (float s : {-1.0f, 1.0f}) {
        Kit::Rod(b, bottom + Vec3(s * 0.03f, 0, 0), rear + Vec3(s * 0.05f, 0, 0), 0.015f, 0.015f, kFrame, 5);
        Kit::Rod(b, seatTop + Vec3(s * 0.02f, -0.03f, 0), rear + Vec3(s * 0.05f, 0, 0), 0.015f, 0.015f, kFrame, 5);
        // Cranks and pedals.
        Kit::Rod(b, bottom + Vec3(s * 0.06f, 0, 0), bottom + Vec3(s * 0.07f, s * 0.15f, s * 0.05f), 0.012f, 0.012f,
                 kSteel, 4);
        Kit::Block(b, bottom + Vec3(s * 0.12f, s * 0.15f, s * 0.05f), {0.045f, 0.01f, 0.03f}, kBlack);
    }
    Kit::Rod(b, bottom + Vec3(-0.05f, 0, 0), bottom + Vec3(0.05f, 0, 0), 0.09f, 0.09f, kSteel, 12, {}, true);
    Kit::Rod(b, seatTop, seatTop + Vec3(0, 0.08f, -0.02f), 0.014f, 0.014f, kSteel, 5);
    Kit::Hull(b,
              {{{0, kSeat + 0.0f, 0.02f}, 0.0f, 0.0f, kBlack},
               {{0, kSeat + 0.01f, -0.02f}, 0.035f, 0.02f, kBlack},
               {{0, kSeat + 0.01f, -0.16f}, 0.08f, 0.03f, kBlack},
               {{0, kSeat + 0.0f, -0.2f}, 0.0f, 0.0f, kBlack}},
              8);
    return b;
}

/// Fork and bar in the head's own frame, so that turning the head about its y turns both.
Kit::Mesh Bar() {
    Kit::Mesh h;
    const Vec3 hub = Vec3{0, kWheelRadius, kAxle} - kHead;
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(h, {s * 0.035f, 0, 0}, hub + Vec3(s * 0.035f, 0, 0), 0.015f, 0.013f, kSteel, 5);
    Kit::Rod(h, {0, 0, 0}, {0, 0.12f, -0.05f}, 0.016f, 0.016f, kSteel, 5);
    Kit::Rod(h, {-0.3f, 0.12f, -0.08f}, {0.3f, 0.12f, -0.08f}, 0.013f, 0.013f, kSteel, 6);
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(h, {s * 0.3f, 0.12f, -0.08f}, {s * 0.2f, 0.12f, -0.08f}, 0.02f, 0.02f, kRubber, 6);
    return h;
}

struct BicycleParts {
    Kit::Model frame, bar, wheel;
    engine::Template wreck;  ///< charred once; the shape's own meshes are not kept
};

const BicycleParts& Parts() {
    static const BicycleParts parts = [] {
        const Kit::Mesh frame = Frame(), bar = Bar(), wheel = Wheel();
        BicycleParts p{Kit::BuildModel(frame, "BikeFrame"),
                       Kit::BuildModel(bar, "BikeBar"),
                       Kit::BuildModel(wheel, "BikeWheel"),
                       {}};
        WreckShape wreck;
        wreck.body = frame;
        wreck.wheels = {{wheel, {-0.01f, kWheelRadius, kAxle}, kWheelRadius},
                        {wheel, {0.01f, kWheelRadius, -kAxle}, kWheelRadius}};
        wreck.boxCentre = {0, 0.55f, 0};
        wreck.boxSize = {0.3f, 0.6f, kAxle * 2};
        wreck.smoulder = {0, 0.5f, 0};
        wreck.mass = 40;
        p.wreck = WreckTemplate("Bike", wreck);
        return p;
    }();
    return parts;
}

constexpr const char* kRiderHolder = "PlayerSkeleton";  ///< the rider rig's holder, as the rider builder names it
constexpr float kPedalRadius = 0.09f;                   ///< m of the feet's circle
constexpr float kPedalSeconds = 0.7f;                   ///< s a turn of the cranks
constexpr float kPedalFrom = 0.4f;                      ///< "Speed" (0 to 4) from which the rider pedals

/// The seated rider with the cranks at `phase` (0 to 1); the feet go round half a turn apart.
/// Astride the saddle with the feet on the pedals: the saddle pose's feet sit on a motorcycle's pegs, far above a
/// bicycle's cranks.
Kit::Pose Astride() {
    constexpr float kAnkleAbovePedal = 0.08f, kFeetApart = 0.16f;  ///< m
    Kit::Pose p = Characters::RiderPose(Characters::RiderSeat::Saddle);
    const Vec3 pedals = kCranks - kRiderRig + Vec3(0, kAnkleAbovePedal, 0);
    for (Kit::Side side : Kit::kSides) p.Leg(side).ankle = Vec3(Kit::Sign(side) * kFeetApart, pedals.y, pedals.z);
    return p;
}

Kit::Pose Pedalling(float phase) {
    Kit::Pose p = Astride();
    for (Kit::Side side : Kit::kSides) {
        const float a = 2 * engine::kPi * (phase + (side == Kit::Side::Left ? 0.5f : 0.0f));
        p.Leg(side).ankle += Vec3(0, std::sin(a), std::cos(a)) * kPedalRadius;
    }
    return p;
}

/// The bar turned by `barDegrees` and the rider's bones: once the rider's skeleton is moved onto the saddle, his
/// bones sit first under the holder and the bicycle's animator plays them.
engine::ClipRef RideClip(const std::string& name, float barDegrees, bool pedal) {
    const Kit::Figure& figure = Characters::Figure(Characters::CastMember::Hero);
    const engine::ClipRef rider = pedal ? Kit::LoopClip(name + "Rider", figure, Pedalling, {kPedalSeconds, 12, {}})
                                        : Kit::PoseClip(name + "Rider", figure, Astride());
    auto clip = std::make_shared<engine::Clip>(name, rider->Length(), true);
    clip->Rotate("Head", 0, Vec3(0, barDegrees, 0)).Rotate("Head", rider->Length(), Vec3(0, barDegrees, 0));
    const std::string prefix = std::string(kRiderHolder) + "/";
    // The rig itself lands on the holder, wherever the rider stood when he got on.
    clip->Move(prefix + "metarig", 0, Vec3(0)).Rotate(prefix + "metarig", 0, engine::kIdentity);
    for (const engine::BoneTrack& track : rider->Tracks()) {
        for (const auto& key : track.positions) clip->Move(prefix + track.path, key.time, key.value);
        for (const auto& key : track.rotations) clip->Rotate(prefix + track.path, key.time, key.value);
    }
    return clip;
}

engine::Motion Steering(const std::string& name, bool pedal) {
    return engine::Blend1D("Steer", {{0.0f, engine::ClipMotion(RideClip(name + "Left", -kSteerDegrees, pedal))},
                                     {0.5f, engine::ClipMotion(RideClip(name + "Ahead", 0, pedal))},
                                     {1.0f, engine::ClipMotion(RideClip(name + "Right", kSteerDegrees, pedal))}});
}

/// The bar follows "Steer" (0 full left, 1 full right); the rider pedals once "Speed" is up.
engine::AnimatorGraphRef BikeGraph() {
    static const engine::AnimatorGraphRef graph = [] {
        auto g = std::make_shared<engine::AnimatorGraph>("Bicycle");
        g->Float("Steer", 0.5f).Int("Direction").Float("Speed").Bool("Revers").Bool("Sit").Bool("Enter");
        auto base = g->Layer("Base");
        base.State("Ride",
                   engine::Blend1D("Speed", {{0.0f, Steering("Coast", false)}, {kPedalFrom, Steering("Pedal", true)}}));
        return g;
    }();
    return graph;
}

const engine::Template& ControllerTemplate() {
    static const engine::Template controller("BikeController", [](SceneObject& root) {
        auto& c = root.Add<Game::Vehicle::BikeController>();
        c.VehicleType = Game::Vehicle::VehicleType::Bicycle;
        c.ConfigName = "Bike";
        root.Add<Game::Vehicle::BikeAnimatorController>();
    });
    return controller;
}

void BuildBicycle(SceneObject& root) {
    const BicycleParts& parts = Parts();
    root.SetLayer(Game::GameLayers::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(1.0f);
    body.SetDrag(0.05f);
    const float length = kAxle * 2 + kWheelRadius * 2;
    AddHull(root, {.size = Vec3(0.3f, kSeat - 0.3f, length * 0.7f),
                   .centre = Vec3(0, (kSeat + 0.3f) / 2, 0),
                   .health = kHealth,
                   .armored = false,
                   .smokePoint = Vec3(0, 0.5f, 0),
                   .wreck = parts.wreck});
    AddSource(root, Vec3(0.7f, kSeat + 0.2f, length), Vec3(0, (kSeat + 0.2f) / 2, 0));
    SceneObject& substrate = AddSubstrate(root, Vec3(0.8f, 0.15f, kAxle * 1.4f), Vec3(0, 0.075f, 0));

    SceneObject& wheels = root.AddChild("Wheels");
    SceneObject& wheelModels = root.AddChild("WheelModels");
    const WheelLayout layout{.name = "Front",
                             .hub = Vec3(0, kWheelRadius, kAxle),
                             .radius = kWheelRadius,
                             .suspension = kSuspension,
                             .restCompression = kSuspension * 0.5f,
                             .spring = kMass * kSpringPerKg,
                             .damper = kMass * kDamperPerKg,
                             .grip = 1.2f,
                             .model = &parts.wheel};
    auto& front = AddWheelsInLine(wheels, wheelModels, layout);
    wheels.SetActive(false);

    SceneObject& look = root.AddChild("Look");
    Draw(look, parts.frame);
    Draw(look.AddChild("Head", kHead), parts.bar);
    // On the look, not the root: an animator owns the pose of the object it sits on.
    look.Add<engine::Animator>().SetGraph(BikeGraph());
    auto& sensor = AddWaterSensor(root, Vec3(0, 0.4f, 0));

    SceneObject& ahead = root.AddChild("BikeTrigger", Vec3(0, 0.75f, kAxle + kWheelRadius + 0.15f));
    ahead.Add<engine::BoxCollider>(Vec3(0.5f, 0.5f, 0.3f)).SetTrigger(true);
    auto& trigger = ahead.Add<Game::Vehicle::BikeTrigger>();
    ahead.SetActive(false);

    auto& bike = root.Add<Game::Vehicle::DrivableBike>();
    bike.VehicleSubstrateColider = substrate;
    bike.Wheels = wheels;
    bike.VehicleControllerPrefab = ControllerTemplate();
    bike.MaxSpeed = 45;
    bike.WaterSensor = sensor;
    bike.BikeTrigger = trigger;
    bike.ExitLeftMinDistance = bike.ExitRightMinDistance = 1.0f;
    AddLayoutPoints(bike, Vec3(0, 0.45f, 0), kSaddle, 0.8f);
    bike.DriverStatPoint = bike.VehiclePoints.DriverPosition;
    // The rider's rig on the bicycle's animated look: the bicycle poses its rider.
    SceneObject& rider = Characters::BuildRiderSkeleton(look, Characters::RiderSeat::Saddle, kRiderRig);
    bike.metarig = rider.Find("metarig");
    root.Add<Game::Vehicle::SteeringWheels>().Wheels = {front};
}

}  // namespace

const engine::Template& BicycleTemplate() {
    static const engine::Template bike("Bike", [](SceneObject& root) { BuildBicycle(root); });
    return bike;
}

}  // namespace Content::Vehicles
