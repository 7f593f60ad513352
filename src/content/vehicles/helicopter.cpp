#include <algorithm>
#include <memory>
#include <string>

#include "content/characters/rider.h"
#include "content/kit/model.h"
#include "content/kit/shapes.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/kit/stencil.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicle_table.h"
#include "content/vehicles/wrecks.h"
#include "content/weapons/projectiles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/helicopter.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;
using Kit::Hex;
namespace L = Game::GameLayers;

constexpr float kMass = 1500;  ///< kg
constexpr float kHealth = 1500;
constexpr float kRotorRadius = 4.4f;  ///< m
constexpr float kGlassAlpha = 0.58f;  ///< tinted enough to read as glass, clear enough to show the pilot
constexpr float kHighlightAlpha = 0.8f;
const Vec3 kRotorHub{0, 2.55f, 0.1f};
const Vec3 kTailRotorHub{0.16f, 1.85f, -5.15f};
const Vec3 kPilotSeat{-0.32f, 0.85f, 0.4f};  ///< the left seat, before its back
constexpr float kSillY = 1.45f;       ///< m: the cabin's shell ends here under the canopy, below the pilot's shoulders
constexpr float kCanopyBack = 0.05f;  ///< m: the glass reaches back over the seats' backs
constexpr float kPodX = 1.05f, kPodY = 0.95f, kPodFront = 1.0f;  ///< m, the rocket pods on their short wings

const Kit::Paint kBody = Hex(0x2a62c9, 0.7f);
const Kit::Paint kStripe = Hex(Kit::Palette::White, 0.6f);
const Kit::Paint kDark = Hex(Kit::Palette::Gunmetal, 0.5f);
const Kit::Paint kBlack = Hex(Kit::Palette::Black);
const Kit::Paint kSteel = Hex(Kit::Palette::Steel, 0.8f);
const Kit::Paint kGlass = Hex(0x2468a0, 1);  ///< a sea-blue tint: the palette's darker glass read grey over sand
const Kit::Paint kHighlight = Hex(0xe4f2ff, 1, 0.3f);  ///< the sky's streaks on the glass
const Kit::Paint kLining = Hex(0x3a3f47);

/// The cabin's shell, less its top under the canopy: what is kept goes to out, lined inside where the glass shows it.
void OpenUnderTheCanopy(const Kit::Mesh& cabin, Kit::Mesh& out) {
    for (size_t i = 0; i + 2 < cabin.corners.size(); i += 3) {
        const Kit::Vertex* t = &cabin.corners[i];
        const Vec3 centre = (t[0].p + t[1].p + t[2].p) / 3.0f;
        const bool underGlass = centre.z > kCanopyBack;
        if (underGlass && centre.y > kSillY) continue;
        out.Triangle(t[0], t[1], t[2]);
        if (!underGlass) continue;
        Kit::Vertex a = t[0], b = t[2], c = t[1];
        for (Kit::Vertex* v : {&a, &b, &c}) {
            v->n = -v->n;
            v->paint = kLining;
        }
        out.Triangle(a, b, c);
    }
}

