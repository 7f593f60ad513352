#include "content/vehicles/mech/mechs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/city/city_plan.h"
#include "content/effects/combat_effects.h"
#include "content/kit/model.h"
#include "content/kit/shapes.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/kit/stencil.h"
#include "content/vehicles/mech/mech_rig.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/wrecks.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/game_layers.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_controller.h"
#include "game/vehicles/mech/mech_gun_controller.h"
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
constexpr float kLaserDamage = 30;
constexpr float kLaserDelay = 0.22f;     ///< s between shots
constexpr float kLaserRange = 150;       ///< m
constexpr float kMissileSpeed = 28;      ///< m/s
constexpr float kLauncherReload = 2.5f;  ///< s
constexpr float kStandUpSeconds = 1.2f;
constexpr float kSitDownSeconds = Game::Mech::MechAnimationController::SitDownSeconds;
constexpr float kStep = 1.2f;         ///< s of one walk cycle
constexpr float kTurnSeconds = 1.2f;  ///< of a quarter turn on a button

struct Design {
    const char* name;
    float hipHeight;  ///< m
    float walkSpeed;  ///< m/s of the forward clip
    float backSpeed;  ///< m/s
    float turnRate;   ///< degrees a second
    bool bigfoot;
};
constexpr Design kBigfoot{"Bigfoot", kBigfootHipHeight, 3.5f, 1.8f, 50, true};
constexpr Design kDazavo{"Dazavo", kDazavoHipHeight, 4.5f, 2.5f, 70, false};

const Kit::Paint kArmour = Kit::Hex(0xe8e4da, 0.3f), kDark = Kit::Hex(0x2b313a, 0.4f);
const Kit::Paint kAccentPaint = Kit::Hex(0xffa81e, 0.3f), kGlass = Kit::Hex(0x5fc4e8, 0.8f, 0.3f);
const Kit::Paint kTeal = Kit::Hex(0x168c8c, 0.3f), kGlow = Kit::Hex(0xff5a3c, 0, 0.9f);
// The bigfoot is a work machine: mustard plate, dark joints, hazard stripes and lamps.
const Kit::Paint kWorkPaint = Kit::Hex(0xe0a22a, 0.35f), kSteel = Kit::Hex(0x9aa3ad, 0.7f);
const Kit::Paint kBlack = Kit::Hex(0x15181c, 0.2f), kLamp = Kit::Hex(0xfff4d8, 0, 1),
                 kTailLamp = Kit::Hex(0xd8241c, 0, 0.8f);
const Kit::Paint kPilotSuit = Kit::Hex(0x3a4f7a, 0.6f), kPilotHelmet = Kit::Hex(0xf2efe6, 0.35f);

// The pilot in the bigfoot's cockpit (torso space): his right arm, two bones along their own +y, reaches the stick.
constexpr Vec3 kPilotSeat{0, 0.74f, 0.98f};
constexpr Vec3 kPilotShoulder{0.2f, 1.05f, 0.98f};
constexpr Vec3 kStickBase{0.24f, 0.62f, 1.2f};
constexpr float kPilotUpperArm = 0.24f, kPilotForearm = 0.22f, kStickHeight = 0.16f;  ///< m
constexpr float kPilotElbowSwing = 35;  ///< degrees: the elbow out to the side, not into his chest

/// Black and yellow stripes across the front plate below the cockpit, at height y on the face z.
void HazardBand(Kit::Mesh& m, float y, float z) {
    constexpr float halfWidth = 0.9f, halfHeight = 0.1f, pitch = 0.24f;
    Kit::Block(m, {0, y, z}, {halfWidth, halfHeight, 0.015f}, kBlack);
    for (float x = -halfWidth + pitch / 2; x < halfWidth; x += pitch)
        Kit::Block(m, {x, y, z + 0.012f}, {0.05f, halfHeight * 0.8f, 0.01f}, kAccentPaint, {}, {0, 0, 35});
}

/// Each part's mesh as designed, kept for the wreck that burns it.
std::map<std::string, Kit::Mesh>& Designs() {
    static std::map<std::string, Kit::Mesh> meshes;
    return meshes;
}

Kit::Model Build(const char* name, const std::function<void(Kit::Mesh&)>& shape) {
    Kit::Mesh m;
    shape(m);
    Designs()[name] = m;
    return Kit::BuildModel(m, name);
}

SceneObject& Part(SceneObject& parent, const char* name, Vec3 at, const Kit::Model& model) {
    SceneObject& o = parent.AddChild(name, at);
    Draw(o.AddChild("Model"), model);
    return o;
}

// ------------------------------------------------------------------ shapes

