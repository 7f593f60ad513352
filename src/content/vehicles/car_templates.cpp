/*
 * Turns a CarModel into a template for a drivable car. PartsOf builds the meshes, drawable models
 * and wreck once per model name; BuildCar then assembles a car from them with its rigid body,
 * hull, wheels, look and sounds. A second template, the interior, repeats the look with door
 * animation and a rider skeleton, for the driving controller to copy from. Templates hold the
 * CarModel by reference, so the model has to outlive them. CarTemplate meets this by taking its
 * models from the static table, while callers of CarTemplateOf must see to it themselves.
 */
#include <map>
#include <memory>
#include <string>

#include "content/characters/rider.h"
#include "content/city/city_plan.h"
#include "content/effects/combat_effects.h"
#include "content/kit/model.h"
#include "content/kit/occlusion.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/wrecks.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/drivable_car.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;
using Game::Vehicle::VehicleList;
namespace L = Game::GameLayers;

constexpr float kSuspension = 0.3f;        ///< m of wheel travel
// Stiffness scales with mass so that light and heavy cars sag alike under their own weight. A 1500
// kg car gets 42000 N/m per wheel, a 1300 kg one 36400.
constexpr float kSpringPerKg = 28.0f;      ///< N/m of spring per kg of car
constexpr float kDamperPerKg = 3.2f;       ///< N s/m per kg of car
constexpr float kRestCompression = 0.11f;  ///< m the springs settle from full droop
constexpr float kCentreOfMassHeight = 0.38f;
constexpr float kGlassAlpha = 0.45f;
constexpr float kDoorOpenDegrees = 62;
constexpr float kCarOcclusionReach = 0.45f;  ///< m
constexpr float kWreckMass = 800;            ///< kg
constexpr float kCarHealth = 1000;

/// Drawable parts of one model, built once and shared by every copy.
struct CarParts {
    Kit::Model body, glass, tail, door[2], wheel[2];
    engine::Vec3 doorHinge[2]{};
    engine::Template wreck;  ///< charred once; the shape's own meshes are not kept
};

// Gathers what is left after an explosion: body, doors and wheels, without the glass or brake
// lamps. The box runs from the sill to 80% of the height; with the default shape that is 0.22 to
// 1.168, so 0.948 tall and centred at 0.694.
WreckShape WreckOf(const CarModel& model, const CarMeshes& meshes) {
    const CarShape& c = model.Shape;
    WreckShape w{.body = meshes.body,
                 .wheels = {},
                 .boxCentre = Vec3(0, (c.height * 0.8f + c.sill) / 2, 0),
                 .boxSize = Vec3(c.width * 2, c.height * 0.8f - c.sill, c.length * 2),
                 .smoulder = Vec3(0, c.belt, c.length * 0.6f),
                 .mass = kWreckMass};
    for (int side = 0; side < 2; side++) {
        // A door's mesh has its origin at the hinge, so a copy is moved to the hinge's place
        // before it joins the body. Unmoved, both doors would lie in the middle of the car.
        Kit::Mesh door = meshes.door[side];
        Kit::Transform(door, meshes.doorHinge[side]);
        w.body.Append(door);
    }
    for (float end : {1.0f, -1.0f})
        for (int side = 0; side < 2; side++) {
            // The wheel mesh is centred on its axle point, so half its width inwards puts the
            // tyre's outer face level with the body side: 0.92 - 0.135 = 0.785 by default.
            const float x = (side == 0 ? -1.0f : 1.0f) * (c.width - c.wheelWidth * 0.5f);
            w.wheels.push_back({meshes.wheel[side], Vec3(x, c.tyre, end * c.axle), c.tyre});
        }
    return w;
}

Kit::Model SeeThrough(const Kit::Mesh& mesh, const std::string& name) {
    Kit::Model model = Kit::BuildModel(mesh, name);
    for (auto& m : model.materials) {
        // The alpha goes on a clone, which leaves the material that BuildModel supplied as it was.
        m = m->Clone(name + "Glass");
        m->SetAlpha(kGlassAlpha);
    }
    return model;
}