/// The cabin, boom, fins and skids.
Kit::Mesh Body() {
    Kit::Mesh b;
    Kit::Mesh cabin;
    Kit::Hull(cabin,
              {{{0, 1.2f, 2.0f}, 0.0f, 0.0f, kBody},
               {{0, 1.15f, 1.85f}, 0.35f, 0.3f, kBody},
               {{0, 1.25f, 1.3f}, 0.68f, 0.62f, kBody},
               {{0, 1.35f, 0.4f}, 0.78f, 0.78f, kStripe},
               {{0, 1.35f, 0.0f}, 0.78f, 0.78f, kBody},
               {{0, 1.4f, -0.8f}, 0.7f, 0.7f, kBody},
               {{0, 1.5f, -1.45f}, 0.35f, 0.38f, kBody},
               {{0, 1.5f, -1.55f}, 0.0f, 0.0f, kBody}},
              16, 0.85f);
    OpenUnderTheCanopy(cabin, b);
    // The engine housing behind the mast.
    Kit::BevelBox(b, {0, 2.15f, -0.45f}, {0.42f, 0.22f, 0.7f}, 0.12f, kStripe);
    Kit::Rod(b, {0, 2.1f, 0.1f}, kRotorHub, 0.09f, 0.07f, kDark, 8);
    // Tail boom, fins and the stripe along it.
    Kit::Rod(b, {0, 1.55f, -1.3f}, {0, 1.8f, -5.2f}, 0.26f, 0.11f, kBody, 10);
    Kit::Rod(b, {0, 1.57f, -1.35f}, {0, 1.81f, -4.6f}, 0.265f, 0.13f, kStripe, 10);
    Kit::Block(b, {0, 2.25f, -5.15f}, {0.04f, 0.45f, 0.28f}, kBody, {}, {-18, 0, 0}, 0.6f);
    Kit::Block(b, {0, 1.85f, -4.7f}, {0.55f, 0.03f, 0.15f}, kStripe);
    // Skids on their struts.
    for (float s : {-1.0f, 1.0f}) {
        Kit::Rod(b, {s * 0.85f, 0.06f, -1.2f}, {s * 0.85f, 0.06f, 1.3f}, 0.05f, 0.05f, kSteel, 8, {}, true);
        Kit::Rod(b, {s * 0.85f, 0.06f, 1.3f}, {s * 0.85f, 0.18f, 1.55f}, 0.05f, 0.04f, kSteel, 8, {}, true);
        for (float z : {-0.7f, 0.8f})
            Kit::Rod(b, {s * 0.85f, 0.06f, z}, {s * 0.5f, 0.75f, z}, 0.035f, 0.035f, kSteel, 6);
    }
    // Short wings with a rocket pod under each tip.
    Kit::Block(b, {0, 1.05f, 0.3f}, {kPodX, 0.04f, 0.22f}, kDark);
    for (float s : {-1.0f, 1.0f}) {
        Kit::Rod(b, {s * kPodX, kPodY, kPodFront - 0.9f}, {s * kPodX, kPodY, kPodFront}, 0.13f, 0.13f, kDark, 10, {},
                 true);
        Kit::Rod(b, {s * kPodX, kPodY, kPodFront}, {s * kPodX, kPodY, kPodFront + 0.06f}, 0.13f, 0.1f, kBlack, 10);
    }
    // Seats and the panel, seen through the canopy.
    for (float s : {-1.0f, 1.0f})
        Kit::Block(b, {s * 0.32f, 1.05f, 0.35f}, {0.24f, 0.35f, 0.06f}, kDark, {}, {-10, 0, 0});
    Kit::Block(b, {0, 1.35f, 1.25f}, {0.5f, 0.12f, 0.1f}, kBlack, {}, {20, 0, 0});
    return b;
}

/// The canopy, drawn see-through over the front of the cabin: tinted glass darker at the sill, streaks of sky on
/// its flanks and nose, and an opaque frame post and spine in the body's paint.
Kit::Mesh Canopy() {
    Kit::Mesh g;
    Kit::Hull(g,
              {{{0, 1.45f, 1.95f}, 0.0f, 0.0f, kGlass},
               {{0, 1.45f, 1.8f}, 0.38f, 0.38f, kGlass},
               {{0, 1.55f, 1.2f}, 0.72f, 0.68f, kGlass},
               {{0, 1.6f, 0.5f}, 0.8f, 0.7f, kGlass},
               {{0, 1.55f, kCanopyBack + 0.05f}, 0.79f, 0.62f, kGlass},
               {{0, 1.55f, kCanopyBack - 0.03f}, 0.0f, 0.0f, kGlass}},
              16, 0.9f);
    for (auto& v : g.corners) v.paint.rgb *= glm::mix(0.5f, 1.1f, std::clamp((v.p.y - kSillY) / 0.8f, 0.0f, 1.0f));
    Kit::Stencil print(g);
    print.Pair(Kit::View::Right, {{1.32f, 1.62f}, {1.5f, 1.62f}, {1.08f, 2.16f}, {0.9f, 2.16f}}, kHighlight);
    print.Pair(Kit::View::Right, {{1.6f, 1.62f}, {1.66f, 1.62f}, {1.3f, 2.1f}, {1.24f, 2.1f}}, kHighlight);
    print.Print(Kit::View::Front, {{-0.42f, 1.62f}, {-0.3f, 1.62f}, {-0.1f, 1.98f}, {-0.22f, 1.98f}}, kHighlight);
    print.Pair(Kit::View::Right, Kit::Rect(0.92f, 1.4f, 1.0f, 2.4f), kBody);
    print.Print(Kit::View::Top, Kit::Rect(-0.035f, 0.0f, 0.035f, 1.98f), kBody);
    return g;
}