struct BigfootParts {
    Kit::Model torso, thigh, shin, foot, arm, pod;
    Kit::Model pilot, upperArm, forearm, hand, stick;
};
const BigfootParts& BigfootShapes() {
    static const BigfootParts parts = [] {
        BigfootParts p;
        p.torso = Build("BigfootTorso", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, 0.8f, 0}, {1.05f, 0.7f, 0.85f}, 0.18f, kWorkPaint);
            // The open cockpit: a dark well in the front plate, glass only at its frame.
            Kit::BevelBox(m, {0, 0.95f, 0.8f}, {0.6f, 0.3f, 0.08f}, 0.04f, kDark);
            for (float x : {-0.62f, 0.62f}) Kit::Block(m, {x, 0.95f, 0.9f}, {0.03f, 0.32f, 0.04f}, kGlass);
            Kit::Block(m, {0, 1.27f, 0.9f}, {0.65f, 0.03f, 0.04f}, kGlass);
            Kit::BevelBox(m, {0, 0.2f, 0}, {0.75f, 0.25f, 0.6f}, 0.1f, kDark);       // the hip block
            Kit::BevelBox(m, {0, 1.52f, -0.2f}, {0.8f, 0.07f, 0.6f}, 0.03f, kDark);  // roof plate
            HazardBand(m, 0.4f, 0.87f);
            for (float x : {-0.82f, 0.82f}) {
                Kit::BevelBox(m, {x, 1.36f, 0.84f}, {0.13f, 0.07f, 0.05f}, 0.02f, kDark);  // headlamps
                Kit::Block(m, {x, 1.36f, 0.895f}, {0.1f, 0.045f, 0.01f}, kLamp);
                for (int slat = 0; slat < 4; ++slat)  // vents in the flanks
                    Kit::Block(m, {x * 1.29f, 0.62f + 0.12f * slat, -0.15f}, {0.02f, 0.035f, 0.45f}, kDark);
            }
            // The engine pack on its back, two stacks over it.
            Kit::BevelBox(m, {0, 0.9f, -1.0f}, {0.75f, 0.5f, 0.22f}, 0.08f, kDark);
            Kit::Block(m, {0, 1.2f, -1.23f}, {0.5f, 0.04f, 0.01f}, kWorkPaint);
            for (float x : {-0.5f, 0.5f}) {
                Kit::Rod(m, {x, 1.2f, -1.05f}, {x, 2.05f, -1.05f}, 0.09f, 0.08f, kSteel, 8, {}, true);
                Kit::Rod(m, {x, 2.0f, -1.05f}, {x, 2.1f, -1.05f}, 0.1f, 0.1f, kBlack, 8, {}, true);
                Kit::Block(m, {x, 0.55f, -1.23f}, {0.1f, 0.05f, 0.01f}, kTailLamp);
            }
            Kit::Block(m, {0, 0.55f, 0.86f}, {0.9f, 0.05f, 0.03f}, kAccentPaint);  // a stripe under the window
        });
        p.thigh = Build("BigfootThigh", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, -0.5f, 0.02f}, {0.3f, 0.6f, 0.35f}, 0.08f, kWorkPaint);
            Kit::BevelBox(m, {0, -0.1f, 0}, {0.34f, 0.14f, 0.38f}, 0.05f, kDark);  // the hip joint's cuff
            Kit::Rod(m, {0, 0, 0}, {0, -1.1f, 0}, 0.14f, 0.14f, kDark, 8, {}, true);
            Kit::Rod(m, {0, -0.25f, -0.4f}, {0, -1.0f, -0.32f}, 0.06f, 0.05f, kSteel, 8, {}, true);  // its ram
        });
        p.shin = Build("BigfootShin", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, -0.45f, 0.05f}, {0.26f, 0.55f, 0.3f}, 0.08f, kWorkPaint);
            Kit::BevelBox(m, {0, 0.0f, 0.25f}, {0.3f, 0.16f, 0.12f}, 0.05f, kDark);  // knee cap
            Kit::Block(m, {0, -0.3f, 0.36f}, {0.2f, 0.04f, 0.02f}, kAccentPaint);
        });
        p.foot = Build("BigfootFoot", [](Kit::Mesh& m) {  // from the ankle
            Kit::BevelBox(m, {0, 0, 0.12f}, {0.4f, 0.1f, 0.5f}, 0.05f, kDark);
            for (float x : {-0.26f, 0.0f, 0.26f})  // its toes
                Kit::BevelBox(m, {x, -0.02f, 0.72f}, {0.12f, 0.08f, 0.16f}, 0.04f, kDark);
            Kit::BevelBox(m, {0, 0, -0.42f}, {0.22f, 0.08f, 0.1f}, 0.03f, kDark);  // heel
        });
        p.arm = Build("BigfootArm", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, 0, 0}, {0.28f, 0.3f, 0.5f}, 0.08f, kWorkPaint);
            Kit::BevelBox(m, {0, 0.34f, -0.05f}, {0.34f, 0.08f, 0.45f}, 0.04f, kDark);  // shoulder plate
            Kit::Rod(m, {0, 0, 0.3f}, {0, 0, 1.25f}, 0.09f, 0.07f, kDark, 8, {}, true);
            Kit::Rod(m, {0, 0, 0.55f}, {0, 0, 0.8f}, 0.12f, 0.12f, kSteel, 8, {}, true);  // the coil on the barrel
            Kit::Rod(m, {0, 0, 1.2f}, {0, 0, 1.3f}, 0.1f, 0.1f, kGlow, 8, {}, true);
        });
        p.pilot = Build("MechPilot", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, 0.16f, 0}, {0.17f, 0.2f, 0.1f}, 0.05f, kPilotSuit);               // chest
            Kit::BevelBox(m, {0, 0.5f, 0.01f}, {0.1f, 0.11f, 0.1f}, 0.05f, kPilotHelmet);          // helmet
            Kit::Block(m, {0, 0.5f, 0.105f}, {0.075f, 0.04f, 0.01f}, kGlass);                      // visor
            Kit::Rod(m, {-0.19f, 0.3f, 0}, {-0.21f, 0.02f, 0.08f}, 0.045f, 0.04f, kPilotSuit, 6);  // the idle arm
        });
        p.upperArm = Build("MechPilotUpperArm", [](Kit::Mesh& m) {
            Kit::Rod(m, {0, 0, 0}, {0, kPilotUpperArm, 0}, 0.05f, 0.042f, kPilotSuit, 6, {}, true);
        });
        p.forearm = Build("MechPilotForearm", [](Kit::Mesh& m) {
            Kit::Rod(m, {0, 0, 0}, {0, kPilotForearm, 0}, 0.042f, 0.036f, kPilotSuit, 6, {}, true);
        });
        p.hand = Build("MechPilotHand", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, 0.03f, 0}, {0.04f, 0.04f, 0.03f}, 0.015f, kDark);
        });
        p.stick = Build("MechStick", [](Kit::Mesh& m) {
            Kit::Rod(m, {0, 0, 0}, {0, kStickHeight, 0}, 0.02f, 0.02f, kDark, 6);
            Kit::BevelBox(m, {0, kStickHeight, 0}, {0.03f, 0.045f, 0.03f}, 0.012f, kAccentPaint);
        });
        p.pod = Build("BigfootPod", [](Kit::Mesh& m) {
            Kit::BevelBox(m, {0, 0, 0}, {0.32f, 0.25f, 0.45f}, 0.06f, kDark);
            Kit::Block(m, {0, 0.26f, 0}, {0.25f, 0.01f, 0.35f}, kWorkPaint);
            for (float x : {-0.14f, 0.14f})
                for (float y : {-0.1f, 0.1f})
                    Kit::Rod(m, {x, y, 0.3f}, {x, y, 0.47f}, 0.06f, 0.06f, kDark, 8, {}, true);
        });
        return p;
    }();
    return parts;
}

