#pragma once
// Clips of the hero's moves, sampled from poses on the rig.
#include <functional>
#include <string>

#include "content/kit/body/gait.h"
#include "engine/animation/clip.h"

namespace Content::Characters {

/// A one-shot move sampled from `pose` over phase 0 to 1.
engine::ClipRef MoveClip(const Kit::Figure& figure, std::string name, float seconds, int frames,
                         const std::function<Kit::Pose(float)>& pose);

// The hero's held and moving poses, each at a phase in [0, 1).
Kit::Pose JumpPose(float phase);
Kit::Pose FallPose(float phase);
Kit::Pose LandPose(float phase);
Kit::Pose SuperLandPose(float phase);
Kit::Pose HoverPose(float phase);
Kit::Pose FlyPose(float phase);
Kit::Pose GlidePose(float phase);
Kit::Pose WallClimbPose(float phase);
Kit::Pose WallHangPose(float phase);
Kit::Pose RopeShotPose(float phase);
Kit::Pose RopeFailPose(float phase);
Kit::Pose RopeFlightPose(float phase);
Kit::Pose RopePullPose(float phase);
Kit::Pose SwimPose(float phase);
Kit::Pose VaultLowPose(float phase);
Kit::Pose VaultMediumPose(float phase);
Kit::Pose GetUpFromBackPose(float phase);
Kit::Pose GetUpFromChestPose(float phase);
Kit::Pose PunchPose(float phase);
Kit::Pose SmashPose(float phase);

// Phases of the ground smash: fists up, on the ground (the blast), and rising again.
inline constexpr float kSmashRaise = 0.4f;
inline constexpr float kSmashHit = 0.55f;
inline constexpr float kSmashRise = 0.7f;

}  // namespace Content::Characters
