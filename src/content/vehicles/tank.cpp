/*
 * Builds the tank from code: its meshes, its physics and the templates it drives with. BuildTank
 * assembles a hull body, a tower body hinged to it, twelve wheels and two skinned tracks, then
 * hands the pieces to DrivableTank. The weapon is a chain of templates: gun, cannon, shell,
 * explosion. Meshes come from Parts, which makes them once for the live tank and its wreck.
 * Wheels, wheel models and track bones are laid out front to back by one formula, so index i means
 * the same axle in each list.
 */
#include <memory>
#include <string>

#include "content/characters/rider.h"
#include "content/effects/combat_effects.h"
#include "content/kit/shapes.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/vehicles/tank_tracks.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicle_table.h"
#include "content/vehicles/wrecks.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/game_layers.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/tank.h"
#include "game/vehicles/vehicle_specific.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;
using Kit::Hex;
namespace L = Game::GameLayers;

// The springs and dampers are scaled by this, so a change of mass does not alter the height the
// hull settles at.
constexpr float kMass = 4000;  ///< kg
constexpr float kHealth = 4000;
// Also the number of moving bones in each track. It must be at least two, as the spacing divides
// by kWheelsASide - 1.
constexpr int kWheelsASide = 6;
constexpr float kWheelRadius = 0.36f;  ///< m
constexpr float kTrackHalfGap = 1.2f;  ///< m from the middle to each track
constexpr float kWheelSpan = 2.1f;     ///< m from the middle to the end wheels
constexpr float kSuspension = 0.25f;   ///< m
constexpr float kSideGrip = 0.45f;     ///< low, so that the tracks can slew the hull round
// Newtons per metre for each kilogram of hull, so that twelve wheels carry it at 45% compression,
// the restCompression given in BuildTank. 9.81 / 12 / 0.1125 is about 7.27, so at 4000 kg each
// spring gets about 29070 N/m and pushes 3270 N when 0.1125 m in; twelve of them make 39240 N, the
// hull's weight.
constexpr float kSpringPerKg = 9.81f / kWheelsASide / 2 / (kSuspension * 0.45f);
const Vec3 kTowerAt{0, 1.55f, -0.25f};
const Vec3 kGunAt{0, 0.3f, 0.95f};  ///< in the tower
constexpr float kBarrelLength = 2.8f;
const Vec3 kCommanderSeat{0, 1.2f, 0.3f};  ///< under the hatch: the crew is hidden, but the seat is posed

constexpr float kGearZ = kWheelSpan + 0.35f;  ///< m, the end gears where the tracks turn
// The band's middle line turns round this height at 0.42 - 0.035 = 0.385 m, outside the 0.3 m
// gear, and its top run lies at 0.805 m.
constexpr float kGearY = 0.42f;
constexpr float kGearRadius = 0.3f;
constexpr int kGearTeeth = 10;
// Half of it is the height of the lower run's middle line, which puts the band's outer face at y =
// 0 in the tank's own space.
constexpr float kTrackThickness = 0.07f;
const Kit::Paint kKhaki = Hex(0xb8a46a, 0.3f);
const Kit::Paint kKhakiDark = Hex(0x8a7a4a, 0.3f);
const Kit::Paint kGunmetal = Hex(Kit::Palette::Gunmetal, 0.5f);
const Kit::Paint kBlack = Hex(Kit::Palette::Black);