// The dazavo is a crawler built for a fight: crimson plate over a graphite frame, cream trim, amber claws and lamps.
const Kit::Paint kCrimson = Kit::Hex(0xc23b32, 0.45f), kFrame = Kit::Hex(0x39404f, 0.5f);
const Kit::Paint kCream = Kit::Hex(0xf7efdf, 0.3f), kClaw = Kit::Hex(0xeb9a22, 0.4f);
const Kit::Paint kVisor = Kit::Hex(0x16283a, 1.0f), kVisorShine = Kit::Hex(0x5a8fb8, 1.0f);
const Kit::Paint kAmberLamp = Kit::Hex(0xffb02a, 0, 0.9f);

/// Degrees about z that stand a bar's +x (or +y, for shins) along the given direction in the xy plane.
float SlopeDegrees(float dx, float dy) { return std::atan2(dy, dx) / engine::kDeg2Rad; }

struct DazavoParts {
    Kit::Model body, upper, lower, top;
};
const DazavoParts& DazavoShapes() {
    static const DazavoParts parts = [] {
        DazavoParts p;
        p.body = Build("DazavoBody", [](Kit::Mesh& m) {
            // A low graphite pan, front at +z where it walks, under a crimson deck.
            Kit::Hull(m,
                      {{{0, -0.05f, -1.22f}, 0, 0, kFrame},
                       {{0, -0.05f, -1.14f}, 0.7f, 0.2f, kFrame},
                       {{0, 0.0f, -0.8f}, 0.95f, 0.3f, kFrame},
                       {{0, 0.0f, 0.8f}, 0.95f, 0.3f, kFrame},
                       {{0, -0.05f, 1.14f}, 0.7f, 0.2f, kFrame},
                       {{0, -0.05f, 1.22f}, 0, 0, kFrame}},
                      12, 0.35f, Kit::kHardCrease);
            Kit::BevelBox(m, {0, 0.27f, 0}, {0.82f, 0.06f, 0.98f}, 0.04f, kCrimson);
            Kit::BevelBox(m, {0, 0.27f, 1.0f}, {0.5f, 0.05f, 0.14f}, 0.03f, kCrimson, {},
                          engine::Euler({-14, 0, 0}));  // the nose plate
            for (float s : {-1.0f, 1.0f}) {
                Kit::Block(m, {s * 0.955f, 0.06f, 0}, {0.012f, 0.035f, 0.55f}, kCream);  // trim along the flanks
                for (int slat = 0; slat < 3; ++slat)
                    Kit::Block(m, {s * 0.95f, -0.12f, -0.25f + 0.25f * slat}, {0.015f, 0.06f, 0.05f}, kBlack);
                Kit::Block(m, {s * 0.42f, -0.02f, 1.165f}, {0.13f, 0.045f, 0.01f}, kAmberLamp);  // headlamps
                Kit::Block(m, {s * 0.42f, -0.02f, -1.165f}, {0.1f, 0.035f, 0.01f}, kTailLamp);
            }
            // A socket at each corner: a graphite drum under a crimson cap, the leg's pivot.
            for (float x : {-0.9f, 0.9f})
                for (float z : {-0.9f, 0.9f}) {
                    Kit::Rod(m, {x, -0.24f, z}, {x, 0.2f, z}, 0.25f, 0.22f, kFrame, 10, {}, true);
                    Kit::Rod(m, {x, 0.2f, z}, {x, 0.3f, z}, 0.2f, 0.15f, kCrimson, 10, {}, true);
                    Kit::Rod(m, {x, -0.3f, z}, {x, -0.24f, z}, 0.16f, 0.2f, kSteel, 10, {}, true);
                }
        });
        p.upper = Build("DazavoUpper", [](Kit::Mesh& m) {
            const float slope = SlopeDegrees(kDazavoKnee.x, kDazavoKnee.y);
            const Vec3 up = engine::Euler({0, 0, slope}) * Vec3(0, 1, 0);
            Kit::Rod(m, {0, 0, 0}, kDazavoKnee, 0.1f, 0.08f, kFrame, 8, {}, true);
            // The thigh's armour rides on its top; a ram works under it.
            Kit::BevelBox(m, kDazavoKnee * 0.5f + up * 0.09f, {0.56f, 0.09f, 0.17f}, 0.05f, kCrimson, {},
                          engine::Euler({0, 0, slope}));
            Kit::Block(m, kDazavoKnee * 0.5f + up * 0.185f, {0.4f, 0.01f, 0.04f}, kCream, {}, {0, 0, slope});
            Kit::Rod(m, kDazavoKnee * 0.12f - up * 0.12f, kDazavoKnee * 0.8f - up * 0.1f, 0.045f, 0.035f, kSteel, 6, {},
                     true);
            // The knee: a drum across the leg's plane with amber caps.
            Kit::Rod(m, kDazavoKnee + Vec3(0, 0, -0.17f), kDazavoKnee + Vec3(0, 0, 0.17f), 0.15f, 0.15f, kFrame, 10, {},
                     true);
            for (float z : {-1.0f, 1.0f})
                Kit::Rod(m, kDazavoKnee + Vec3(0, 0, z * 0.17f), kDazavoKnee + Vec3(0, 0, z * 0.2f), 0.09f, 0.07f,
                         kClaw, 10, {}, true);
        });
        p.lower = Build("DazavoLower", [](Kit::Mesh& m) {
            const Vec3 f = kDazavoFoot;
            const float lean = SlopeDegrees(-f.y, f.x);  // the shin's +y leans back up towards the knee
            const engine::Quat turn = engine::Euler({0, 0, lean});
            const Vec3 out = turn * Vec3(1, 0, 0);
            Kit::Rod(m, {0, 0, 0}, f * 0.9f, 0.09f, 0.06f, kFrame, 8, {}, true);
            // A guard down its outer face, striped in cream, and a hock spur behind.
            Kit::BevelBox(m, f * 0.42f + out * 0.07f, {0.1f, 0.7f, 0.16f}, 0.05f, kCrimson, {}, turn);
            Kit::Block(m, f * 0.36f + out * 0.172f, {0.006f, 0.42f, 0.035f}, kCream, {}, {0, 0, lean});
            Kit::BevelBox(m, f * 0.08f - out * 0.1f, {0.07f, 0.16f, 0.1f}, 0.03f, kFrame, {}, turn);
            // The foot: an ankle drum, a pad flat on the ground and three amber claws reaching out.
            Kit::Rod(m, f + Vec3(0, 0.16f, -0.12f), f + Vec3(0, 0.16f, 0.12f), 0.08f, 0.08f, kSteel, 8, {}, true);
            Kit::BevelBox(m, f + Vec3(0.04f, 0.08f, 0), {0.28f, 0.08f, 0.25f}, 0.035f, kFrame);
            for (float z : {-0.16f, 0.0f, 0.16f}) {
                Kit::BevelBox(m, f + Vec3(0.36f, 0.06f, z * 1.2f), {0.12f, 0.055f, 0.06f}, 0.02f, kFrame, {},
                              engine::Euler({0, -z * 160, 0}));
                Kit::Block(m, f + Vec3(0.52f, 0.045f, z * 1.5f), {0.06f, 0.04f, 0.045f}, kClaw, {}, {0, -z * 160, -12},
                           0.6f);
            }
        });
        // The top faces its -z, where its guns point.
        p.top = Build("DazavoTop", [](Kit::Mesh& m) {
            Kit::Rod(m, {0, -0.02f, 0.1f}, {0, 0.14f, 0.1f}, 0.62f, 0.58f, kFrame, 16, {}, true);  // the turret ring
            Kit::Mesh shell;
            Kit::Hull(shell,
                      {{{0, 0.4f, -1.0f}, 0, 0, kCrimson},
                       {{0, 0.4f, -0.94f}, 0.34f, 0.16f, kCrimson},
                       {{0, 0.45f, -0.62f}, 0.66f, 0.3f, kCrimson},
                       {{0, 0.5f, 0.25f}, 0.74f, 0.36f, kCrimson},
                       {{0, 0.48f, 0.78f}, 0.6f, 0.3f, kCrimson},
                       {{0, 0.48f, 0.86f}, 0, 0, kCrimson}},
                      14, 0.45f, Kit::kHardCrease);
            // The visor wraps the nose; a cream band runs back along both flanks and the roof's spine.
            Kit::Stencil print(shell);
            print.Print(Kit::View::Back, {{-0.5f, 0.46f}, {0.5f, 0.46f}, {0.4f, 0.66f}, {-0.4f, 0.66f}}, kVisor, 0.05f);
            print.Print(Kit::View::Back, {{-0.34f, 0.6f}, {-0.26f, 0.6f}, {-0.1f, 0.65f}, {-0.18f, 0.65f}}, kVisorShine,
                        0.05f);
            print.Pair(Kit::View::Right, Kit::Rect(-0.45f, 0.34f, 0.7f, 0.4f), kCream);
            print.Print(Kit::View::Top, Kit::Rect(-0.06f, -0.5f, 0.06f, 0.7f), kCream);
            print.Print(Kit::View::Back, Kit::Oval({0, 0.3f}, {0.07f, 0.05f}, 8), kGlow, 0.05f);  // the sensor eye
            m.Append(shell);
            for (float s : {-1.0f, 1.0f}) {
                const float x = s * 0.85f;
                // A laser on each flank: a yoke from the turret, a housing, the barrel with its shroud and a glowing
                // emitter.
                Kit::Block(m, {s * 0.7f, 0.4f, -0.1f}, {0.1f, 0.07f, 0.14f}, kFrame);
                Kit::BevelBox(m, {x, 0.4f, -0.2f}, {0.15f, 0.14f, 0.42f}, 0.05f, kFrame);
                Kit::Block(m, {x, 0.545f, -0.2f}, {0.1f, 0.008f, 0.3f}, kCrimson);
                Kit::Rod(m, {x, 0.4f, -0.6f}, {x, 0.4f, -1.25f}, 0.065f, 0.055f, kSteel, 8, {}, true);
                for (float z : {-0.82f, -1.08f})
                    Kit::Rod(m, {x, 0.4f, z}, {x, 0.4f, z - 0.08f}, 0.09f, 0.09f, kFrame, 8, {}, true);
                Kit::Rod(m, {x, 0.4f, -1.25f}, {x, 0.4f, -1.35f}, 0.085f, 0.085f, kGlow, 8, {}, true);
            }
            // The missile rack over the back: six tube mouths towards the front under a crimson lid.
            Kit::BevelBox(m, {0, 0.98f, 0.0f}, {0.34f, 0.15f, 0.42f}, 0.05f, kFrame);
            Kit::BevelBox(m, {0, 1.14f, 0.02f}, {0.3f, 0.02f, 0.36f}, 0.01f, kCrimson);
            for (float x : {-0.2f, 0.0f, 0.2f})
                for (float y : {0.91f, 1.05f}) {
                    Kit::Rod(m, {x, y, -0.41f}, {x, y, -0.44f}, 0.055f, 0.055f, kBlack, 8, {}, true);
                    Kit::Rod(m, {x, y, -0.42f}, {x, y, -0.425f}, 0.06f, 0.06f, kClaw, 8);
                }
            // A whip aerial and a lamp box at the back.
            Kit::Rod(m, {0.45f, 0.82f, 0.55f}, {0.47f, 1.75f, 0.62f}, 0.015f, 0.008f, kBlack, 5);
            Kit::Rod(m, {0.47f, 1.75f, 0.62f}, {0.47f, 1.8f, 0.62f}, 0.025f, 0.025f, kTailLamp, 6, {}, true);
            Kit::BevelBox(m, {0, 0.6f, 0.85f}, {0.32f, 0.1f, 0.05f}, 0.02f, kFrame);
            for (float x : {-0.18f, 0.18f}) Kit::Block(m, {x, 0.6f, 0.902f}, {0.09f, 0.04f, 0.01f}, kAmberLamp);
        });
        return p;
    }();
    return parts;
}

