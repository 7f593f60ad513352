/*
 * Builds the pieces vehicle templates are put together from, hanging them as named children under
 * the object the caller passes in. The hull carries health, smoke and wreck settings; separate
 * boxes serve the sensors and the parked state; wheels come as a sprung collider in one branch and
 * a model in another, tied by a follower. Functions that return a reference hand back the
 * component or object just made, so that a template can tune or wire it further. Engine clips are
 * built once and shared.
 */
#include "content/vehicles/vehicle_parts.h"

#include "content/effects/combat_effects.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/wrecks.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr engine::PhysicsMaterial kParkedGrip{2.0f, 2.5f, 0, engine::MaterialCombine::Maximum,
                                              engine::MaterialCombine::Average};
constexpr float kSourceMargin = 0.1f;  ///< m
constexpr float kSensorRadius = 0.3f;  ///< m

// EngineLoops divides by one less than this, so it must stay at 2 or more.
constexpr int kGearCount = 6;

}  // namespace

// The clips are synthesised on the first call and kept for the life of the program, so later calls
// cost nothing. Gears are spread evenly over 0 to 1: gear 0 gives 0, gear 1 gives 0.2 and gear 5
// gives 1.
const std::vector<std::shared_ptr<engine::AudioClip>>& EngineLoops() {
    static const auto loops = [] {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (int gear = 0; gear < kGearCount; gear++)
            clips.push_back(Kit::ToClip("CarEngine" + std::to_string(gear),
                                        Kit::Sounds::Engine(static_cast<float>(gear) / (kGearCount - 1))));
        return clips;
    }();
    return loops;
}

engine::MeshRenderer& Draw(SceneObject& o, const Kit::Model& model) {
    return o.Add<engine::MeshRenderer>(model.mesh, model.materials);
}

// The root's layer is read once, during this call, so the root must have been given its layer
// beforehand. The smoke point hangs under the root and not under the hull, so layout.smokePoint is
// measured in the vehicle's own frame.
Game::Vehicle::VehicleStatus& AddHull(SceneObject& root, const HullLayout& layout) {
    SceneObject& hull = root.AddChild("Status");
    // On the vehicle's layer: blasts, bullets and other vehicles find the hull there.
    hull.SetLayer(root.Layer());
    auto& box = hull.Add<engine::BoxCollider>(layout.size, layout.centre);
    auto& status = hull.Add<Game::Vehicle::VehicleStatus>();
    status.MainCollider = box;
    status.Health = Game::CharacterStat{"Health", layout.health, 0};
    status.HitEffect = Game::HitEffectType::Sparks;
    status.IsArmored = layout.armored;
    status.SmokePoint = root.AddChild("SmokePoint", layout.smokePoint);
    status.CarSmokes = CarSmokes();
    status.DestroyReplace = layout.wreck;
    status.DestroyOffset = Vec3(0, 0.3f, 0);
    status.Explosion = Effects::RocketExplosionTemplate();
    return status;
}

void AddSource(SceneObject& root, const Vec3& size, const Vec3& centre) {
    SceneObject& source = root.AddChild("Source");
    // The margin is added to the whole width and length, so the box stands out 0.05 m on each
    // side, while its height stays that of the size passed in. As a trigger it reports overlaps
    // without pushing anything away.
    source.Add<engine::BoxCollider>(size + Vec3(kSourceMargin, 0, kSourceMargin), centre).SetTrigger(true);
    source.Add<Game::Vehicle::VehicleSource>();
}

SceneObject& AddSubstrate(SceneObject& root, const Vec3& size, const Vec3& centre) {
    SceneObject& substrate = root.AddChild("Substrate");
    substrate.Add<engine::BoxCollider>(size, centre).SetMaterial(kParkedGrip);
    return substrate;
}

Game::WaterSensor& AddWaterSensor(SceneObject& root, const Vec3& at) {
    SceneObject& water = root.AddChild("WaterSensor", at);
    water.Add<engine::SphereCollider>(kSensorRadius).SetTrigger(true);
    return water.Add<Game::WaterSensor>();
}