// The model's name is the whole key: two designs with the same name would share the parts of
// whichever came first, so a design outside the table needs an OwnName no other uses. The
// reference returned stays good because later insertions do not move a map's entries.
const CarParts& PartsOf(const CarModel& model) {
    static std::map<std::string, CarParts> cache;
    const std::string name = ModelName(model);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    CarMeshes meshes = BuildCar(model.Shape, model.Paintwork);
    // Extras must join before the occlusion bake and the body model, so that they are shaded and
    // drawn with the body. The wreck is made from the same mesh and carries them as well.
    if (model.Extras) model.Extras(meshes.body);
    Kit::BakeOcclusion(meshes.body, Kit::OcclusionSettings{.Reach = kCarOcclusionReach});
    CarParts parts;
    parts.body = Kit::BuildModel(meshes.body, name + "Body");
    parts.glass = SeeThrough(meshes.glass, name);
    parts.tail = Kit::BuildModel(meshes.tailLights, name + "Brake");
    for (int i = 0; i < 2; i++) {
        parts.door[i] = Kit::BuildModel(meshes.door[i], name + "Door");
        parts.wheel[i] = Kit::BuildModel(meshes.wheel[i], name + "Wheel");
        parts.doorHinge[i] = meshes.doorHinge[i];
    }
    parts.wreck = WreckTemplate(name, WreckOf(model, meshes));
    return cache.emplace(name, std::move(parts)).first->second;
}

/// The look of a car: body, glass, brake lamps and doors. Returns the brake lamps' object.
SceneObject& BuildLook(SceneObject& holder, const CarParts& parts, std::vector<engine::Ref<SceneObject>>* doors) {
    Draw(holder, parts.body);
    Draw(holder.AddChild("Glass"), parts.glass);
    SceneObject& tail = holder.AddChild("BrakeLights");
    Draw(tail, parts.tail);
    tail.SetActive(false);
    for (int i = 0; i < 2; i++) {
        // The child sits at the hinge, so turning it about its own origin swings the panel from
        // its front edge.
        SceneObject& door = holder.AddChild(i == 0 ? "DoorLeft" : "DoorRight", parts.doorHinge[i]);
        Draw(door, parts.door[i]);
        if (doors) doors->emplace_back(door);
    }
    return tail;
}

/// The doors' animator: each door trigger swings its door open and shut again within the interior's time.
engine::AnimatorGraphRef DoorGraph(float seconds) {
    static std::map<float, engine::AnimatorGraphRef> graphs;
    if (auto it = graphs.find(seconds); it != graphs.end()) return it->second;
    auto graph = std::make_shared<engine::AnimatorGraph>("CarDoors");
    graph->Bool(Game::Vehicle::CarSpecific::EnterInCarAnimatorBool)
        .Trigger(Game::Vehicle::CarSpecific::LeftDoorOpenTrigger)
        .Trigger(Game::Vehicle::CarSpecific::RightDoorOpenTrigger);
    auto base = graph->Layer("Base");
    auto closed = base.State("Closed");
    for (int i = 0; i < 2; i++) {
        const char* door = i == 0 ? "DoorLeft" : "DoorRight";
        // Both panels trail backwards from their hinges, so they need opposite angles to swing
        // outwards.
        const float open = i == 0 ? kDoorOpenDegrees : -kDoorOpenDegrees;
        auto clip = std::make_shared<engine::Clip>(std::string(door) + "Swing", seconds, false);
        // The keys are shares of the duration. Over 2 s the door is open at 0.3 s, stays so until
        // 1.4 s, is shut by 1.8 s and rests for the remainder.
        clip->Rotate(door, 0, engine::Vec3{0})
            .Rotate(door, seconds * 0.15f, engine::Vec3{0, open, 0})
            .Rotate(door, seconds * 0.7f, engine::Vec3{0, open, 0})
            .Rotate(door, seconds * 0.9f, engine::Vec3{0});
        auto swing = base.State(std::string(door) + "Swing", engine::ClipMotion(clip));
        closed.To(swing).If(i == 0 ? Game::Vehicle::CarSpecific::LeftDoorOpenTrigger
                                   : Game::Vehicle::CarSpecific::RightDoorOpenTrigger);
        swing.To(closed).ExitTime(1);
    }
    return graphs.emplace(seconds, graph).first->second;
}