// ------------------------------------------------------------------ clips

using ClipRef = std::shared_ptr<engine::Clip>;

struct Legs {
    std::vector<std::string> left, right;  ///< swinging joints, in opposite phases
    std::vector<std::string> leftKnees, rightKnees;
    engine::Vec3 swingAxis{1, 0, 0};  ///< degrees per unit of swing
    float swing = 25, knee = 30;
    /// Legs that fold about their own z as the hips come down, keeping the feet where they stand: thigh and shin
    /// degrees for a drop in metres. Walking, the thighs of each pair lift their feet `lift` degrees as they swing
    /// forward: the first pair at the cycle's start, the second at its middle.
    std::vector<std::string> thighs[2], shins;
    std::function<engine::Vec2(float drop)> fold;
    float lift = 0;
    /// Legs that crouch on thigh, knee and ankle about the swing axis instead, the feet kept flat under the hips:
    /// degrees of each for a drop in metres. The walk keys the feet straight.
    std::vector<std::string> feet;
    std::function<Vec3(float drop)> crouch;
};

/// Keys thighs, knees and feet crouched for a drop of the hips at time t.
void Crouch(engine::Clip& clip, const Legs& legs, float t, float drop) {
    const Vec3 degrees = legs.crouch(drop);
    for (const auto* set : {&legs.left, &legs.right})
        for (const auto& j : *set) clip.Rotate(j, t, legs.swingAxis * degrees.x);
    for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
        for (const auto& j : *set) clip.Rotate(j, t, legs.swingAxis * degrees.y);
    for (const auto& j : legs.feet) clip.Rotate(j, t, legs.swingAxis * degrees.z);
}