// Makes two objects of the same name: the sprung collider under `holder` and the visible wheel
// under `models`. Both are placed from layout.hub, so the two parents must share one frame or the
// model will sit away from its collider.
engine::WheelCollider& AddWheel(SceneObject& holder, SceneObject& models, const WheelLayout& layout) {
    // The collider's centre is the hub at full compression; at rest the springs have settled by restCompression.
    const Vec3 at = layout.hub + Vec3(0, layout.suspension - layout.restCompression, 0);
    // With the default 0.3 m of travel and 0.11 m of rest compression the collider sits 0.19 m
    // above the hub, and the spring reaches from there to 0.11 m below it. The rest compression
    // should match the load: 40000 N/m over 0.11 m carries 4400 N a wheel, and a heavier vehicle
    // settles lower than the layout says.
    SceneObject& o = holder.AddChild(layout.name, at);
    auto& wheel = o.Add<engine::WheelCollider>();
    wheel.Radius = layout.radius;
    wheel.SuspensionDistance = layout.suspension;
    wheel.Spring = layout.spring;
    wheel.Damper = layout.damper;
    wheel.ForwardFriction.stiffness = layout.grip;
    wheel.SidewaysFriction.stiffness = layout.grip;
    SceneObject& look = models.AddChild(layout.name, layout.hub);
    // Without a model the object stays empty, but the follower still gets it as its target.
    if (layout.model) Draw(look, *layout.model);
    auto& follower = o.Add<Game::Vehicle::SimpleWheelController>();
    follower.Wheel = wheel;
    follower.WheelModel = look;
    return wheel;
}

engine::WheelCollider& AddWheelsInLine(SceneObject& holder, SceneObject& models, WheelLayout front) {
    engine::WheelCollider& wheel = AddWheel(holder, models, front);
    // The front wheel has to be built before this move, which may leave `front` without its name.
    // Only the name and the sign of z change, so a front hub at z = 0.7 puts the rear one at -0.7
    // with the same springs, grip and model.
    WheelLayout rear = std::move(front);
    rear.name = "Rear";
    rear.hub.z = -rear.hub.z;
    AddWheel(holder, models, rear);
    return wheel;
}

// Sets up the source on the object itself, not on a child. No clip is chosen here; that is left to
// the caller through the returned source.
engine::AudioSource& AddLoopingSound(SceneObject& at) {
    auto& source = at.Add<engine::AudioSource>();
    source.Loop = true;
    source.SpatialBlend = 1;
    at.Add<Game::BaseSoundController>().IsInGameSound = true;
    return source;
}

void AddLayoutPoints(Game::Vehicle::DrivableVehicle& vehicle, const Vec3& centreOfMass, const Vec3& seat, float out) {
    SceneObject& root = vehicle.Owner();
    auto& points = vehicle.VehiclePoints;
    points.CenterOfMass = root.AddChild("CenterOfMass", centreOfMass);
    points.DriverPosition = root.AddChild("DriverPosition", seat);
    // Both names refer to one object, so moving the driver's seat moves the traffic driver's too.
    points.TrafficDriverPosition = points.DriverPosition;
    // Four of the five points lie on the left, the negative x side. With `out` at 1 their x values
    // are -1, 1, -1.8, -1 and -1.4. They are appended, so a second call on the same vehicle would
    // double the list.
    for (Vec3 p : {Vec3(-out, 0, 0.1f), Vec3(out, 0, 0.1f), Vec3(-out - 0.8f, 0, -0.4f), Vec3(-out, 0, 0.6f),
                   Vec3(-out - 0.4f, 0, -1.0f)})
        points.EnterFromPositions.emplace_back(root.AddChild("EnterFrom", p));
    points.JumpOutPosition = root.AddChild("JumpOut", Vec3(-out - 0.5f, 0.2f, -0.5f));
}

}  // namespace Content::Vehicles
