#pragma once
// The pieces the two mech templates are assembled from: the part models and their paint, the legs' clips and
// animator graph, and the guns.
#include <functional>
#include <string>
#include <vector>

#include "content/kit/model.h"
#include "content/vehicles/mech/mech_rig.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Vehicles::MechRig {

struct Design {
    const char* name;
    float hipHeight;  ///< m
    float walkSpeed;  ///< m/s of the forward clip
    float backSpeed;  ///< m/s
    float turnRate;   ///< degrees a second
    bool bigfoot;
};
inline constexpr Design kBigfoot{"Bigfoot", kBigfootHipHeight, 3.5f, 1.8f, 50, true};
inline constexpr Design kDazavo{"Dazavo", kDazavoHipHeight, 4.5f, 2.5f, 70, false};

// ------------------------------------------------------------------ shapes

// The pilot in the bigfoot's cockpit (torso space): his right arm, two bones along their own +y, reaches the stick.
inline constexpr engine::Vec3 kPilotSeat{0, 0.74f, 0.98f};
inline constexpr engine::Vec3 kPilotShoulder{0.2f, 1.05f, 0.98f};
inline constexpr engine::Vec3 kStickBase{0.24f, 0.62f, 1.2f};
inline constexpr float kPilotUpperArm = 0.24f, kPilotForearm = 0.22f, kStickHeight = 0.16f;  ///< m
inline constexpr float kPilotElbowSwing = 35;  ///< degrees: the elbow out to the side, not into his chest

struct BigfootParts {
    Kit::Model torso, thigh, shin, foot, arm, pod;
    Kit::Model pilot, upperArm, forearm, hand, stick;
};
const BigfootParts& BigfootShapes();

struct DazavoParts {
    Kit::Model body, upper, lower, top;
};
const DazavoParts& DazavoShapes();

const Kit::Model& MissileModel();

/// A child holding the model, at `at` on its parent.
engine::SceneObject& Part(engine::SceneObject& parent, const char* name, engine::Vec3 at, const Kit::Model& model);

// ------------------------------------------------------------------ legs

/// How a mech's legs move: which joints swing, fold or crouch, by the names of their paths under the root.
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
    std::function<engine::Vec3(float drop)> crouch;
};

/// The legs' animator: parked sitting, standing up, walking and turning by the stick, sitting down; the bigfoot
/// also turns on its buttons and braces to shoot.
engine::AnimatorGraphRef MechGraph(const Design& d, const Legs& legs);

// ------------------------------------------------------------------ guns

/// The pooled gun controller: two lasers and a homing-missile launcher.
const engine::Template& GunTemplate();

}  // namespace Content::Vehicles::MechRig
