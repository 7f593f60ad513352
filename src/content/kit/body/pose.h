#pragma once
// Poses are a few targets (hips, chest, ankles, wrists); two-bone IK finds the rest. Solving gives every bone's
// turn in character space; BonePose turns that into the local rotations an animator plays.
#include <array>

#include "content/kit/body/figure.h"

namespace Content::Kit {

/// An ankle target: where it is, how the foot is pitched (toe down positive) and turned, and where the knee points.
struct LegTarget {
    LegTarget() = default;
    LegTarget(const engine::Vec3& ankle, float pitch = 0, float yaw = 0);
    LegTarget(const engine::Vec3& ankle, float pitch, float yaw, const engine::Vec3& knee)
        : ankle(ankle), pitch(pitch), yaw(yaw), knee(knee) {}
    engine::Vec3 ankle{0};
    float pitch = 0;  ///< degrees
    float yaw = 0;    ///< degrees
    engine::Vec3 knee{0, 0, 1};
};

/// A wrist target relative to the upper-arm joint, where the elbow points, and the hand's Euler turn.
struct ArmTarget {
    ArmTarget() = default;
    ArmTarget(const engine::Vec3& wrist, const engine::Vec3& elbow = {0, 0, -1}, const engine::Vec3& bend = {0, 0, 0})
        : wrist(wrist), elbow(elbow), bend(bend) {}
    engine::Vec3 wrist{0, -0.535f, 0};
    engine::Vec3 elbow{0, 0, -1};
    engine::Vec3 bend{0};
};

/// Everything in the standard body's character space (1.83 m, facing +z). Turns are Euler degrees.
struct Pose {
    engine::Vec3 hips{0, RigSize::HipsY, 0};
    engine::Vec3 pelvis{0};
    engine::Vec3 chest{0};
    engine::Vec3 head{0};
    std::array<LegTarget, 2> leg{};    ///< by Side
    std::array<ArmTarget, 2> arm{};    ///< by Side
    engine::Vec3 wind{0, -1, -0.16f};  ///< where a cape points
    float flutter = 0;                 ///< degrees of the cape's ripple phase

    LegTarget& Leg(Side s) { return leg[size_t(s)]; }
    ArmTarget& Arm(Side s) { return arm[size_t(s)]; }
    const LegTarget& Leg(Side s) const { return leg[size_t(s)]; }
    const ArmTarget& Arm(Side s) const { return arm[size_t(s)]; }
};

/// Joint positions and turns in the standard body's character space.
struct SolvedPose {
    std::array<engine::Vec3, kBoneCount> at{};
    std::array<engine::Quat, kBoneCount> turn{};
};

/// Turns `root` and its child so that the child's child reaches target, bending towards pole. front is +1 for knees
/// and -1 for elbows. A target out of reach leaves the limb straight towards it.
void TwoBoneIk(SolvedPose& r, Bone root, float upper, float lower, const engine::Vec3& target, const engine::Vec3& pole,
               float front);

SolvedPose Solve(const Proportions& body, const Pose& pose);

/// What an animator plays: the hips position (metres, this body's height) and each bone's rotation relative to its
/// parent. The bind pose is all identity.
struct BonePose {
    engine::Vec3 hips{0};
    std::array<engine::Quat, kBoneCount> local{};
};
BonePose ToBonePose(const SolvedPose& solved, float height);
/// The same bones back in character space (for skinning and checks).
SolvedPose FromBonePose(const BonePose& pose, const Figure& figure);

/// The bind mesh moved to a solved pose, blending two bones a vertex with dual quaternions so that knees and
/// elbows keep their volume.
Mesh Skinned(const Figure& figure, const SolvedPose& solved);

/// Positions of the solved pose for this figure (height applied).
engine::Vec3 JointAt(const Figure& figure, const SolvedPose& solved, Bone b);

}  // namespace Content::Kit
