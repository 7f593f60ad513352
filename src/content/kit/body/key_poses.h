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

}  // namespace Content::Kit::KeyPoses