Kit::Mesh MainRotor() {
    Kit::Mesh r;
    Kit::Rod(r, {0, -0.05f, 0}, {0, 0.12f, 0}, 0.18f, 0.12f, kDark, 8, {}, true);
    for (int i = 0; i < 4; i++) {
        const engine::Quat turn = engine::Euler({0, 90.0f * i + 45, 0});
        Kit::Mesh blade;
        Kit::Block(blade, {0, 0.04f, kRotorRadius / 2 + 0.15f}, {0.14f, 0.015f, kRotorRadius / 2}, kBlack, {},
                   {0, 0, 4});
        Kit::Block(blade, {0, 0.05f, kRotorRadius - 0.2f}, {0.145f, 0.016f, 0.15f}, kStripe);
        Kit::Transform(blade, Vec3{0}, turn);
        r.Append(blade);
    }
    return r;
}

Kit::Mesh TailRotor() {
    Kit::Mesh r;
    Kit::Rod(r, {-0.05f, 0, 0}, {0.05f, 0, 0}, 0.07f, 0.07f, kDark, 8, {}, true);
    Kit::Block(r, {0.02f, 0, 0}, {0.02f, 0.62f, 0.06f}, kBlack);
    Kit::Block(r, {0.02f, 0, 0}, {0.02f, 0.06f, 0.62f}, kBlack);
    return r;
}

struct HelicopterParts {
    Kit::Model body, canopy, rotor, tailRotor;
    WreckShape wreck;
};

const HelicopterParts& Parts() {
    static const HelicopterParts parts = [] {
        const Kit::Mesh body = Body();
        HelicopterParts p{Kit::BuildModel(body, "HelicopterBody"),
                          Kit::BuildModel(Canopy(), "HelicopterCanopy"),
                          Kit::BuildModel(MainRotor(), "HelicopterRotor"),
                          Kit::BuildModel(TailRotor(), "HelicopterTailRotor"),
                          {}};
        // The frame stays opaque; the glass and its streaks are the canopy's glossiest finishes.
        for (auto& m : p.canopy.materials) {
            const bool streak = m->HasVector(engine::MaterialSlot::Emission);
            if (!streak && m->GetFloat(engine::MaterialSlot::Gloss) < kGlass.gloss * Kit::kGlossToMaterial) continue;
            m = m->Clone(streak ? "HelicopterGlassStreak" : "HelicopterGlass");
            m->SetAlpha(streak ? kHighlightAlpha : kGlassAlpha);
            // The far pane tints what is seen through both, so the sky and the street behind do not wash the
            // glass out; the pilot, inside, is behind one pane.
            m->DoubleSided = !streak;
        }
        p.wreck.body = body;
        p.wreck.boxCentre = {0, 1.1f, 0.2f};
        p.wreck.boxSize = {1.6f, 1.8f, 3.6f};
        p.wreck.smoulder = {0, 2.0f, -0.4f};
        p.wreck.mass = 900;
        return p;
    }();
    return parts;
}