/// The hull with its sloped glacis, the track guards and the tracks running round the wheels.
Kit::Mesh Hull() {
    Kit::Mesh b;
    // The profile is drawn side-on: the first number is the length, front positive, the second the
    // height. Extrude gives it a width of 1.8 m, and the turn below lays the length along z.
    Kit::Extrude(b, {{-2.75f, 0.75f}, {-2.6f, 1.45f}, {1.9f, 1.5f}, {2.8f, 1.05f}, {2.55f, 0.7f}, {-2.5f, 0.6f}}, 1.8f,
                 kKhaki, kKhaki, 0.04f);
    Kit::Transform(b, Vec3{0}, engine::Euler({0, -90, 0}));
    // Added after the turn, since these parts are given directly in the tank's axes; before it
    // they would be swung round with the hull.
    for (float s : {-1.0f, 1.0f}) {
        Kit::Block(b, {s * kTrackHalfGap, 1.12f, 0.05f}, {0.38f, 0.05f, 2.75f}, kKhakiDark);  // guards
        // The axles of the end gears.
        for (float e : {-1.0f, 1.0f})
            Kit::Rod(b, {s * (kTrackHalfGap - 0.45f), kGearY, e * kGearZ},
                     {s * (kTrackHalfGap - 0.2f), kGearY, e * kGearZ}, 0.09f, 0.09f, kGunmetal, 8, {}, true);
    }
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(b, {s * 0.5f, 1.2f, -2.7f}, {s * 0.5f, 1.2f, -2.85f}, 0.12f, 0.12f, kBlack, 8, {}, true);  // exhausts
    return b;
}

// Modelled about its own foot, with y = 0 at the hinge, so it can turn as an object and be moved
// into hull space for the wreck.
Kit::Mesh Tower() {
    Kit::Mesh t;
    Kit::Extrude(t, {{-1.3f, 0}, {-1.2f, 0.55f}, {0.6f, 0.6f}, {1.15f, 0.3f}, {1.0f, 0}}, 1.7f, kKhaki, kKhaki, 0.05f);
    Kit::Transform(t, Vec3{0}, engine::Euler({0, -90, 0}));
    Kit::Rod(t, {0.35f, 0.6f, -0.3f}, {0.35f, 0.72f, -0.3f}, 0.28f, 0.26f, kKhakiDark, 10, {}, true);  // hatch
    Kit::Rod(t, {-0.5f, 0.6f, -0.9f}, {-0.5f, 1.8f, -0.9f}, 0.012f, 0.006f, kBlack, 4);                // aerial
    return t;
}

Kit::Mesh Barrel() {
    Kit::Mesh g;
    Kit::Rod(g, {0, 0, 0}, {0, 0, 0.35f}, 0.2f, 0.17f, kKhakiDark, 10, {}, true);
    Kit::Rod(g, {0, 0, 0.3f}, {0, 0, kBarrelLength}, 0.09f, 0.08f, kKhaki, 10, {}, true);
    Kit::Rod(g, {0, 0, kBarrelLength - 0.3f}, {0, 0, kBarrelLength}, 0.12f, 0.12f, kGunmetal, 10, {}, true);
    return g;
}

Kit::Mesh RoadWheel() {
    Kit::Mesh w;
    Kit::Rod(w, {-0.2f, 0, 0}, {0.2f, 0, 0}, kWheelRadius, kWheelRadius, kKhakiDark, 14, {}, true);
    for (float s : {-1.0f, 1.0f})
        Kit::Rod(w, {s * 0.2f, 0, 0}, {s * 0.22f, 0, 0}, kWheelRadius * 0.4f, kWheelRadius * 0.4f, kGunmetal, 8, {},
                 true);
    return w;
}

/// A toothed gear at a track's end; the track's band runs round it.
Kit::Mesh EndGear() {
    Kit::Mesh g;
    Kit::Rod(g, {-0.2f, 0, 0}, {0.2f, 0, 0}, kGearRadius, kGearRadius, kKhakiDark, 14, {}, true);
    Kit::Rod(g, {-0.22f, 0, 0}, {0.22f, 0, 0}, kGearRadius * 0.35f, kGearRadius * 0.35f, kGunmetal, 8, {}, true);
    // A tooth is a mesh of its own until it is turned, because Transform moves the whole mesh it
    // is given. The turns are 36 degrees apart: tooth 3 sits at 108.
    for (int i = 0; i < kGearTeeth; i++) {
        Kit::Mesh tooth;
        Kit::Block(tooth, {0, kGearRadius + 0.02f, 0}, {0.16f, 0.05f, 0.05f}, kGunmetal);
        Kit::Transform(tooth, Vec3{0}, engine::Euler({360.0f * i / kGearTeeth, 0, 0}));
        g.Append(tooth);
    }
    return g;
}

