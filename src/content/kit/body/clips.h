#pragma once
// Poses and gaits as the animator's clips and skeleton. Clips key every bone's local rotation and the hips'
// position; locomotion carries its travel as root motion, so ground speed comes from the clip alone.
#include <functional>
#include <string>

#include "content/kit/body/gait.h"
#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"

namespace Content::Kit {

/// The rig as the animator's skeleton, humanoid roles mapped, rest pose of this figure.
engine::SkeletonRef RigSkeleton(const Figure& figure);
/// "metarig/hips/spine/chest": a bone's path from the object that holds the animator.
std::string BonePath(Bone b);

struct LoopShape {
    float seconds = 1;       ///< length of one cycle
    int frames = 16;         ///< keys a cycle; the first is repeated at the end so the loop closes
    engine::Vec3 travel{0};  ///< root motion a cycle, metres in the body's frame
};
/// A looping clip sampled from a pose function of phase in [0, 1).
engine::ClipRef LoopClip(std::string name, const Figure& figure, const std::function<Pose(float)>& pose,
                         const LoopShape& loop);
/// A locomotion cycle at the gait's speed, travelling its cycle length along the heading (degrees, 0 ahead).
engine::ClipRef GaitClip(std::string name, const Figure& figure, const Gait& gait, int frames = 16, float heading = 0);
/// Standing and crouched breathing loops (their own period, seconds).
engine::ClipRef IdleClip(std::string name, const Figure& figure, float seconds = 3.2f);
engine::ClipRef CrouchClip(std::string name, const Figure& figure, float seconds = 2.4f);
/// A held pose (one key), looping, for states that stand still in a pose of their own.
engine::ClipRef PoseClip(std::string name, const Figure& figure, const Pose& pose, float seconds = 0.5f);
/// A one-shot move through key poses at the given times (the first at 0); the last key's time is the length.
struct TimedPose {
    float time = 0;
    Pose pose;
};
engine::ClipRef SequenceClip(std::string name, const Figure& figure, const std::vector<TimedPose>& keys);

/// Getting up after a fall, ending standing; their lengths are the clips' lengths.
inline constexpr float kGetUpFromBackSeconds = 1.7f;
inline constexpr float kGetUpFromChestSeconds = 1.5f;
engine::ClipRef GetUpFromBackClip(std::string name, const Figure& figure);
engine::ClipRef GetUpFromChestClip(std::string name, const Figure& figure);

}  // namespace Content::Kit