const engine::Template& SpecificTemplate() {
    static const engine::Template t("HelicopterModel", [](SceneObject& root) {
        auto& specific = root.Add<Game::Vehicle::HelicopterSpecific>();
        specific.Name = Game::Vehicle::VehicleList::Helicopter;
        specific.MaxLength = 7.5f;
        specific.MaxWidth = 2;
        specific.MaxHeight = 2.6f;
        specific.GetOutAnimationTime = 3;
        specific.HasRadio = false;
        specific.Skeleton = Characters::BuildRiderSkeleton(root, Characters::RiderSeat::Cockpit, kPilotSeat);
    });
    return t;
}

constexpr float kMinigunDamage = 12;
constexpr float kMinigunDelay = 0.08f;  ///< s between rounds
constexpr float kMinigunRange = 160;    ///< m
constexpr int kMinigunBelt = 120;
constexpr float kMinigunSpread = 1.5f;  ///< degrees

const engine::Template& MinigunTemplate() {
    static const engine::Template t("HelicopterMinigun", [](SceneObject& root) {
        auto& w = root.Add<Game::RangedWeapon>();
        w.Name = "Minigun";
        w.WeaponNameInList = Game::WeaponNameList::Minigun;
        w.RangedWeaponType = Game::RangedWeaponType::Minigun;
        w.WeaponDamageType = Game::DamageType::Bullet;
        w.Damage = kMinigunDamage;
        w.AttackDelay = kMinigunDelay;
        w.AttackDistance = kMinigunRange;
        w.AmmoCartridgeCapacity = kMinigunBelt;
        w.IsFiniteAmmo = false;
        w.RechargeDelay = 2;
        w.ScatterAngle = kMinigunSpread;
        w.BigGun = true;
        static const auto shot = Kit::ToClip("HelicopterMinigun", Kit::Sounds::Rifle());
        w.SoundAttack = shot;
        Kit::Mesh barrels;
        for (int i = 0; i < 3; i++) {
            const float a = glm::radians(120.0f * i);
            const Vec3 off{std::cos(a) * 0.04f, std::sin(a) * 0.04f, 0};
            Kit::Rod(barrels, off, off + Vec3(0, 0, 0.7f), 0.02f, 0.02f, kDark, 6, {}, true);
        }
        Kit::Rod(barrels, {0, 0, -0.2f}, {0, 0, 0.1f}, 0.08f, 0.08f, kBlack, 8, {}, true);
        static const Kit::Model model = Kit::BuildModel(barrels, "HelicopterMinigunModel");
        Draw(root.AddChild("Model"), model);
    });
    return t;
}

constexpr float kRocketDamage = 60;
constexpr float kRocketSpeed = 70;  ///< m/s
constexpr int kRocketsPerLoad = 4;  ///< two from each pod
constexpr float kRocketReload = 3;  ///< s

const engine::Template& LauncherTemplate() {
    static const engine::Template t("HelicopterLauncher", [](SceneObject& root) {
        auto& l = root.Add<Game::RangeWeaponProjectile>();
        l.Name = "HelicopterLauncher";
        l.RangedWeaponType = Game::RangedWeaponType::RocketLauncher;
        l.WeaponDamageType = Game::DamageType::Explosion;
        l.Projectile = Weapons::RocketTemplate();
        l.ProjectileSpeedRate = kRocketSpeed;
        l.Damage = kRocketDamage;
        l.AttackDistance = 250;
        l.AttackDelay = 0.35f;
        l.AmmoCartridgeCapacity = kRocketsPerLoad;
        l.IsFiniteAmmo = false;
        l.RechargeDelay = kRocketReload;
        l.BigGun = true;
        static const auto shot = Kit::ToClip("HelicopterRocket", Kit::Sounds::RopeShot());
        l.SoundAttack = shot;
    });
    return t;
}

const engine::Template& GunTemplate() {
    static const engine::Template t("HelicopterGun", [](SceneObject& root) {
        auto& source = root.Add<engine::AudioSource>();
        source.SpatialBlend = 1;
        auto& gun = root.Add<Game::Vehicle::HelicopterGunController>();
        gun.MinigunPrefab = MinigunTemplate();
        gun.LauncherPrefab = LauncherTemplate();
    });
    return t;
}