// BindToRun walks boneZ from front to rear, so the list must fall: 2.1, 1.26, 0.42, -0.42, -1.26,
// -2.1. The formula has to match the wheels' in BuildTank, or the band's bones would no longer
// line up with them.
TrackLoop Loop() {
    TrackLoop loop;
    loop.endZ = kGearZ;
    loop.endY = kGearY;
    loop.width = 0.5f;
    loop.thickness = kTrackThickness;
    for (int i = 0; i < kWheelsASide; i++) loop.boneZ.push_back(kWheelSpan - 2 * kWheelSpan * i / (kWheelsASide - 1));
    return loop;
}

struct TankParts {
    Kit::Model hull, tower, barrel, wheel, gear;
    WreckShape wreck;
};

// Wheel layouts take the address of parts.wheel, so the parts must stay static and not be rebuilt
// for each tank.
const TankParts& Parts() {
    static const TankParts parts = [] {
        Kit::Mesh hull = Hull(), tower = Tower(), barrel = Barrel(), wheel = RoadWheel();
        // Models are taken before tower and barrel are moved. The live objects carry these offsets
        // themselves, so a moved mesh would be shifted twice.
        TankParts p{Kit::BuildModel(hull, "TankHull"),      Kit::BuildModel(tower, "TankTower"),
                    Kit::BuildModel(barrel, "TankBarrel"),  Kit::BuildModel(wheel, "TankWheel"),
                    Kit::BuildModel(EndGear(), "TankGear"), {}};
        Kit::Transform(tower, kTowerAt);
        Kit::Transform(barrel, kTowerAt + kGunAt);
        p.wreck.body = hull;
        p.wreck.body.Append(tower);
        p.wreck.body.Append(barrel);
        p.wreck.boxCentre = {0, 1.0f, 0};
        p.wreck.boxSize = {3.0f, 1.2f, 5.6f};
        p.wreck.smoulder = {0, 2.2f, -0.3f};
        p.wreck.mass = 3000;
        return p;
    }();
    return parts;
}

engine::Template Exhaust(const char* name, float rate, engine::Vec4 colour) {
    return engine::Template(name, [rate, colour](SceneObject& root) {
        auto& s = root.Add<engine::ParticleSystem>();
        s.PlayOnEnable = false;
        s.RatePerSecond = rate;
        s.Shape = engine::EmitShape::Cone;
        s.ConeAngle = 20;
        s.Lifetime = {0.8f, 1.3f};
        s.Speed = {1, 2};
        s.Size = {0.2f, 0.3f};
        s.EndSize = 4;
        s.StartColor = colour;
        // The same colour with no alpha, so the puff fades out and keeps its hue.
        s.EndColor = {colour.x, colour.y, colour.z, 0};
        s.GravityScale = -0.05f;
        s.Drag = 1;
    });
}

constexpr float kShellSpeed = 160;  ///< m/s
constexpr float kShellRadius = 0.14f;
constexpr float kTowerMass = 400;  ///< kg

const Kit::Model& ShellModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        Kit::Rod(m, {0, 0, -0.25f}, {0, 0, 0.1f}, 0.08f, 0.08f, kGunmetal, 8, {}, true);
        Kit::Rod(m, {0, 0, 0.1f}, {0, 0, 0.25f}, 0.08f, 0.0f, kKhakiDark, 8, {}, true);
        return Kit::BuildModel(m, "TankShell");
    }();
    return model;
}

const engine::Template& ShellTemplate() {
    static const engine::Template t("TankShell", [](SceneObject& root) {
        root.SetLayer(L::Projectile);
        root.Add<engine::SphereCollider>(kShellRadius);
        auto& body = root.Add<engine::Rigidbody>();
        body.SetMass(10);
        body.SetUseGravity(false);  // it flies where the barrel points, as the crosshair shows
        Draw(root.AddChild("Model"), ShellModel());
        auto& p = root.Add<Game::BallisticProjectile>();
        p.ExplosionPrefab = Effects::RocketExplosionTemplate();
        p.ExplosionRange = 7;
        p.ExplosionDamage = 250;
        p.ExplosionForce = 2500;
        p.rigidBody = body;
    });
    return t;
}

