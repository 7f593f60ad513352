/*
 * Turns what an installed source reports about an object into a world-space move or a drawn
 * matrix; with no source or no move, the identity move or the plain LocalToWorld comes back.
 */
#include "engine/scene/drawn_move.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

DrawnMoveSource g_source = nullptr;

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { g_source = nullptr; });
    return true;
}();

}  // namespace

Mat4 DrawnMove::Matrix() const {
    // Read right to left: pivot to the origin, turn, then back plus the shift.
    return glm::translate(Mat4{1}, pivot + shift) * glm::mat4_cast(turn) * glm::translate(Mat4{1}, -pivot);
}

void SetDrawnMoveSource(DrawnMoveSource source) { g_source = source; }

DrawnMove DrawnMoveOf(const SceneObject& o) {
    DrawnMove move;
    if (!g_source || !g_source(o, move)) return {};
    return move;
}

Mat4 DrawnLocalToWorld(const SceneObject& o) {
    DrawnMove move;
    if (!g_source || !g_source(o, move)) return o.LocalToWorld();
    return move.Matrix() * o.LocalToWorld();
}

}  // namespace engine