constexpr float kChestAboveSeat = 0.65f;  ///< m: the seated hero's chest; his hips ride 0.36 above the seat point

/// The model data that a driving controller copies into the car: the same look, with lamps and sounds, and the
/// rider skeleton a seated player takes his pose from.
engine::Template InteriorTemplate(const CarModel& model) {
    return engine::Template(ModelName(model) + "Interior", [&model](SceneObject& root) {
        const CarParts& parts = PartsOf(model);
        auto& specific = root.Add<Game::Vehicle::CarSpecific>();
        specific.Name = model.Name;
        // Length and width are half sizes in CarShape and are doubled here; height is already a
        // full measure.
        specific.MaxLength = model.Shape.length * 2;
        specific.MaxWidth = model.Shape.width * 2;
        specific.MaxHeight = model.Shape.height;
        specific.PitchOffset = model.PitchOffset;
        specific.EngineSounds = EngineLoops();
        SceneObject& tail = BuildLook(root, parts, nullptr);
        specific.Taillights = {tail};
        // BuildLook draws the body on the root, so this finds the body's renderer and not that of
        // the glass or a door.
        specific.BodyRenderers = {root.Get<engine::MeshRenderer>()};
        auto& doors = root.Add<engine::Animator>();
        doors.SetGraph(DoorGraph(specific.GetOutAnimationTime));
        specific.CarAnimator = doors;
        specific.Skeleton = Characters::BuildRiderSkeleton(root, Characters::RiderSeat::Car, DriverSeat(model.Shape));
        // The hero's hit box while he drives: his chest behind the side window.
        specific.PlayerDriverStatusPosition = DriverSeat(model.Shape) + Vec3(0, kChestAboveSeat, 0);
    });
}

void AddCarWheel(SceneObject& holder, SceneObject& models, const CarModel& model, const CarParts& parts, float side,
                 float end, std::vector<engine::Ref<engine::WheelCollider>>& steer) {
    const CarShape& c = model.Shape;
    // The hub is one tyre radius up, which puts the tread at ground level, and 0.02 further out
    // than on the wreck. The model pointer leads into the PartsOf cache, whose entries stay in
    // place.
    WheelLayout layout{.name = std::string(end > 0 ? "Front" : "Rear") + (side < 0 ? "Left" : "Right"),
                       .hub = Vec3(side * (c.width - c.wheelWidth * 0.5f + 0.02f), c.tyre, end * c.axle),
                       .radius = c.tyre,
                       .suspension = kSuspension,
                       .restCompression = kRestCompression,
                       .spring = model.Mass * kSpringPerKg,
                       .damper = model.Mass * kDamperPerKg,
                       .grip = model.Grip,
                       .model = &parts.wheel[side < 0 ? 0 : 1]};
    auto& wheel = AddWheel(holder, models, layout);
    if (end > 0) steer.emplace_back(wheel);
}

