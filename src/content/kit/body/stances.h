#pragma once
// Standing poses and the pieces they share.
#include "content/kit/body/pose.h"

namespace Content::Kit {

/// The ankle of a foot whose ball rests on the ground at (x, z), pitched and turned.
LegTarget Planted(float x, float z, float pitch = 0, float yaw = 0);
/// Weight on one leg: that hip rises 4 degrees of roll and the chest tilts back the other way.
Pose Stand(Side weight, float width = 0.13f, float look = 0);
/// A hand resting on the hip.
ArmTarget OnHip(Side side);

}  // namespace Content::Kit