const engine::Template& CannonTemplate() {
    static const engine::Template t("TankCannon", [](SceneObject& root) {
        auto& c = root.Add<Game::RangeWeaponProjectile>();
        c.Name = "TankCannon";
        c.RangedWeaponType = Game::RangedWeaponType::RocketLauncher;
        c.WeaponDamageType = Game::DamageType::Explosion;
        c.Projectile = ShellTemplate();
        c.ProjectileSpeedRate = kShellSpeed;
        c.Damage = 200;
        c.AttackDistance = 250;
        c.AttackDelay = 0.3f;
        c.AmmoCartridgeCapacity = 1;
        c.IsFiniteAmmo = false;
        c.RechargeDelay = 2.5f;
        c.BigGun = true;
        // Static inside the builder: the first cannon makes the clip, and later ones share it.
        static const auto shot = Kit::ToClip("TankShot", Kit::Sounds::Explosion());
        c.SoundAttack = shot;
    });
    return t;
}

const engine::Template& WheelDust() {
    static const engine::Template t("TankWheelDust", [](SceneObject& root) {
        auto& s = root.Add<engine::ParticleSystem>();
        s.PlayOnEnable = false;
        s.RatePerSecond = 14;
        s.Shape = engine::EmitShape::Cone;
        s.ConeAngle = 35;
        s.Lifetime = {0.6f, 1.1f};
        s.Speed = {0.5f, 1.5f};
        s.Size = {0.25f, 0.4f};
        s.EndSize = 1.6f;
        s.StartColor = {0.62f, 0.56f, 0.45f, 0.45f};
        s.EndColor = {0.62f, 0.56f, 0.45f, 0};
        s.GravityScale = -0.02f;
        s.Drag = 2;
    });
    return t;
}

const engine::Template& GunTemplate() {
    static const engine::Template t("TankGun", [](SceneObject& root) {
        auto& gun = root.Add<Game::Vehicle::TankGunController>();
        gun.LauncherPrefab = CannonTemplate();
        // The tower is a tenth of the tank: this kick rocks the hull, it does not slide it.
        gun.FirekickForce = 2;
        // Turns the tower's own body, so tune it together with kTowerMass and the angular drag of
        // 5 set in BuildTank.
        gun.RotationTorque = 1500;
    });
    return t;
}

const engine::Template& ControllerTemplate() {
    static const engine::Template t("TankController", [](SceneObject& root) {
        auto& c = root.Add<Game::Vehicle::TankController>();
        c.VehicleType = Game::Vehicle::VehicleType::Tank;
        c.ConfigName = "Tank";
        c.EngineTorqueCurve = engine::Curve{{0, 3.2f}, {20, 2.6f}, {45, 1.2f}, {60, 0.4f}};
        c.EngineTorque = 250;
        c.BrakeTorque = 2500;
        auto& sound = root.Add<engine::AudioSource>();
        sound.SpatialBlend = 1;
        c.EngineRunningAudioSource = sound;
        static const auto loop = Kit::ToClip("TankEngine", Kit::Sounds::Engine(0.15f));
        c.EngineRunningAudioClip = loop;
        static const auto normal = Exhaust("TankExhaust", 6, {0.55f, 0.55f, 0.55f, 0.35f});
        static const auto heavy = Exhaust("TankExhaustHeavy", 20, {0.2f, 0.2f, 0.2f, 0.55f});
        c.NormalExhaustGas = normal;
        c.HeavyExhaustGas = heavy;
        c.WheelSlipPrefab = WheelDust();
        // The same half thickness as the bones' height and the boneY given to TrackMesh; the three
        // must change together.
        c.TrackOffset = kTrackThickness / 2;
        // Ties the tread's scroll to the wheels: one degree of a 0.36 m wheel moves the band about
        // 6.3 mm, and the factor turns this into texture offset. A change of wheel radius carries
        // through by itself.
        c.TrackScrollSpeedMultipler =
            TrackScrollFactor(Loop(), kWheelRadius, Game::Vehicle::TankController::OffsetReducer);
    });
    return t;
}