void StraightFeet(engine::Clip& clip, const Legs& legs, float t) {
    for (const auto& j : legs.feet) clip.Rotate(j, t, Vec3{0});
}

}  // namespace

// The thigh forward and the shin back, and the foot turned back flat.
Vec3 MechRig::BigfootCrouch(float drop) {
    const float reach = kBigfootThigh + kBigfootShin - drop;
    float lo = 0, hi = 1.5f;  // the thigh's angle from the upright, radians
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        const float shin = std::asin(std::min(1.0f, kBigfootThigh * std::sin(mid) / kBigfootShin));
        (kBigfootThigh * std::cos(mid) + kBigfootShin * std::cos(shin) > reach ? lo : hi) = mid;
    }
    const float thigh = lo, shin = std::asin(std::min(1.0f, kBigfootThigh * std::sin(thigh) / kBigfootShin));
    return Vec3(-thigh, thigh + shin, -shin) / engine::kDeg2Rad;
}

// Two bones in the leg's plane, solved by the law of cosines.
engine::Vec2 MechRig::DazavoFold(float drop) {
    const engine::Vec2 knee{kDazavoKnee.x, kDazavoKnee.y}, shin{kDazavoFoot.x, kDazavoFoot.y};
    const float a = glm::length(knee), b = glm::length(shin);
    auto solve = [&](engine::Vec2 foot) {
        const float d = glm::length(foot);
        const float inner = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f));
        const float thigh = std::atan2(foot.y, foot.x) + inner;
        const engine::Vec2 k = a * engine::Vec2(std::cos(thigh), std::sin(thigh));
        const engine::Vec2 s = foot - k;
        return engine::Vec2(thigh, std::atan2(s.y, s.x) - thigh);
    };
    const engine::Vec2 standing = solve(knee + shin), folded = solve(knee + shin + engine::Vec2(0, drop));
    return (folded - standing) / engine::kDeg2Rad;
}

const Kit::Mesh& MechRig::DesignedMesh(const std::string& name) {
    BigfootShapes();
    DazavoShapes();
    static const Kit::Mesh kNone;
    const auto it = Designs().find(name);
    return it == Designs().end() ? kNone : it->second;
}

