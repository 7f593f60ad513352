#include "game/npc/strafe_side.h"

#include <cmath>

namespace Game {

namespace {
constexpr float kSquareInLine = 0.1f;  ///< m off the line within which a friend stands on neither side
}  // namespace

bool StrafesIntoABlock(float side, SideStep::Blocked blocked) {
    return side > 0 ? blocked.right && !blocked.left : blocked.left && !blocked.right;
}

float StrafeSideAwayFrom(const engine::Vec3& position, const engine::Vec3& bodyRight, const engine::Vec3* friendAt,
                         SideStep::Blocked blocked) {
    float side = 1;
    if (friendAt) {
        const float offside = glm::dot(engine::Flat(*friendAt - position), engine::Normalized(engine::Flat(bodyRight)));
        if (std::abs(offside) > kSquareInLine) side = offside > 0 ? -1.0f : 1.0f;
    }
    // Into a wall the step gets nowhere: he passes the friend on his other side.
    return StrafesIntoABlock(side, blocked) ? -side : side;
}

}  // namespace Game