const engine::Template& ControllerTemplate() {
    static const engine::Template t("HelicopterController", [](SceneObject& root) {
        auto& c = root.Add<Game::Vehicle::HelicopterController>();
        c.VehicleType = Game::Vehicle::VehicleType::Copter;
        c.ConfigName = "Helicopter";
        c.GroundLayerMask = engine::LayerMask::Of(L::Terrain) | engine::LayerMask::Of(L::Default) |
                            engine::LayerMask::Of(L::SimpleStaticObject) |
                            engine::LayerMask::Of(L::ComplexStaticObject);
    });
    return t;
}

const std::shared_ptr<engine::AudioClip>& RotorLoop() {
    // The low engine note, played faster as the rotor spins up.
    static const auto clip = Kit::ToClip("HelicopterRotor", Kit::Sounds::Engine(0));
    return clip;
}

void BuildHelicopter(SceneObject& root) {
    const HelicopterParts& parts = Parts();
    root.SetLayer(L::BigDynamic);
    auto& body = root.Add<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(Game::Vehicle::HelicopterController::ParkedAngularDrag);
    AddHull(root, {.size = Vec3(1.6f, 1.6f, 3.6f),
                   .centre = Vec3(0, 1.35f, 0.2f),
                   .health = kHealth,
                   .armored = false,
                   .smokePoint = Vec3(0, 2.3f, -0.6f),
                   .wreck = WreckTemplate("Helicopter", parts.wreck)});
    AddSource(root, Vec3(2, 2.6f, 7.5f), Vec3(0, 1.3f, -1.5f));
    // It stands on its skids and its boom, which are solid parts of the body.
    root.AddChild("Skids").Add<engine::BoxCollider>(Vec3(1.8f, 0.14f, 2.6f), Vec3(0, 0.07f, 0.05f));
    root.AddChild("TailBoom").Add<engine::BoxCollider>(Vec3(0.4f, 0.5f, 3.8f), Vec3(0, 1.7f, -3.3f));
    // On the vehicle's layer, so that its own ground probe and the camera see them as the helicopter.
    for (const char* part : {"Status", "Skids", "TailBoom"}) root.Find(part)->SetLayer(L::BigDynamic);

    Draw(root.AddChild("Look"), parts.body);
    Draw(root.FindDeep("Look")->AddChild("Canopy"), parts.canopy);
    SceneObject& rotor = root.AddChild("BigBlade", kRotorHub);
    Draw(rotor, parts.rotor);
    SceneObject& tail = root.AddChild("SmallBlade", kTailRotorHub);
    Draw(tail, parts.tailRotor);
    AddLoopingSound(root.AddChild("RotorSound", kRotorHub)).SetClip(RotorLoop());
    auto& sensor = AddWaterSensor(root, Vec3(0, 0.6f, 0));

    auto& heli = root.Add<Game::Vehicle::DrivableHelicopter>();
    heli.VehicleControllerPrefab = ControllerTemplate();
    heli.GunController = GunTemplate();
    heli.VehicleSpecificPrefab = SpecificTemplate();
    heli.BigBlade = rotor;
    heli.SmallBlade = tail;
    heli.MaxSpeed = 200;
    heli.WaterSensor = sensor;
    heli.MinigunPoint = root.AddChild("MinigunPoint", Vec3(0, 0.75f, 1.7f));
    for (float s : {-1.0f, 1.0f})
        heli.RocketsPoints.emplace_back(root.AddChild("RocketPoint", Vec3(s * kPodX, kPodY, kPodFront + 0.15f)));
    heli.ExitLeftMinDistance = heli.ExitRightMinDistance = 1.8f;
    AddLayoutPoints(heli, Vec3(0, 1.0f, 0), kPilotSeat, 1.6f);
}

}  // namespace

const engine::Template& HelicopterTemplate() {
    static const engine::Template t("Helicopter", [](SceneObject& root) { BuildHelicopter(root); });
    return t;
}

}  // namespace Content::Vehicles
