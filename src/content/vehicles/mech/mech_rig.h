#pragma once
// How the two mechs are put together: where each part hangs on its parent, how their legs fold, and the part meshes
// as designed. The bodies and their wrecks are built from the same numbers.
#include <string>

#include "content/kit/mesh.h"
#include "engine/math/math.h"
#include "engine/scene/template.h"

namespace Content::Vehicles::MechRig {

// The bigfoot, a biped: torso on the hips, legs of thigh, shin and foot, an arm laser each side, a pod on top.
inline constexpr float kBigfootHipHeight = 2.2f;            ///< m
inline constexpr float kBigfootThigh = 1.1f;                ///< m, hip to knee
inline constexpr float kBigfootShin = 1.0f;                 ///< m, knee to ankle
inline constexpr engine::Vec3 kBigfootHip{0.65f, 0.1f, 0};  ///< the right thigh on the hips; the left mirrors it
inline constexpr engine::Vec3 kBigfootArm{1.38f, 0.85f, 0.1f};
inline constexpr engine::Vec3 kBigfootPod{0.55f, 1.75f, -0.1f};

// The dazavo, a crawler: four legs splayed at the corners of its pan, a turning top over it.
inline constexpr float kDazavoHipHeight = 1.5f;  ///< m
/// The legs' bones, as the rig lays them: thigh up and out to the knee, shin down to the foot at the ground.
inline constexpr engine::Vec3 kDazavoKnee{1.1f, 0.55f, 0};
inline constexpr engine::Vec3 kDazavoFoot{0.35f, -2.0f, 0};
inline constexpr engine::Vec3 kDazavoTop{0, 0.3f, 0};
struct DazavoCorner {
    const char* name;
    float x, z, yaw;  ///< m on the pan; degrees the leg turns out
    bool front;
    int pair;  ///< the diagonal pair it trots with
};
inline constexpr DazavoCorner kDazavoCorners[] = {{"LegFL", -0.9f, 0.9f, -135, true, 0},
                                                  {"LegBR", 0.9f, -0.9f, 45, false, 0},
                                                  {"LegFR", 0.9f, 0.9f, -45, true, 1},
                                                  {"LegBL", -0.9f, -0.9f, 135, false, 1}};

/// The bigfoot's crouch with the hips `drop` lower: degrees of thigh, knee and foot about x, the ankle kept under the
/// hip and the foot flat.
engine::Vec3 BigfootCrouch(float drop);
/// The dazavo's thigh raise and shin bend, degrees about z, that keep a foot on the ground with the hips `drop` lower.
engine::Vec2 DazavoFold(float drop);

/// A part's mesh as designed, by the name its model was built under.
const Kit::Mesh& DesignedMesh(const std::string& name);

/// What each mech leaves when it blows up: its own parts burnt and slumped on folded legs, some thrown off.
engine::Template BigfootWreck();
engine::Template DazavoWreck();

}  // namespace Content::Vehicles::MechRig
