#pragma once
// The signature poses of action: each reads as one silhouette. Clips blend into and out of them.
#include "content/kit/body/pose.h"

namespace Content::Kit::KeyPoses {

Pose Punch();  ///< right fist out, weight on the front foot
Pose Kick();   ///< right leg high, chest turned away
Pose Aim();    ///< two-handed gun at the shoulder
Pose Fly();    ///< flat out, right fist leading
Pose Swing();  ///< hanging from a rope in the right hand
Pose Land();   ///< the hero landing: one knee down, fist to the ground
Pose Jump();   ///< the top of a jump: one knee up, arms rising

// Getting up, from lying on the back (feet towards +z) or on the chest (feet towards -z).
Pose LyingOnBack();
Pose SittingUp();  ///< on the seat, knees up, hands behind
Pose LyingOnChest();
Pose Kneeling();  ///< on hands and knees, pushing up

/// Cycles and held states with a little life over t seconds or a phase in [0, 1).
Pose Fall(float t);                            ///< arms up and out, legs apart, flailing slowly
Pose Glide(float t);                           ///< pitched forward, arms spread like wings
Pose Hover(float t);                           ///< upright in the air, legs dangling, a slow bob
Pose Swim(float phase);                        ///< front crawl, body level under the surface
Pose Climb(float phase);                       ///< facing a wall at +z, hands and feet in turn
inline constexpr float kClimbRise = 0.5f;      ///< m climbed a cycle (standard body)
inline constexpr float kWallDistance = 0.32f;  ///< m from the body's middle to a climbed wall

}  // namespace Content::Kit::KeyPoses
