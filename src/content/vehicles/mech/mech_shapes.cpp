// The two mechs' part models, each built once and kept as designed for the wreck that burns it.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/kit/shapes.h"
#include "content/kit/stencil.h"
#include "content/vehicles/mech/mech_build.h"
#include "content/vehicles/vehicle_parts.h"
#include "engine/scene/scene_object.h"

namespace Content::Vehicles::MechRig {

using engine::SceneObject;
using engine::Vec3;

namespace {

const Kit::Paint kArmour = Kit::Hex(0xe8e4da, 0.3f), kDark = Kit::Hex(0x2b313a, 0.4f);
const Kit::Paint kAccentPaint = Kit::Hex(0xffa81e, 0.3f), kGlass = Kit::Hex(0x5fc4e8, 0.8f, 0.3f);
const Kit::Paint kTeal = Kit::Hex(0x168c8c, 0.3f), kGlow = Kit::Hex(0xff5a3c, 0, 0.9f);
// The bigfoot is a work machine: mustard plate, dark joints, hazard stripes and lamps.
const Kit::Paint kWorkPaint = Kit::Hex(0xe0a22a, 0.35f), kSteel = Kit::Hex(0x9aa3ad, 0.7f);
const Kit::Paint kBlack = Kit::Hex(0x15181c, 0.2f), kLamp = Kit::Hex(0xfff4d8, 0, 1),
                 kTailLamp = Kit::Hex(0xd8241c, 0, 0.8f);
const Kit::Paint kPilotSuit = Kit::Hex(0x3a4f7a, 0.6f), kPilotHelmet = Kit::Hex(0xf2efe6, 0.35f);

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

// The dazavo is a crawler built for a fight: crimson plate over a graphite frame, cream trim, amber claws and lamps.
const Kit::Paint kCrimson = Kit::Hex(0xc23b32, 0.45f), kFrame = Kit::Hex(0x39404f, 0.5f);
const Kit::Paint kCream = Kit::Hex(0xf7efdf, 0.3f), kClaw = Kit::Hex(0xeb9a22, 0.4f);
const Kit::Paint kVisor = Kit::Hex(0x16283a, 1.0f), kVisorShine = Kit::Hex(0x5a8fb8, 1.0f);
const Kit::Paint kAmberLamp = Kit::Hex(0xffb02a, 0, 0.9f);

/// Degrees about z that stand a bar's +x (or +y, for shins) along the given direction in the xy plane.
float SlopeDegrees(float dx, float dy) { return std::atan2(dy, dx) / engine::kDeg2Rad; }

}  // namespace

SceneObject& Part(SceneObject& parent, const char* name, Vec3 at, const Kit::Model& model) {
    SceneObject& o = parent.AddChild(name, at);
    Draw(o.AddChild("Model"), model);
    return o;
}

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

const Kit::Model& MissileModel() {
    static const Kit::Model model = Build("MechMissile", [](Kit::Mesh& m) {
        Kit::Rod(m, {0, 0, -0.3f}, {0, 0, 0.2f}, 0.07f, 0.07f, kArmour, 8, {}, true);
        Kit::Rod(m, {0, 0, 0.2f}, {0, 0, 0.34f}, 0.07f, 0.0f, kAccentPaint, 8, {}, true);
    });
    return model;
}

const Kit::Mesh& DesignedMesh(const std::string& name) {
    BigfootShapes();
    DazavoShapes();
    static const Kit::Mesh kNone;
    const auto it = Designs().find(name);
    return it == Designs().end() ? kNone : it->second;
}

}  // namespace Content::Vehicles::MechRig
