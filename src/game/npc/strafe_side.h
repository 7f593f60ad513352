#pragma once
// The side a gunman steps to when his shot is refused for a friend in his line of fire.
#include "engine/math/math.h"
#include "game/npc/side_step.h"

namespace Game {

/// True when the side to step to (+1 right, -1 left) is blocked and the other is free.
bool StrafesIntoABlock(float side, SideStep::Blocked blocked);

/// +1 for his right, -1 for his left as he faces his target. Away from the friend the guard's ray met, so the
/// step takes him out of that friend's line: a crew all stepping the same way stays bunched behind the mate in
/// their lines. A friend square in the line (or none known) gives the right; a blocked side gives the other.
float StrafeSideAwayFrom(const engine::Vec3& position, const engine::Vec3& bodyRight, const engine::Vec3* friendAt,
                         SideStep::Blocked blocked);

}  // namespace Game
