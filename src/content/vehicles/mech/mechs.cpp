/*
 * Assembles the two mechs as templates, with a controller template for each, and sets a respawner
 * for each in the city. A builder adds the DrivableMech to the root, has Body give it mass,
 * health, wreck and sensors, then hangs the visible parts joint by joint under a "Rig" child. As
 * it goes it writes the joints' paths into a Legs, and MechGraph turns the filled Legs into the
 * animator's graph. The paths are plain strings that repeat the objects' names, so a joint renamed
 * or moved in the tree needs its path changed too.
 */
#include "content/vehicles/mech/mechs.h"

#include <string>
#include <type_traits>

#include "content/city/city_plan.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/mech/mech_build.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/wrecks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_animation_controller.h"
#include "game/vehicles/mech/mech_controller.h"
#include "game/vehicles/mech/real_fixed_joint.h"
#include "game/vehicles/vehicle_respawner.h"
#include "game/vehicles/vehicle_status.h"

namespace Content::Vehicles {

using engine::SceneObject;
using engine::Vec3;
namespace L = Game::GameLayers;
using namespace MechRig;

namespace {

// ------------------------------------------------------------------ tuning
constexpr float kMass = 6000;  ///< kg
constexpr float kHealth = 3000;

// ------------------------------------------------------------------ controllers

template <class C>
const engine::Template& ControllerTemplate(const char* name, const char* cameraSet) {
    // One static for each controller class C, not for each name: a second call with the same C
    // returns the first template and ignores its arguments. The lambda keeps cameraSet as a bare
    // pointer and runs later, so pass a string literal or something else that lives as long.
    static const engine::Template t(name, [cameraSet](SceneObject& root) {
        auto& c = root.Add<C>();
        c.VehicleType = Game::Vehicle::VehicleType::Mech;
        // A mech is followed by the on-foot camera, in its own set: further back and higher.
        c.CameraModeType = Game::Character::Modes::Type::ThirdPerson;
        c.ConfigName = cameraSet;
        // What counts as ground underfoot. BigDynamic, the layer Body gives the mech's root, is
        // not in the mask.
        c.GroundMask = engine::LayerMask::Of(L::Terrain) | engine::LayerMask::Of(L::Default) |
                       engine::LayerMask::Of(L::SimpleStaticObject) | engine::LayerMask::Of(L::ComplexStaticObject);
        auto& sound = root.Add<engine::AudioSource>();
        sound.SpatialBlend = 1;
        c.EngineAudioSource = sound;
        // The clips are made when the first controller of this class is built and shared by later
        // ones. As the statics sit in a function template, each controller class holds its own
        // set.
        static const auto step = Kit::ToClip("MechStep", Kit::Sounds::Footstep(3));
        static const auto idle = Kit::ToClip("MechIdle", Kit::Sounds::Engine(0.05f));
        static const auto rise = Kit::ToClip("MechRise", Kit::Sounds::Engine(0.6f));
        static const auto settle = Kit::ToClip("MechSettle", Kit::Sounds::Landing());
        c.FootStepsClip = step;
        c.IdleClip = idle;
        c.StadUp = rise;
        c.SitDown = settle;
        // The turning clips are fields this code sets for the Bigfoot controller alone. With `if
        // constexpr` the branch is dropped for another C, which therefore need not have these
        // members.
        if constexpr (std::is_same_v<C, Game::Mech::MechBigfootController>) {
            static const auto turn = Kit::ToClip("MechTurn", Kit::Sounds::Engine(0.35f));
            c.toSideRotation = turn;
            c.toBackRotation = turn;
        }
    });
    return t;
}

// ------------------------------------------------------------------ bodies

void Body(SceneObject& root, const Design& d, Game::Vehicle::DrivableMech& mech, float height,
          const engine::Template& wreck) {
    root.SetLayer(L::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(4);
    // The hull covers the upper body and leaves the legs to the capsule below. For Bigfoot, 4.2 m
    // high, the box is 1.89 m tall and centred at 2.94 m; for the 3 m Dazavo it is 1.35 m tall,
    // centred at 2.1 m.
    AddHull(root, {.size = Vec3(2.2f, height * 0.45f, 2.0f),
                   .centre = Vec3(0, height * 0.7f, 0),
                   .health = kHealth,
                   .armored = true,
                   .smokePoint = Vec3(0, height, 0),
                   .wreck = wreck});
    AddSource(root, Vec3(2.6f, height, 2.6f), Vec3(0, height / 2, 0));
    // The legs stand on a capsule the clips carry about.
    SceneObject& feet = root.AddChild("Feet");
    // The centre lies at half the capsule's own height, so its foot rests at the root's level:
    // 2.94 m tall and centred at 1.47 m for Bigfoot. Change the two factors together.
    auto& capsule = feet.Add<engine::CapsuleCollider>(0.8f, height * 0.7f, Vec3(0, height * 0.35f, 0));
    capsule.SetMaterial(engine::PhysicsMaterial{0, 0, 0});
    mech.mainCollider = capsule;
    auto& sensor = AddWaterSensor(root, Vec3(0, 1.0f, 0));
    mech.WaterSensor = sensor;
    mech.MaxAcceptableWaterHigh = 2.5f;
    // From m/s to km/h: a walkSpeed of 5 would give 18.
    mech.MaxSpeed = d.walkSpeed * 3.6f;
    mech.ExitLeftMinDistance = mech.ExitRightMinDistance = 2.4f;
    mech.GunControllerPrefab = GunTemplate();
    mech.mainTarget = root.AddChild("MainTarget", Vec3(0, height * 0.75f, 0));
    mech.fixCameraTarget = mech.mainTarget;
    AddLayoutPoints(mech, Vec3(0, height * 0.45f, 0), Vec3(0, d.hipHeight + 0.8f, 0), 2.2f);
}

/// Seen while the mech is driven, as the hero's own figure is hidden inside it.
SceneObject& BuildPilot(SceneObject& torso, const BigfootParts& parts) {
    SceneObject& pilot = Part(torso, "Pilot", kPilotSeat, parts.pilot);
    SceneObject& stick = Part(torso, "Stick", kStickBase, parts.stick);
    SceneObject& grip = stick.AddChild("Grip", {0, kStickHeight, 0});
    // Seat and shoulder are both measured in the torso's frame, but the arm hangs from the pilot,
    // who already sits at the seat; hence the difference.
    SceneObject& shoulder = Part(pilot, "UpperArm", kPilotShoulder - kPilotSeat, parts.upperArm);
    shoulder.SetLocalRotation(engine::Euler({180, 0, 0}));  // hanging down
    // The shoulder's half turn about x points its y downwards, so the positive offsets of forearm
    // and hand run down the arm.
    SceneObject& forearm = Part(shoulder, "Forearm", {0, kPilotUpperArm, 0}, parts.forearm);
    SceneObject& hand = Part(forearm, "Hand", {0, kPilotForearm, 0}, parts.hand);
    auto& arm = shoulder.Add<Game::RealFixedJoint>();
    arm.Forearm = forearm;
    arm.Hand = hand;
    arm.Target = grip;
    // No root is turned while the arm is laid (his root holds the arm, which would turn away from the stick with
    // it), and his bones carry no import turn to add back.
    arm.ForearmOfsetRotation = arm.HandOfsetRotation = Vec3{0};
    arm.elbowAngle = kPilotElbowSwing;
    // Starts hidden. The caller keeps the returned object as mech.Pilot, which is how the vehicle
    // reaches it.
    pilot.SetActive(false);
    return pilot;
}

void BuildBigfoot(SceneObject& root) {
    const BigfootParts& parts = BigfootShapes();
    auto& mech = root.Add<Game::Vehicle::DrivableMech>();
    Body(root, kBigfoot, mech, 4.2f, BigfootWreck());
    SceneObject& rig = root.AddChild("Rig");
    SceneObject& hips = Part(rig, "Hips", {0, kBigfoot.hipHeight, 0}, parts.torso);
    mech.Pilot = BuildPilot(hips, parts);
    Legs legs;
    for (float s : {-1.0f, 1.0f}) {
        const std::string side = s < 0 ? "L" : "R";
        // Multiplying by (s, 1, 1) mirrors x and leaves height and depth alone, so one measured
        // point serves both sides. The arms below use the same trick.
        SceneObject& thigh = Part(hips, ("Thigh" + side).c_str(), kBigfootHip * Vec3(s, 1, 1), parts.thigh);
        // Each joint lies straight below its parent by the length of the bone between them.
        // BigfootWreck repeats these offsets, so a change to the tree here belongs there as well.
        SceneObject& shin = Part(thigh, ("Shin" + side).c_str(), {0, -kBigfootThigh, 0}, parts.shin);
        Part(shin, ("Foot" + side).c_str(), {0, -kBigfootShin, 0}, parts.foot);
        (s < 0 ? legs.left : legs.right).push_back("Rig/Hips/Thigh" + side);
        (s < 0 ? legs.leftKnees : legs.rightKnees).push_back("Rig/Hips/Thigh" + side + "/Shin" + side);
        // For s = -1 this is "Rig/Hips/ThighL/ShinL/FootL", the names given to Part above, read
        // from the root down.
        legs.feet.push_back("Rig/Hips/Thigh" + side + "/Shin" + side + "/Foot" + side);
        SceneObject& arm = Part(hips, ("Arm" + side).c_str(), kBigfootArm * Vec3(s, 1, 1), parts.arm);
        SceneObject& muzzle = arm.AddChild("Muzzle", {0, 0, 1.35f});
        (s < 0 ? mech.LasergunPoint1 : mech.LasergunPoint2) = muzzle;
    }
    legs.knee = -35;
    // The function that also folds the wreck's legs: from a drop of the hips in metres it gives
    // the turns of thigh, shin and foot.
    legs.crouch = BigfootCrouch;
    SceneObject& pod = Part(hips, "Pod", kBigfootPod, parts.pod);
    mech.LauncherPoint1 = pod.AddChild("LauncherPoint", {0, 0, 0.5f});
    auto& animator = root.Add<engine::Animator>();
    // Legs goes in as an argument here, so its joints, angles and crouch must be filled in before
    // this call.
    animator.SetGraph(MechGraph(kBigfoot, legs));
    root.Add<Game::Mech::MechAnimationController>();
    mech.VehicleControllerPrefab =
        ControllerTemplate<Game::Mech::MechBigfootController>("BigfootController", "BigFoot");
}

void BuildDazavo(SceneObject& root) {
    const DazavoParts& parts = DazavoShapes();
    auto& mech = root.Add<Game::Vehicle::DrivableMech>();
    Body(root, kDazavo, mech, 3.0f, DazavoWreck());
    SceneObject& rig = root.AddChild("Rig");
    SceneObject& hips = Part(rig, "Hips", {0, kDazavo.hipHeight, 0}, parts.body);
    Legs legs;
    legs.swingAxis = {0, 1, 0};
    legs.swing = 18;
    legs.knee = 0;
    // Four legs splayed out at the corners, trotting: each diagonal pair steps together, lifted as it swings
    // forward. A leg swings about the upright through its hip, so the front legs turn one way to carry their feet
    // forward and the back legs the other.
    legs.fold = DazavoFold;
    legs.lift = 16;
    for (const DazavoCorner& c : kDazavoCorners) {
        SceneObject& hip = hips.AddChild(c.name, {c.x, 0, c.z});
        SceneObject& swing = hip.AddChild("Swing");
        // Three nested objects keep three turns apart. Swing is the joint filed for the stride,
        // Upper holds the corner's fixed yaw, and Thigh is filed for the folding and lifting.
        // Upper's path is not recorded, so the yaw stays out of the lists given to the graph.
        SceneObject& upper = swing.AddChild("Upper");
        upper.SetLocalRotation(engine::Euler({0, c.yaw, 0}));
        SceneObject& thigh = Part(upper, "Thigh", Vec3{0}, parts.upper);
        Part(thigh, "Lower", kDazavoKnee, parts.lower);
        // For this mech `left` holds the front legs and `right` the back ones, because those are
        // the two groups that swing in opposite senses.
        const std::string leg = std::string("Rig/Hips/") + c.name + "/Swing";
        (c.front ? legs.left : legs.right).push_back(leg);
        // The lift is grouped by diagonal pair instead, which cuts across the front and back lists
        // above.
        legs.thighs[c.pair].push_back(leg + "/Upper/Thigh");
        legs.shins.push_back(leg + "/Upper/Thigh/Lower");
    }
    SceneObject& top = Part(hips, "Top", kDazavoTop, parts.top);
    top.SetLocalRotation(engine::Euler({0, 180, 0}));  // parked, its guns look the way it walks
    mech.rotatedPart = top;
    for (float s : {-1.0f, 1.0f}) {
        // The top's half turn carries a muzzle at z = -1.4 round to 1.4 m ahead of its pivot when
        // parked. The muzzle's own half turn then cancels the top's, so its +z points the way the
        // mech walks.
        SceneObject& muzzle = top.AddChild(s < 0 ? "LaserL" : "LaserR", {s * 0.85f, 0.4f, -1.4f});
        muzzle.SetLocalRotation(engine::Euler({0, 180, 0}));  // the top's front is its -z
        (s < 0 ? mech.LasergunPoint1 : mech.LasergunPoint2) = muzzle;
    }
    SceneObject& rack = top.AddChild("Rack", {0, 1.0f, -0.2f});
    rack.SetLocalRotation(engine::Euler({0, 180, 0}));
    mech.LauncherPoint1 = rack.AddChild("LauncherPoint", {0, 0, 0.3f});
    auto& animator = root.Add<engine::Animator>();
    animator.SetGraph(MechGraph(kDazavo, legs));
    root.Add<Game::Mech::MechAnimationController>().isDazavo = true;
    mech.VehicleControllerPrefab =
        ControllerTemplate<Game::Mech::MechDazavoController>("DazavoController", "MechDazavo");
}

}  // namespace

const engine::Template& BigfootTemplate() {
    // Made on the first call and kept for the program's life, so PlaceMechs may hold its address.
    // The lambda builds the mech when the template is instanced, not here.
    static const engine::Template t("Bigfoot", [](SceneObject& root) { BuildBigfoot(root); });
    return t;
}

const engine::Template& DazavoTemplate() {
    static const engine::Template t("Dazavo", [](SceneObject& root) { BuildDazavo(root); });
    return t;
}

void PlaceMechs(SceneObject& root) {
    // Both stand in the military base's yard, by the tank park.
    const City::NamedPlace& park = City::Place("TankPark");
    SceneObject& holder = root.AddChild("Mechs");
    // The offsets are added to the park's point along the world's axes: both spots lie 14 m
    // towards -x, and 16 m apart along z.
    const struct {
        const char* name;
        Vec3 offset;
        const engine::Template* t;
    } spots[] = {{"BigfootSpot", {-14, 0, 8}, &BigfootTemplate()}, {"DazavoSpot", {-14, 0, -8}, &DazavoTemplate()}};
    for (const auto& s : spots) {
        SceneObject& spot = holder.AddChild(s.name);
        // A yaw of -90 turns a mech's +z front towards -x, away from the park's point.
        spot.SetPose(park.Point + s.offset, engine::Euler({0, -90, 0}));
        spot.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = *s.t;
    }
}

}  // namespace Content::Vehicles