namespace {

/// Keys the folding legs for a drop of the hips at time t, each pair's thighs raised by its share of the lift.
void Fold(engine::Clip& clip, const Legs& legs, float t, float drop, engine::Vec2 lifted = engine::Vec2{0}) {
    if (!legs.fold) return;
    const engine::Vec2 degrees = legs.fold(drop);
    for (int pair = 0; pair < 2; ++pair)
        for (const auto& j : legs.thighs[pair]) clip.Rotate(j, t, Vec3(0, 0, degrees.x + legs.lift * lifted[pair]));
    for (const auto& j : legs.shins) clip.Rotate(j, t, Vec3(0, 0, degrees.y));
}

// Clip moves set the hips' local place, not an offset: every key is the standing height less the drop.
ClipRef Pose(const std::string& name, const Legs& legs, float hipHeight, float hipDrop, float kneeBend, float length,
             bool loop) {
    auto clip = std::make_shared<engine::Clip>(name, length, loop);
    if (legs.crouch) {
        Crouch(*clip, legs, 0, hipDrop);
        Crouch(*clip, legs, length, hipDrop);
    } else {
        for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
            for (const auto& knee : *set)
                clip->Rotate(knee, 0, legs.swingAxis * kneeBend).Rotate(knee, length, legs.swingAxis * kneeBend);
    }
    clip->Move("Rig/Hips", 0, {0, hipHeight - hipDrop, 0}).Move("Rig/Hips", length, {0, hipHeight - hipDrop, 0});
    Fold(*clip, legs, 0, hipDrop);
    Fold(*clip, legs, length, hipDrop);
    return clip;
}

/// A walk cycle moving the body `speed` m/s along z and turning it `turnRate` degrees a second.
ClipRef Walk(const std::string& name, const Legs& legs, float hipHeight, float speed, float turnRate) {
    auto clip = std::make_shared<engine::Clip>(name, kStep, true);
    const float sign = speed < 0 ? -1.0f : 1.0f;
    for (int k = 0; k <= 4; k++) {
        const float t = kStep * k / 4;
        const float phase = std::sin(k * 3.14159265f / 2);  // 0, 1, 0, -1, 0
        for (const auto& j : legs.left) clip->Rotate(j, t, legs.swingAxis * (legs.swing * phase * sign));
        for (const auto& j : legs.right) clip->Rotate(j, t, legs.swingAxis * (-legs.swing * phase * sign));
        const float lift = std::max(0.0f, std::cos(k * 3.14159265f / 2));
        for (const auto& j : legs.leftKnees) clip->Rotate(j, t, legs.swingAxis * (legs.knee * (k == 1 ? 1.0f : 0.2f)));
        for (const auto& j : legs.rightKnees) clip->Rotate(j, t, legs.swingAxis * (legs.knee * (k == 3 ? 1.0f : 0.2f)));
        clip->Move("Rig/Hips", t, {0, hipHeight - 0.08f * lift, 0});
        StraightFeet(*clip, legs, t);
        // A pair is off the ground while it swings the way the body goes; walking back, the other half of the cycle.
        const float swingForward = std::cos(k * 3.14159265f / 2) * sign;
        Fold(*clip, legs, t, 0.08f * lift, {std::max(0.0f, swingForward), std::max(0.0f, -swingForward)});
        clip->RootMove(t, {0, 0, speed * t});
        clip->RootTurn(t, turnRate * t);
    }
    return clip;
}

ClipRef Turn(const std::string& name, const Legs& legs, float hipHeight, float degrees, float length) {
    auto clip = std::make_shared<engine::Clip>(name, length, false);
    for (int k = 0; k <= 4; k++) {
        const float t = length * k / 4;
        const float phase = std::sin(k * 3.14159265f / 2);
        for (const auto& j : legs.left) clip->Rotate(j, t, legs.swingAxis * (legs.swing * 0.6f * phase));
        for (const auto& j : legs.right) clip->Rotate(j, t, legs.swingAxis * (-legs.swing * 0.6f * phase));
        clip->Move("Rig/Hips", t, {0, hipHeight, 0});
        Fold(*clip, legs, t, 0);
        StraightFeet(*clip, legs, t);
        clip->RootTurn(t, degrees * k / 4);
        clip->RootMove(t, Vec3{0});
    }
    return clip;
}

ClipRef Rise(const std::string& name, const Legs& legs, float hipHeight, float from, float to, float length) {
    auto clip = std::make_shared<engine::Clip>(name, length, false);
    for (int k = 0; k <= 2; k++) {
        const float t = length * k / 2, share = k / 2.0f;
        const float drop = from + (to - from) * share;
        if (legs.crouch) {
            Crouch(*clip, legs, t, drop);
        } else {
            for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
                for (const auto& knee : *set) clip->Rotate(knee, t, legs.swingAxis * (drop * 60));
        }
        clip->Move("Rig/Hips", t, {0, hipHeight - drop, 0});
        Fold(*clip, legs, t, drop);
    }
    return clip;
}

engine::AnimatorGraphRef MechGraph(const Design& d, const Legs& legs) {
    auto g = std::make_shared<engine::AnimatorGraph>(std::string(d.name) + "Legs");
    g->Float("Forward").Float("Turn").Trigger("Up").Trigger("Down").Trigger("Right90").Trigger("Left90");
    g->Trigger("Turn180").Bool("MakeShoot");
    const std::string n = d.name;
    constexpr float kCrouch = 0.7f;  ///< m the hips come down when parked
    auto base = g->Layer("Base");
    auto sit =
        base.State("Sit", engine::ClipMotion(Pose(n + "Sit", legs, d.hipHeight, kCrouch, kCrouch * 60, 1, true)));
    auto up = base.State("StandUp", engine::ClipMotion(Rise(n + "Up", legs, d.hipHeight, kCrouch, 0, kStandUpSeconds)));
    auto idle = Pose(n + "Idle", legs, d.hipHeight, 0, 0, 1, true);
    auto walk =
        engine::Blend2D("Turn", "Forward",
                        {{{0, 0}, engine::ClipMotion(idle)},
                         {{0, 1}, engine::ClipMotion(Walk(n + "Walk", legs, d.hipHeight, d.walkSpeed, 0))},
                         {{0, -1}, engine::ClipMotion(Walk(n + "Back", legs, d.hipHeight, -d.backSpeed, 0))},
                         {{1, 0}, engine::ClipMotion(Walk(n + "TurnRight", legs, d.hipHeight, 0, d.turnRate))},
                         {{-1, 0}, engine::ClipMotion(Walk(n + "TurnLeft", legs, d.hipHeight, 0, -d.turnRate))}});
    auto move = base.State("Move", walk);
    auto down =
        base.State("SitDown", engine::ClipMotion(Rise(n + "Down", legs, d.hipHeight, 0, kCrouch, kSitDownSeconds)));
    sit.To(up).If("Up");
    up.To(move).ExitTime(1).Fade(0.2f);
    base.FromAny(down).If("Down").NoSelf();
    down.To(sit).ExitTime(1);
    if (d.bigfoot) {
        auto right =
            base.State("Right90", engine::ClipMotion(Turn(n + "Right90", legs, d.hipHeight, 90, kTurnSeconds)));
        auto left = base.State("Left90", engine::ClipMotion(Turn(n + "Left90", legs, d.hipHeight, -90, kTurnSeconds)));
        auto back =
            base.State("Turn180", engine::ClipMotion(Turn(n + "Turn180", legs, d.hipHeight, 180, kTurnSeconds * 1.6f)));
        for (auto* s : {&right, &left, &back}) s->To(move).ExitTime(1).Fade(0.15f);
        move.To(right).If("Right90");
        move.To(left).If("Left90");
        move.To(back).If("Turn180");
        // Standing to shoot: the knees brace.
        auto shoot =
            base.State("MakeShoot", engine::ClipMotion(Pose(n + "Brace", legs, d.hipHeight, 0.15f, 10, 1, true)));
        move.To(shoot).If("MakeShoot").Fade(0.15f);
        shoot.To(move).IfNot("MakeShoot").Fade(0.15f);
    }
    return g;
}

// ------------------------------------------------------------------ weapons

const engine::Template& LaserTemplate() {
    static const engine::Template t("MechLaser", [](SceneObject& root) {
        auto& w = root.Add<Game::RangedWeapon>();
        w.Name = "MechLaser";
        w.RangedWeaponType = Game::RangedWeaponType::Minigun;
        w.WeaponDamageType = Game::DamageType::Bullet;
        w.Damage = kLaserDamage;
        w.AttackDelay = kLaserDelay;
        w.AttackDistance = kLaserRange;
        w.AmmoCartridgeCapacity = 1000;
        w.IsFiniteAmmo = false;
        w.ScatterAngle = 0.6f;
        w.BigGun = true;
        static const auto shot = Kit::ToClip("MechLaser", Kit::Sounds::Pistol());
        w.SoundAttack = shot;
    });
    return t;
}

const Kit::Model& MissileModel() {
    static const Kit::Model model = Build("MechMissile", [](Kit::Mesh& m) {
        Kit::Rod(m, {0, 0, -0.3f}, {0, 0, 0.2f}, 0.07f, 0.07f, kArmour, 8, {}, true);
        Kit::Rod(m, {0, 0, 0.2f}, {0, 0, 0.34f}, 0.07f, 0.0f, kAccentPaint, 8, {}, true);
    });
    return model;
}

const engine::Template& HomingMissileTemplate() {
    static const engine::Template t("MechHomingMissile", [](SceneObject& root) {
        root.SetLayer(L::Projectile);
        auto& sphere = root.Add<engine::SphereCollider>(0.14f);
        auto& body = root.Add<engine::Rigidbody>();
        body.SetMass(1.5f);
        body.SetUseGravity(false);
        Draw(root.AddChild("Model"), MissileModel());
        auto& p = root.Add<Game::HomingProjectile>();
        p.ExplosionPrefab = Effects::RocketExplosionTemplate();
        p.ExplosionRange = 7;
        p.ExplosionDamage = 180;
        p.ExplosionForce = 1200;
        p.ProjectileDamage = 40;
        p.Speed = kMissileSpeed;
        p.rigidbody = body;
        p.sphereCollider = sphere;
    });
    return t;
}

const engine::Template& LauncherTemplate() {
    static const engine::Template t("MechLauncher", [](SceneObject& root) {
        auto& l = root.Add<Game::RangeWeaponProjectile>();
        l.Name = "MechLauncher";
        l.RangedWeaponType = Game::RangedWeaponType::RocketLauncher;
        l.WeaponDamageType = Game::DamageType::Explosion;
        l.Projectile = HomingMissileTemplate();
        l.ProjectileSpeedRate = kMissileSpeed;
        l.AttackDistance = 200;
        l.AttackDelay = 0.4f;
        l.AmmoCartridgeCapacity = 1;
        l.IsFiniteAmmo = false;
        l.RechargeDelay = kLauncherReload;
        static const auto shot = Kit::ToClip("MechLauncher", Kit::Sounds::RopeShot());
        l.SoundAttack = shot;
    });
    return t;
}

const engine::Template& GunTemplate() {
    static const engine::Template t("MechGun", [](SceneObject& root) {
        auto& source = root.Add<engine::AudioSource>();
        source.SpatialBlend = 1;
        auto& gun = root.Add<Game::Mech::MechGunController>();
        gun.RangedWeaponPrefab = LaserTemplate();
        gun.LauncherPrefab = LauncherTemplate();
        gun.LauncherProjectileHoming = true;
    });
    return t;
}

// ------------------------------------------------------------------ controllers

template <class C>
const engine::Template& ControllerTemplate(const char* name, const char* cameraSet) {
    static const engine::Template t(name, [cameraSet](SceneObject& root) {
        auto& c = root.Add<C>();
        c.VehicleType = Game::Vehicle::VehicleType::Mech;
        // A mech is followed by the on-foot camera, in its own set: further back and higher.
        c.CameraModeType = Game::Character::Modes::Type::ThirdPerson;
        c.ConfigName = cameraSet;
        c.GroundMask = engine::LayerMask::Of(L::Terrain) | engine::LayerMask::Of(L::Default) |
                       engine::LayerMask::Of(L::SimpleStaticObject) | engine::LayerMask::Of(L::ComplexStaticObject);
        auto& sound = root.Add<engine::AudioSource>();
        sound.SpatialBlend = 1;
        c.EngineAudioSource = sound;
        static const auto step = Kit::ToClip("MechStep", Kit::Sounds::Footstep(3));
        static const auto idle = Kit::ToClip("MechIdle", Kit::Sounds::Engine(0.05f));
        static const auto rise = Kit::ToClip("MechRise", Kit::Sounds::Engine(0.6f));
        static const auto settle = Kit::ToClip("MechSettle", Kit::Sounds::Landing());
        c.FootStepsClip = step;
        c.IdleClip = idle;
        c.StadUp = rise;
        c.SitDown = settle;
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
    AddHull(root, {.size = Vec3(2.2f, height * 0.45f, 2.0f),
                   .centre = Vec3(0, height * 0.7f, 0),
                   .health = kHealth,
                   .armored = true,
                   .smokePoint = Vec3(0, height, 0),
                   .wreck = wreck});
    AddSource(root, Vec3(2.6f, height, 2.6f), Vec3(0, height / 2, 0));
    // The legs stand on a capsule the clips carry about.
    SceneObject& feet = root.AddChild("Feet");
    auto& capsule = feet.Add<engine::CapsuleCollider>(0.8f, height * 0.7f, Vec3(0, height * 0.35f, 0));
    capsule.SetMaterial(engine::PhysicsMaterial{0, 0, 0});
    mech.mainCollider = capsule;
    auto& sensor = AddWaterSensor(root, Vec3(0, 1.0f, 0));
    mech.WaterSensor = sensor;
    mech.MaxAcceptableWaterHigh = 2.5f;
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
    SceneObject& shoulder = Part(pilot, "UpperArm", kPilotShoulder - kPilotSeat, parts.upperArm);
    shoulder.SetLocalRotation(engine::Euler({180, 0, 0}));  // hanging down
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
        SceneObject& thigh = Part(hips, ("Thigh" + side).c_str(), kBigfootHip * Vec3(s, 1, 1), parts.thigh);
        SceneObject& shin = Part(thigh, ("Shin" + side).c_str(), {0, -kBigfootThigh, 0}, parts.shin);
        Part(shin, ("Foot" + side).c_str(), {0, -kBigfootShin, 0}, parts.foot);
        (s < 0 ? legs.left : legs.right).push_back("Rig/Hips/Thigh" + side);
        (s < 0 ? legs.leftKnees : legs.rightKnees).push_back("Rig/Hips/Thigh" + side + "/Shin" + side);
        legs.feet.push_back("Rig/Hips/Thigh" + side + "/Shin" + side + "/Foot" + side);
        SceneObject& arm = Part(hips, ("Arm" + side).c_str(), kBigfootArm * Vec3(s, 1, 1), parts.arm);
        SceneObject& muzzle = arm.AddChild("Muzzle", {0, 0, 1.35f});
        (s < 0 ? mech.LasergunPoint1 : mech.LasergunPoint2) = muzzle;
    }
    legs.knee = -35;
    legs.crouch = BigfootCrouch;
    SceneObject& pod = Part(hips, "Pod", kBigfootPod, parts.pod);
    mech.LauncherPoint1 = pod.AddChild("LauncherPoint", {0, 0, 0.5f});
    auto& animator = root.Add<engine::Animator>();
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
        SceneObject& upper = swing.AddChild("Upper");
        upper.SetLocalRotation(engine::Euler({0, c.yaw, 0}));
        SceneObject& thigh = Part(upper, "Thigh", Vec3{0}, parts.upper);
        Part(thigh, "Lower", kDazavoKnee, parts.lower);
        const std::string leg = std::string("Rig/Hips/") + c.name + "/Swing";
        (c.front ? legs.left : legs.right).push_back(leg);
        legs.thighs[c.pair].push_back(leg + "/Upper/Thigh");
        legs.shins.push_back(leg + "/Upper/Thigh/Lower");
    }
    SceneObject& top = Part(hips, "Top", kDazavoTop, parts.top);
    top.SetLocalRotation(engine::Euler({0, 180, 0}));  // parked, its guns look the way it walks
    mech.rotatedPart = top;
    for (float s : {-1.0f, 1.0f}) {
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
    const struct {
        const char* name;
        Vec3 offset;
        const engine::Template* t;
    } spots[] = {{"BigfootSpot", {-14, 0, 8}, &BigfootTemplate()}, {"DazavoSpot", {-14, 0, -8}, &DazavoTemplate()}};
    for (const auto& s : spots) {
        SceneObject& spot = holder.AddChild(s.name);
        spot.SetPose(park.Point + s.offset, engine::Euler({0, -90, 0}));
        spot.Add<Game::Vehicle::VehicleRespawner>().VehiclePrefab = *s.t;
    }
}

}  // namespace Content::Vehicles