// Shares its name with the mesh builder and is told apart by its arguments. The body component
// comes from addBody, so the fields set on it here apply to a special kind of car as well as to
// the plain one.
void BuildCar(SceneObject& root, const CarModel& model, const engine::Template& interior, const CarBody& addBody) {
    const CarShape& c = model.Shape;
    const CarParts& parts = PartsOf(model);
    root.SetLayer(L::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(model.Mass);
    body.SetAngularDrag(0.5f);
    body.SetDrag(0.02f);

    // The hull: from just above the sill (so kerbs pass under the bumpers) to the roof.
    const float bottom = c.sill + 0.08f;
    AddHull(root, {.size = Vec3(c.width * 2, c.height - bottom, c.length * 2),
                   .centre = Vec3(0, (c.height + bottom) / 2, 0),
                   .health = kCarHealth,
                   .armored = model.Armored,
                   // The engine smokes from under the bonnet.
                   .smokePoint = Vec3(0, c.belt, c.length - c.nose * 0.5f),
                   .wreck = parts.wreck});
    AddSource(root, Vec3(c.width * 2, c.height, c.length * 2), Vec3(0, c.height / 2, 0));
    // Fills the gap from the ground to the hull's underside, so it must use the same bottom value.
    // It is narrower than the hull and only as long as the wheelbase.
    SceneObject& substrate = AddSubstrate(root, Vec3(c.width * 1.6f, bottom, c.axle * 2), Vec3(0, bottom / 2, 0));

    SceneObject& wheels = root.AddChild("Wheels");
    SceneObject& wheelModels = root.AddChild("WheelModels");
    std::vector<engine::Ref<engine::WheelCollider>> steer;
    for (float end : {1.0f, -1.0f})
        for (float side : {-1.0f, 1.0f}) AddCarWheel(wheels, wheelModels, model, parts, side, end, steer);
    // The holder is switched off once filled and handed to the car below. The wheel models have a
    // holder of their own, which stays active.
    wheels.SetActive(false);

    SceneObject& look = root.AddChild("Look");
    std::vector<engine::Ref<SceneObject>> doors;
    BuildLook(look, parts, &doors);

    auto& sensor = AddWaterSensor(root, Vec3(0, 0.5f, 0));

    auto& car = addBody(root);
    car.VehicleSubstrateColider = substrate;
    car.Wheels = wheels;
    car.VehicleControllerPrefab = CarControllerTemplate();
    car.VehicleSpecificPrefab = interior;
    car.SimpleModel = look;
    car.MaxSpeed = model.MaxSpeed;
    car.Acceleration = model.Acceleration;
    car.WaterSensor = sensor;
    car.ExitLeftMinDistance = c.width + 0.9f;
    car.ExitRightMinDistance = c.width + 0.9f;
    // Must come before the traffic point is set below, so that the value given there stands. The
    // two differ in a default car: the seat is at 0.13, held down by the roof, and the traffic
    // point at 0.32.
    AddLayoutPoints(car, Vec3(0, kCentreOfMassHeight, 0.1f), DriverSeat(c), c.width + 0.75f);
    // The traffic driver's look-ahead box hangs from its seat point, and the traffic was tuned with that point at
    // the sill's height behind the wheel: it keeps it there, wherever the seat itself sits.
    car.VehiclePoints.TrafficDriverPosition = root.AddChild("TrafficDriverPosition", Vec3(-0.4f, c.sill + 0.1f, -0.3f));

    root.Add<Game::Vehicle::SteeringWheels>().Wheels = steer;
    auto& sound = root.Add<Game::Vehicle::VehicleSound>();
    sound.EngineSounds = EngineLoops();
    car.SoundsPrefab = sound;
}

}  // namespace

const engine::Template& CarControllerTemplate() {
    static const engine::Template controller("CarController", [](SceneObject& root) {
        auto& c = root.Add<Game::Vehicle::CarController>();
        c.EngineAudioSource = AddLoopingSound(root);
        c.VehicleType = Game::Vehicle::VehicleType::Car;
        c.standartFrictionMaterial = engine::PhysicsMaterial{};
    });
    return controller;
}

// Made on first request and then kept for good. An unknown name throws in CarModelOf before
// anything is stored.
const engine::Template& CarTemplate(VehicleList name) {
    static std::map<VehicleList, engine::Template> templates;
    auto it = templates.find(name);
    if (it != templates.end()) return it->second;
    const CarModel& model = CarModelOf(name);
    // The return type has to be spelt out: without it the lambda would return a copy of the
    // component instead of the one on the car.
    auto plain = [](SceneObject& root) -> Game::Vehicle::DrivableCar& {
        return root.Add<Game::Vehicle::DrivableCar>();
    };
    auto police = [](SceneObject& root) -> Game::Vehicle::DrivableCar& {
        AddPoliceSiren(root);
        return root.Add<Game::Vehicle::DrivableCar>();
    };
    return templates.emplace(name, CarTemplateOf(model, name == VehicleList::Police ? CarBody(police) : CarBody(plain)))
        .first->second;
}

// The interior and addBody are captured by value and live as long as the template; the model is
// captured by reference.
engine::Template CarTemplateOf(const CarModel& model, const CarBody& addBody) {
    engine::Template interior = InteriorTemplate(model);
    return engine::Template(
        ModelName(model), [&model, interior, addBody](SceneObject& root) { BuildCar(root, model, interior, addBody); });
}

std::string ModelName(const CarModel& model) {
    return model.OwnName.empty() ? std::string(Game::Vehicle::VehicleListName(model.Name)) : model.OwnName;
}

}  // namespace Content::Vehicles