const engine::Template& SpecificTemplate() {
    static const engine::Template t("HoneyBadgerModel", [](SceneObject& root) {
        auto& specific = root.Add<Game::Vehicle::VehicleSpecific>();
        specific.Name = Game::Vehicle::VehicleList::HoneyBadger;
        specific.MaxLength = 5.5f;
        specific.MaxWidth = 3;
        specific.MaxHeight = 2.4f;
        specific.HasRadio = false;
        specific.Skeleton = Characters::BuildRiderSkeleton(root, Characters::RiderSeat::Car, kCommanderSeat);
    });
    return t;
}

// The body comes first because the hinge connects to it, and DrivableTank is added before the
// loops that fill its lists.
void BuildTank(SceneObject& root) {
    const TankParts& parts = Parts();
    root.SetLayer(L::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(1.5f);
    AddHull(root, {.size = Vec3(3.0f, 0.95f, 5.5f),
                   .centre = Vec3(0, 1.05f, 0),
                   .health = kHealth,
                   .armored = true,
                   .smokePoint = Vec3(0, 1.6f, -2.2f),
                   .wreck = WreckTemplate("Tank", parts.wreck)});
    AddSource(root, Vec3(3.2f, 2.4f, 6), Vec3(0, 1.2f, 0));
    // This low box spans heights 0 to 0.55 m and the hull's box 0.575 to 1.525 m, so they do not
    // overlap.
    SceneObject& substrate = AddSubstrate(root, Vec3(2.8f, 0.55f, 4.6f), Vec3(0, 0.275f, 0));

    SceneObject& look = root.AddChild("Look");
    Draw(look, parts.hull);
    // The tower turns on a hinge of its own, pushed round by the gun's torque.
    SceneObject& tower = root.AddChild("Tower", kTowerAt);
    Draw(tower, parts.tower);
    // In the tank's space its underside is at 1.55 m, 2.5 cm above the hull's box, which leaves
    // the tower room to turn.
    tower.Add<engine::BoxCollider>(Vec3(1.7f, 0.6f, 2.3f), Vec3(0, 0.3f, -0.1f));
    tower.SetLayer(L::BigDynamic);
    auto& towerBody = tower.Add<engine::Rigidbody>();
    towerBody.SetMass(kTowerMass);
    towerBody.SetAngularDrag(5);
    auto& hinge = tower.Add<engine::HingeJoint>();
    hinge.ConnectedBody = body;
    hinge.Axis = engine::Axis::Up;
    // The gun is a child of the tower and the muzzle a child of the gun, so a turn of either
    // carries through to the muzzle point.
    SceneObject& gun = tower.AddChild("MainGun", kGunAt);
    Draw(gun, parts.barrel);
    SceneObject& muzzle = gun.AddChild("MainGunOut", Vec3(0, 0, kBarrelLength + 0.1f));

    // Colliders and visible wheels hang under separate parents: Wheels is switched off below, and
    // models under it would vanish with it.
    SceneObject& wheels = root.AddChild("Wheels");
    SceneObject& wheelModels = root.AddChild("WheelModels");
    auto& tank = root.Add<Game::Vehicle::DrivableTank>();
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < kWheelsASide; i++) {
            const float z = kWheelSpan - 2 * kWheelSpan * i / (kWheelsASide - 1);
            WheelLayout layout{.name = std::string(s < 0 ? "Left" : "Right") + std::to_string(i),
                               .hub = Vec3(s * kTrackHalfGap, kWheelRadius + 0.05f, z),
                               .radius = kWheelRadius,
                               .suspension = kSuspension,
                               .restCompression = kSuspension * 0.45f,
                               .spring = kMass * kSpringPerKg,
                               .damper = kMass * 2.5f,
                               .grip = 1,
                               .model = &parts.wheel};
            // AddWheel appends the wheel's model to WheelModels; the last child is then taken as
            // its transform, so nothing else may be added there in between.
            auto& wheel = AddWheel(wheels, wheelModels, layout);
            wheel.SidewaysFriction.stiffness = kSideGrip;
            // The tank's controller places the road wheels itself.
            if (auto* follower = wheel.Owner().Get<Game::Vehicle::SimpleWheelController>())
                follower->WheelModel = nullptr;
            (s < 0 ? tank.WheelCollidersLeft : tank.WheelCollidersRight).emplace_back(wheel);
            (s < 0 ? tank.WheelTransformLeft : tank.WheelTransformsRight).emplace_back(*wheelModels.Children().back());
        }
    for (float s : {-1.0f, 1.0f}) {
        const std::string side = s < 0 ? "Left" : "Right";
        for (float e : {1.0f, -1.0f}) {
            SceneObject& gear =
                root.AddChild(side + (e > 0 ? "FrontGear" : "RearGear"), Vec3(s * kTrackHalfGap, kGearY, e * kGearZ));
            Draw(gear, parts.gear);
            (s < 0 ? tank.UselessGearTransformsLeft : tank.UselessGearTransformsRight).emplace_back(gear);
        }
        SceneObject& track = root.AddChild("Track" + side, Vec3(s * kTrackHalfGap, 0, 0));
        // The order is fixed by the mesh: index 0 is the still frame that the top run is bound to,
        // and the wheels' bones follow from 1, front first. The frame is left out of the tank's
        // bone lists, which hold just the bones that go with wheels.
        std::vector<engine::Ref<SceneObject>> bones{track.AddChild("Frame")};
        for (float z : Loop().boneZ) {
            SceneObject& bone = track.AddChild("Bone", Vec3(0, kTrackThickness / 2, z));
            bones.emplace_back(bone);
            (s < 0 ? tank.TrackBoneTransformsLeft : tank.TrackBoneTransformsRight).emplace_back(bone);
        }
        // One mesh serves both sides and later tanks, since the band is symmetric about its own x
        // = 0.
        static const auto mesh = TrackMesh(Loop(), kTrackThickness / 2);
        auto& band = track.Add<engine::SkinnedMeshRenderer>(mesh, TrackMaterial(), bones);
        band.BoundsMargin = 1.2f;  // the bones lie along the lower run; the band goes round and over
        (s < 0 ? tank.TrackObjectLeft : tank.TrackObjectRight) = band;
    }
    // Done after the wheels are built. The tank starts with its wheel colliders off, and
    // tank.Wheels is the handle for switching them on.
    wheels.SetActive(false);
    auto& sensor = AddWaterSensor(root, Vec3(0, 0.8f, 0));

    tank.VehicleSubstrateColider = substrate;
    tank.Wheels = wheels;
    tank.VehicleControllerPrefab = ControllerTemplate();
    tank.GunController = GunTemplate();
    tank.MaxSpeed = 50;
    tank.WaterSensor = sensor;
    tank.Tower = tower;
    tank.MainGun = gun;
    tank.MainGunOut = muzzle;
    tank.ExhaustGasPoint = root.AddChild("Exhaust", Vec3(0, 1.3f, -2.9f));
    tank.ExhaustGasPoint->SetLocalRotation(engine::Euler({-60, 180, 0}));
    tank.ExitLeftMinDistance = tank.ExitRightMinDistance = 2.4f;
    tank.MaxAcceptableWaterHigh = 1.4f;
    tank.VehicleSpecificPrefab = SpecificTemplate();
    AddLayoutPoints(tank, Vec3(0, 0.6f, 0), kCommanderSeat, 2.2f);
}

}  // namespace

// Tanks share this one template, made on the first call; BuildTank does the work for each tank
// built from it.
const engine::Template& TankTemplate() {
    static const engine::Template t("HoneyBadger", [](SceneObject& root) { BuildTank(root); });
    return t;
}

}  // namespace Content::Vehicles
