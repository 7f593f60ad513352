#pragma once
// Locomotion cycles built from a few numbers. A planted foot slides back at exactly ground speed, so feet do not
// skate: the slide is the stance share of the cycle length.
#include <vector>

#include "content/kit/body/pose.h"

namespace Content::Kit {

struct Gait {
    float CycleLength = 2.9f;   ///< m travelled per cycle by the standard body (scale with its height)
    float Speed = 4.6f;         ///< m/s of the standard body
    float Stance = 0.28f;       ///< share of the cycle a foot is down
    float HipsY = 0.918f;       ///< m
    float Bob = 0.042f;         ///< m the hips rise and fall, lowest at mid-stance
    float Lean = 17;            ///< degrees the chest pitches forward
    float PelvisYaw = 10;       ///< degrees against the chest
    float ChestYaw = 17;        ///< degrees
    float ArmSwing = 60;        ///< degrees the upper arm swings each way
    float ElbowBend = 68;       ///< degrees the forearm is bent at rest
    float HeelUp = 58;          ///< degrees the foot pitches as it leaves the ground
    float SwingHeight = 0.62f;  ///< m: highest ankle while the leg swings through
    float Track = 0.075f;       ///< m either side of the middle the feet land
    bool Flight = true;         ///< a run (both feet off) rather than a walk (swing low and flat)
};

namespace Gaits {
extern const Gait Walk;
extern const Gait Run;
extern const Gait Sprint;
extern const Gait CrouchWalk;
}  // namespace Gaits

/// The pose at a phase in [0, 1): 0 is the right foot touching down. heading turns the travel (degrees, 0 ahead,
/// 90 to the right, 180 back) while the chest keeps facing ahead: strafes and back-pedalling.
Pose GaitPose(const Gait& g, float phase, float heading = 0);
/// Travel a cycle in the body's frame, metres of the standard body.
engine::Vec3 GaitTravel(const Gait& g, float heading = 0);
/// Phase after travelling distance metres with a body of this height share.
float GaitPhase(const Gait& g, float distance, float bodyHeight = 1);
/// Seconds a cycle takes for a body of this height share.
float CycleSeconds(const Gait& g, float bodyHeight = 1);

/// Breathing and a slow weight shift, over period seconds.
Pose IdlePose(float t, float period = 3.2f);
/// Low on bent knees, chest forward, hands ready; breathes once a period.
Pose CrouchPose(float t, float period = 2.4f);

}  // namespace Content::Kit
